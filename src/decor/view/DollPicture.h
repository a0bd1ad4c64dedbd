// DollPicture: a saved doll drawn for the decor screens (placed dolls, the
// doll list, thumbnails): the doll prefab with the decor's doll catalogue
// and the model's own hair, drawn from the doll's item ids. It never takes
// taps; a placed doll is moved through its touch area.
#pragma once

#include <vector>

namespace engine {
class GameObject;
}

class DollPicture {
public:
    static engine::GameObject* Build(engine::GameObject* parent, const std::vector<int>& itemIds);
};
