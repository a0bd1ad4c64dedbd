// DollPicture: a saved doll drawn for the decor screens (placed dolls, the
// doll list, thumbnails): the doll prefab with the catalogue of the topic the
// doll was dressed in (the decor's own catalogue for dolls saved before dolls
// kept their topic) and the model's own hair, drawn from the doll's item ids.
// It never takes taps; a placed doll is moved through its touch area.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

class DollPicture {
public:
    // `topicId` below 0: a doll saved without its topic.
    static engine::GameObject* Build(engine::GameObject* parent, const std::vector<int>& itemIds,
                                     int topicId = -1);
};
