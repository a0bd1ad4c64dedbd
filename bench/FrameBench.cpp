// What one frame of the runtime costs in a busy scene: 1,000 game objects
// whose components do a little work in Update, and 500 tweens running (moves,
// scales, rotations, punches and paths, looping so they never finish).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tween/TweenManager.h"
#include "tween/Tweens.h"

namespace {

using namespace engine;

// Trivial per-frame work, like a blinking cursor or an idle sway.
class Sway : public Component {
public:
    void Update() override {
        phase_ += 0.05f;
        if (phase_ > 6.2831853f) phase_ -= 6.2831853f;
        offset_ = phase_ * 0.5f;
    }

private:
    float phase_ = 0.0f;
    float offset_ = 0.0f;
};

constexpr int OBJECTS = 1000;
constexpr int TWEENS = 500;

void StartTween(int i, Transform& t) {
    float f = static_cast<float>(i % 17);
    switch (i % 5) {
        case 0:
            DOLocalMove(t, {f, 2.0f * f, 0.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            DOScale(t, 1.2f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            break;
        case 2:
            DOLocalRotate(t, {0.0f, 0.0f, 30.0f}, 0.8f)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        case 3:
            DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.3f).SetLoops(-1);
            break;
        default:
            DOLocalPath(t, {{f, 1, 0}, {f + 2, 3, 0}, {f + 4, 1, 0}}, 1.5f)
                .SetLoops(-1, LoopType::Yoyo);
            break;
    }
}

void BM_Frame(benchmark::State& state) {
    EngineOptions options;
    options.seed = 1;
    Engine engine(std::move(options));
    engine.scenes().Register(0, "bench", [] {});
    engine.Boot(0);
    std::vector<GameObject*> objects;
    for (int i = 0; i < OBJECTS; ++i) {
        GameObject* go = GameObject::Create("object" + std::to_string(i));
        go->AddComponent<Sway>();
        objects.push_back(go);
    }
    for (int i = 0; i < TWEENS; ++i) StartTween(i, objects[i]->transform());
    engine.StepFrames(2);  // past Start and every tween's first step
    const float frame = engine.frameInterval();
    for (auto _ : state) engine.Step(frame);
    state.counters["tweens"] = engine.Module<TweenManager>().activeCount();
    state.counters["objects"] = OBJECTS;
}

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
