/*
 * Sends a row of coins from one point to another, starting them at a fixed interval. Each coin is
 * created when its turn comes, moves out to a scatter point, flies on to the target and is
 * destroyed there, each stage starting the next from its completion callback. The first and last
 * coins report their arrival, so callers can time other effects to them.
 */
#include "rewards/chest/CoinFlight.h"

#include <cmath>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/RectTransform.h"

namespace {

// Together these make 1.2 seconds from a coin's creation to its arrival: 0.1 + 0.3 to scatter,
// then 0.3 + 0.5 to fly.
constexpr float SCATTER_SECONDS = 0.3f;
constexpr float SCATTER_DELAY = 0.1f;
constexpr float FLY_SECONDS = 0.5f;
constexpr float FLY_DELAY = 0.3f;
constexpr engine::Vec2 COIN_SIZE{90.0f, 90.0f};

}  // namespace

// A random nearby point only supplies a direction; the distance is exactly scatter. An offset of
// 3, 4 has length 5, so with a scatter of 50 the result lies at -30, -40 from the start.
engine::Vec3 CoinFlight::ScatterPoint(engine::Vec3 from, float scatter) {
    engine::Vec3 drawn{from.x + engine::Random::Range(-5.0f, 5.0f),
                       from.y + engine::Random::Range(-5.0f, 5.0f), from.z};
    engine::Vec3 d = from - drawn;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // A draw that lands on the start has no direction, and dividing by its length would give no
    // usable point.
    if (length == 0.0f) return from;
    return from + d * (scatter / length);
}

void CoinFlight::Start(engine::Component& owner, CoinFlightPlan plan) {
    if (!plan.layer) {
        // Nothing to draw on: the arrivals still happen, so what waits on them goes on.
        if (plan.onFirstArrived) plan.onFirstArrived();
        if (plan.onLastArrived) plan.onLastArrived();
        return;
    }
    // The callbacks run after Start has returned, so the coins share one plan on the heap. The
    // parameter is moved from here; use shared below this line.
    auto shared = std::make_shared<CoinFlightPlan>(std::move(plan));
    engine::Ref<engine::GameObject> layer(shared->layer);
    for (int i = 0; i < CoinFlightPlan::COUNT; ++i) {
        owner.Invoke(
            [shared, layer, i] {
                // The layer can be destroyed while a coin waits its turn.
                if (!layer) return;
                engine::RectTransform* rt =
                    UiRect::Create("FlyCoin", layer.get(), UiPlace::At({0, 0}, COIN_SIZE));
                UiImage::Add(rt, shared->sprite, false);
                // Set before the tween starts, so that the coin scatters from the plan's starting
                // point.
                rt->transform().SetPosition(shared->from);
                engine::Vec3 scatter = ScatterPoint(shared->from, shared->scatter);
                engine::GameObject* coin = rt->gameObject();
                engine::DOMove(rt->transform(), scatter, SCATTER_SECONDS)
                    .SetDelay(SCATTER_DELAY)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([shared, rt, coin, i] {
                        engine::DOMove(rt->transform(), shared->to, FLY_SECONDS)
                            .SetDelay(FLY_DELAY)
                            .SetEase(engine::Ease::Linear)
                            .OnComplete([shared, coin, i] {
                                engine::Engine::Get().Destroy(coin);
                                // All coins take equally long and start in index order, so index 0
                                // arrives first and COUNT - 1 last.
                                if (i == 0 && shared->onFirstArrived) shared->onFirstArrived();
                                if (i == CoinFlightPlan::COUNT - 1 && shared->onLastArrived)
                                    shared->onLastArrived();
                            });
                    });
            },
            CoinFlightPlan::INTERVAL * static_cast<float>(i));
    }
}
