#include "tween/TweenHandle.h"

namespace engine {

Tween* TweenHandle::get() const {
    // For immediate use only: the owner (manager or sequence) frees the tween
    // after the tween phase in which it ended.
    std::shared_ptr<Tween> tween = tween_.lock();
    return tween && tween->IsActive() ? tween.get() : nullptr;
}

bool TweenHandle::IsPlaying() const {
    Tween* t = get();
    return t && t->IsPlaying();
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto t = tween_.lock();
    return t ? t->Elapsed(includeLoops) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto t = tween_.lock();
    return t ? t->Duration(includeLoops) : 0.0f;
}

void TweenHandle::Kill(bool complete) {
    if (auto t = tween_.lock()) t->Kill(complete);
}

void TweenHandle::Complete() {
    if (auto t = tween_.lock()) t->Complete();
}

void TweenHandle::Pause() {
    if (auto t = tween_.lock()) t->Pause();
}

void TweenHandle::Play() {
    if (auto t = tween_.lock()) t->Play();
}

}  // namespace engine
