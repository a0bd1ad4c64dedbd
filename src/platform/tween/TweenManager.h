// TweenManager: the engine's running tweens. One per engine (made on first
// use through Engine::Module), it steps every playing tween once per frame in
// the tween phase, by the scaled delta or, for tweens set to ignore the time
// scale, the unscaled one, and drops those that ended or lost their target.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "tween/Tween.h"

namespace engine {

class Engine;

class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager.
    static TweenManager& Get();

    // Takes a new tween; it starts playing at the next tween phase.
    template <class T>
    T& Add(std::shared_ptr<T> tween) {
        T& ref = *tween;
        (walking_ > 0 ? added_ : tweens_).push_back(std::move(tween));
        return ref;
    }

    // Kill the tweens of a target (or with an id); returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    void KillAll(bool complete = false);
    // Tweens still running (not nested in a sequence, not ended).
    int activeCount() const;

    // The tween phase of the frame.
    void Update();

private:
    template <class Match>
    int KillMatching(Match&& match, bool complete);
    void EndWalk();

    Engine& engine_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    // Tweens made while the list is being walked wait here, so the walk
    // never sees the list change under it; they join when the walk ends.
    std::vector<std::shared_ptr<Tween>> added_;
    int walking_ = 0;
};

}  // namespace engine
