/*
 * Queues an answer through Engine::Post, at once or from an unscaled timer whose callback posts
 * the answer instead of running it.
 */
#include "firebase/Delivery.h"

#include "runtime/Engine.h"

namespace engine::firebase {

void DeliverAfter(float seconds, std::function<void()> answer) {
    Engine& engine = Engine::Get();
    if (seconds <= 0.0f) {
        engine.Post(std::move(answer));
        return;
    }
    engine.scheduler().After(
        seconds,
        [&engine, answer = std::move(answer)]() mutable { engine.Post(std::move(answer)); },
        nullptr, TimeBase::Unscaled);
}

}  // namespace engine::firebase
