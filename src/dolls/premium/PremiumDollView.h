// PremiumDollView: a doll picture fitted into a box, and how a look is drawn
// on it — from the catalogue of the look's topic, with the model's own hair.
// Every doll shown in a cell or a popup goes through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FashionEventConfig.h"

#include "core/ui/kit/UiPlace.h"

namespace engine {
class RectTransform;
}

class DollImage;

class PremiumDollView {
public:
    // The doll picture under a new rect `name` at `place`, scaled to fit a
    // box of `box` canvas units and centred in it.
    static DollImage* Add(engine::RectTransform* parent, const std::string& name,
                          const UiPlace& place, engine::Vec2 box);
    // Draws `itemIds` from the catalogue of topic `topicId` (Config/FashionEventConfig
    // order; an unknown topic draws from the first).
    static void Draw(DollImage& doll, const std::vector<int>& itemIds, int topicId = 0);
    // The topic whose catalogue a look of topic `topicId` is drawn from (an
    // unknown one: the first), or none without a topic list.
    static std::optional<FashionEventModelData> Topic(int topicId);
};
