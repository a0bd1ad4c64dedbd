// DecoreThumbnail: a photo or background record drawn as the decor view
// would draw it — background, items, bubble texts and dolls — but inert:
// no panels, no handles, nothing takes taps. The gallery cards draw their
// live thumbnails with it, the photo preview its full-size copy.
#pragma once

namespace engine {
class RectTransform;
}

struct ImageDecoreData;
struct DecoreItemConfigScriptable;

class DecoreThumbnail {
public:
    // Fills view (a rect of the decor view's 1080 x 1920 size; scale it to
    // the size wanted) with the record; what it held before is removed.
    static void Fill(engine::RectTransform& view, const ImageDecoreData& data,
                     const DecoreItemConfigScriptable& config, float tileMultiplier = 1.0f);
};
