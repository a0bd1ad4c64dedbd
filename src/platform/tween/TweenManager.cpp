#include "tween/TweenManager.h"

#include <algorithm>

#include "runtime/Engine.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddPhaseHook(FramePhase::Tween, [this] { Update(); });
}

TweenManager::~TweenManager() {
    engine_.RemovePhaseHook(hookId_);
}

TweenManager& TweenManager::Get() {
    return Engine::Get().Module<TweenManager>();
}

void TweenManager::Update() {
    const TimeState& time = engine_.time();
    const float scaled = time.deltaTime;
    const float unscaled = time.unscaledDeltaTime;
    // Guarded walk: callbacks may make, kill or complete tweens (this one
    // included) or destroy targets. New tweens wait in added_, and killed
    // ones stay in the list, skipped, until the walk ends.
    ++walking_;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ || !tween.playing_ || !tween.IsActive()) continue;
        tween.Step(tween.unscaled_ ? unscaled : scaled);
    }
    EndWalk();
}

void TweenManager::EndWalk() {
    if (--walking_ > 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        // Also those whose target died: they go without another callback.
        return t->parent_ || !t->IsActive();
    });
    if (!added_.empty()) {
        for (auto& t : added_) tweens_.push_back(std::move(t));
        added_.clear();
    }
}

template <class Match>
int TweenManager::KillMatching(Match&& match, bool complete) {
    int count = 0;
    ++walking_;
    // Index loop over the size at the start: tweens made by OnComplete
    // callbacks go to added_ and are not killed by this call.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.parent_ || tween.killed_ || tween.complete_ || !match(tween)) continue;
        tween.Kill(complete);
        ++count;
    }
    EndWalk();
    return count;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    return KillMatching([target](const Tween& t) { return t.HasTarget(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([id](const Tween& t) { return t.id() == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
    KillMatching([](const Tween&) { return true; }, complete);
}

int TweenManager::activeCount() const {
    auto live = [](const std::shared_ptr<Tween>& t) { return !t->parent_ && t->IsActive(); };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
