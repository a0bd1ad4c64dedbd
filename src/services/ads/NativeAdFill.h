// NativeAdFill: puts one native ad's content into a panel's or a slot's
// display elements and registers them with the network, which counts views
// and clicks on them. Absent elements are skipped. A text the ad leaves
// empty keeps what its element showed, except the call to action, which
// falls back to "INSTALL".
#pragma once

#include "runtime/Object.h"
#include "services/ads/NativeAdData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct NativeAdFill {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> adChoices;
    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> callToAction;
    engine::Ref<engine::Text> advertiser;

    void Apply(const NativeAdData& data) const;
};
