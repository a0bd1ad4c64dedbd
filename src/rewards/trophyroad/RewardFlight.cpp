/*
 * Schedules one timer per flying picture and a separate one for the completion. Positions are
 * measured when Fly is called, then each timer creates its own picture, which runs two chained
 * tweens: a short burst away from the start, then the trip to the target, where it is destroyed.
 * Callbacks hold refs and check them again before use, since the layer or a picture may be gone by
 * then.
 */
#include "rewards/trophyroad/RewardFlight.h"

#include <algorithm>
#include <cmath>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tween.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTween.h"

namespace {

constexpr engine::Vec2 PICTURE_SIZE{72.0f, 72.0f};

// The centre of `rt` as a position on `layer` anchored at its top-left.
engine::Vec2 On(engine::RectTransform& layer, engine::RectTransform& rt) {
    // Both bounds share the canvas space, so subtracting the layer's corner gives an offset inside
    // the layer. The y is negated because anchored positions grow upward from the top-left anchor.
    // With the layer at (0, 0), a rect at (100, 200) sized 50 by 40 gives (125, -220).
    layer.SyncChain();
    rt.SyncChain();
    const engine::CanvasRect l = layer.CanvasBounds();
    const engine::CanvasRect b = rt.CanvasBounds();
    return {b.x + b.w / 2.0f - l.x, -(b.y + b.h / 2.0f - l.y)};
}

}  // namespace

// An amount of 200 gives 6, 3 gives 3, and zero or a negative amount gives 0, so the loop in Fly
// creates nothing.
int RewardFlight::PictureCount(int amount) {
    return std::clamp(amount, 0, MAX_PICTURES);
}

void RewardFlight::Fly(engine::Component& owner, engine::RectTransform& layer,
                       const std::string& sprite, engine::RectTransform& from,
                       engine::RectTransform& to, int count, std::function<void()> onComplete) {
    // Measured once, here: the timers copy these points, so later movement of either rect does not
    // bend the flight.
    const engine::Vec2 start = On(layer, from);
    const engine::Vec2 end = On(layer, to);
    const int n = PictureCount(count);
    engine::Ref<engine::RectTransform> layerRef(&layer);
    // Timed on its own, so it runs when the first picture appears, not when the last one lands.
    owner.Invoke(
        [onComplete] {
            if (onComplete) onComplete();
        },
        START_DELAY);
    // Picture 5 appears at 1.5 s and needs another 0.3 + 0.5 + 0.3 + 1.0 s, so a full flight of
    // six ends about 3.6 s after the call.
    for (int i = 0; i < n; ++i) {
        owner.Invoke(
            [layerRef, sprite, start, end] {
                engine::RectTransform* parent = layerRef.get();
                if (!parent) return;
                engine::RectTransform* rt = UiRect::Create(
                    "FlyingReward", parent, UiPlace::At(start, PICTURE_SIZE).Anchor({0.0f, 1.0f}));
                UiImage::Add(rt, sprite, false)->preserveAspect = true;
                // Away from a random point near the start, then to the balance.
                const engine::Vec2 p{start.x + engine::Random::Range(-SPREAD, SPREAD),
                                     start.y + engine::Random::Range(-SPREAD, SPREAD)};
                engine::Vec2 d{start.x - p.x, start.y - p.y};
                const float length = std::sqrt(d.x * d.x + d.y * d.y);
                // A random offset of (300, 400) has length 500 and gives the direction (-0.6,
                // -0.8), so the burst ends 60 and 80 units from the start. A zero length would
                // divide by zero; the picture then stays at the start until the second tween.
                d = length > 0.0f ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
                const engine::Vec2 burst{start.x + BURST_DISTANCE * d.x,
                                         start.y + BURST_DISTANCE * d.y};
                engine::Ref<engine::RectTransform> self(rt);
                engine::DOAnchorPos(*rt, burst, 0.5f)
                    .SetDelay(0.3f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([self, end] {
                        engine::RectTransform* r = self.get();
                        if (!r) return;
                        engine::DOAnchorPos(*r, end, 1.0f)
                            .SetDelay(0.3f)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([self] {
                                if (engine::RectTransform* done = self.get())
                                    engine::Destroy(done->gameObject());
                            });
                    });
            },
            START_DELAY + SPACING * static_cast<float>(i));
    }
}
