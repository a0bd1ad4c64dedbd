/*
 * Plays a popup's open and close as tweens on the content and the background, and tells listeners
 * when each begins and ends. Activation leads to OnShow, at once or after a delay, and a third
 * tween beside the moves ends the run in Complete. OnHide takes the same road back through
 * PlayClose, optionally after an ad. The opening_, isAnimationCompleted and hideAfterOpen_ flags
 * decide whether a hide request runs, waits or is dropped. Callbacks may destroy or deactivate the
 * popup, so the code checks for that before going on. Timers and tweens use unscaled time and keep
 * running while game time is paused.
 */
#include "core/popups/AnimationPopup.h"

#include <cmath>

#include "core/popups/GameSound.h"
#include "core/popups/PopupHooks.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"
#include "ui/UiTween.h"

namespace {

// Shared by all popups and changed only in OnEnable and OnDisable, where counted_ keeps each popup
// from being added or removed twice.
int openPopups = 0;

engine::Scheduler& Timers() {
    return engine::Engine::Get().scheduler();
}

}  // namespace

int AnimationPopup::countOpenPopup() {
    return openPopups;
}

void AnimationPopup::Awake() {
    // The content rests centred on the popup's own x and at its authored y;
    // hidden, it waits two screens to the side or one screen below.
    engine::Vec2 screen = engine::UiScreen::Get().canvasSize();
    auto* own = gameObject()->GetComponent<engine::RectTransform>();
    initialPositionX = own ? own->anchoredPosition().x : 0.0f;
    initialPositionY = content ? content->anchoredPosition().y : 0.0f;
    // With a popup x of 0 on a canvas 1080 wide this gives -2160. SignedHideX later picks the
    // side, so moveRight uses +2160. Likewise an authored y of 0 on a height of 1920 hides at
    // -1920.
    hidePositionX = initialPositionX - 2.0f * screen.x;
    hidePositionY = initialPositionY - screen.y;
}

void AnimationPopup::OnEnable() {
    if (!counted_) {
        counted_ = true;
        ++openPopups;
    }
    PopupHooks::Get().HideHomeNativeAd();

    // Leftovers of an earlier activation go first. CancelPending drops every timer this popup
    // owns, so it has to run before the new ones below are scheduled.
    KillAnimations();
    CancelPending();
    isAnimationCompleted = true;
    opening_ = false;
    hideAfterOpen_ = false;
    engine::Ref<AnimationPopup> self(this);
    if (showDuration > 0.0f) {
        // Counted from activation, not from the end of the open: with showDelay 1 and showDuration
        // 3 the open ends at about 1.15 s and the close begins at 3 s. If it fires during the
        // open, OnHide holds the request until the open ends.
        Timers().After(
            showDuration,
            [self] {
                if (self) self->OnHide();
            },
            this, engine::TimeBase::Unscaled);
    }
    if (showDelay <= 0.0f) {
        OnShow();
        return;
    }
    // Without this the panel would stand at its shown place during the delay and then jump away
    // when the open starts.
    PutHidden();
    Timers().After(
        showDelay,
        [self] {
            if (self) self->OnShow();
        },
        this, engine::TimeBase::Unscaled);
    // The timer above already has its delay, so clearing the field affects only later activations.
    if (delayInitOnly) showDelay = 0.0f;
}

void AnimationPopup::OnDisable() {
    KillAnimations();
    CancelPending();
    // Makes a close that is still waiting for its ad stale, even if the popup is active again by
    // the time the ad returns.
    ++closeGeneration_;
    isAnimationCompleted = true;
    opening_ = false;
    hideAfterOpen_ = false;
    if (!counted_) return;
    counted_ = false;
    --openPopups;
    // Only the last popup to go brings the home ad back; with two open, closing one leaves it
    // hidden.
    if (openPopups <= 0) PopupHooks::Get().ShowHomeNativeAd();
}

void AnimationPopup::OnShow() {
    KillAnimations();
    if (animationType != PopupAnimationType::none) {
        // Set before the start callback, so that a hide requested inside it is held until the open
        // ends instead of cutting in. Type none has no animation to wait for and leaves both flags
        // alone.
        isAnimationCompleted = false;
        opening_ = true;
    }
    // Call reports only destruction, so a callback that merely deactivated the popup needs the
    // second test; starting tweens then would animate a popup that OnDisable has already reset.
    if (!Call(onAnimationStart, true) || !gameObject()->activeInHierarchy()) return;

    // Nothing to animate: the end state is set directly and both end callbacks follow at once,
    // without SHOWN_CALLBACK_DELAY.
    if (animationType == PopupAnimationType::none) {
        if (content) content->transform().SetLocalScale(engine::Vec3::One());
        if (background) background->color.a = backgroundEndAlpha;
        if (Call(onCompleted, true)) Call(onAnimationCompleted, true);
        return;
    }

    if (content) {
        engine::RectTransform& rt = *content;
        engine::Vec2 at = rt.anchoredPosition();
        switch (animationType) {
            case PopupAnimationType::scale:
                rt.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
                contentTween_ = engine::DOScale(rt.transform(), 1.0f, ANIMATION_DURATION)
                                    .SetEase(engine::Ease::OutBack)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::moveLeft:
            case PopupAnimationType::moveRight:
                rt.SetAnchoredPosition({SignedHideX(), at.y});
                contentTween_ = engine::DOAnchorPosX(rt, initialPositionX, ANIMATION_DURATION)
                                    .SetEase(engine::Ease::Linear)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::moveDown:
                rt.SetAnchoredPosition({at.x, hidePositionY});
                contentTween_ = engine::DOAnchorPosY(rt, initialPositionY, ANIMATION_DURATION)
                                    .SetEase(engine::Ease::Linear)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::none:
                break;
        }
    }
    if (background) {
        background->color.a = 0.0f;
        backgroundTween_ = engine::DOFade(*background, backgroundEndAlpha, ANIMATION_DURATION)
                               .SetEase(engine::Ease::Linear)
                               .SetUpdate(true);
    }
    FinishAfterAnimation(true);
    if (!muteSound) GameSound::Play(GameSound::POPUP_OPEN);
}

void AnimationPopup::OnHide() {
    if (!gameObject()->activeInHierarchy()) return;
    if (opening_) {
        // The close waits for the open to end, so it runs once and from the
        // shown place, with all its callbacks.
        hideAfterOpen_ = true;
        return;
    }
    if (!isAnimationCompleted) return;
    // Busy from here on: a second request while the close (or its ad) runs
    // is dropped rather than stacked.
    isAnimationCompleted = false;
    if (!muteSound) GameSound::Play(GameSound::POPUP_CLOSE);
    if (!Call(onAnimationStart, false) || !gameObject()->activeInHierarchy()) return;
    // Drops the auto-hide timer, a delayed OnShow that has not fired yet, and the delayed
    // onAnimationCompleted(true). Otherwise a popup hidden during its showDelay could start
    // opening in the middle of its close.
    CancelPending();
    if (!showInterOnHide) {
        PlayClose();
        return;
    }
    engine::Ref<AnimationPopup> self(this);
    // If this is 4 now and the popup is deactivated during the ad, OnDisable makes it 5 and the
    // ad's callback does nothing.
    unsigned generation = closeGeneration_;
    PopupHooks::Get().ShowInter(HIDE_PLACEMENT, [self, generation] {
        // The popup may have gone, or been switched off, while the ad showed.
        if (!self || !self->Alive() || self->closeGeneration_ != generation) return;
        self->PlayClose();
    });
}

// Works from the size of hidePositionX alone, so the type decides the side: moveRight waits on the
// positive side, moveLeft on the negative.
float AnimationPopup::SignedHideX() const {
    float distance = std::fabs(hidePositionX);
    return animationType == PopupAnimationType::moveRight ? distance : -distance;
}

void AnimationPopup::PutHidden() {
    if (content) {
        engine::RectTransform& rt = *content;
        engine::Vec2 at = rt.anchoredPosition();
        switch (animationType) {
            case PopupAnimationType::scale:
                rt.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
                break;
            case PopupAnimationType::moveLeft:
            case PopupAnimationType::moveRight:
                rt.SetAnchoredPosition({SignedHideX(), at.y});
                break;
            case PopupAnimationType::moveDown:
                rt.SetAnchoredPosition({at.x, hidePositionY});
                break;
            case PopupAnimationType::none:
                break;
        }
    }
    if (background) background->color.a = 0.0f;
}

void AnimationPopup::PlayClose() {
    isAnimationCompleted = false;
    if (animationType == PopupAnimationType::none) {
        Complete(false);
        return;
    }
    KillAnimations();
    // Each part leaves from where it is now, which after an open is the
    // shown place, so an early close does not jump first.
    if (content) {
        engine::RectTransform& rt = *content;
        switch (animationType) {
            case PopupAnimationType::scale:
                contentTween_ = engine::DOScale(rt.transform(), 0.0f, ANIMATION_DURATION)
                                    .SetEase(engine::Ease::InBack)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::moveLeft:
            case PopupAnimationType::moveRight:
                contentTween_ = engine::DOAnchorPosX(rt, SignedHideX(), ANIMATION_DURATION)
                                    .SetEase(engine::Ease::Linear)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::moveDown:
                contentTween_ = engine::DOAnchorPosY(rt, hidePositionY, ANIMATION_DURATION)
                                    .SetEase(engine::Ease::Linear)
                                    .SetUpdate(true);
                break;
            case PopupAnimationType::none:
                break;
        }
    }
    if (background) {
        backgroundTween_ = engine::DOFade(*background, 0.0f, ANIMATION_DURATION)
                               .SetEase(engine::Ease::Linear)
                               .SetUpdate(true);
    }
    FinishAfterAnimation(false);
}

void AnimationPopup::FinishAfterAnimation(bool isShow) {
    // Owned by the popup and made after the moves, so it ends in the same
    // frame as they do and after them, even when the popup has no content.
    engine::Ref<AnimationPopup> self(this);
    finishTween_ = engine::DOVirtualFloat(this, 0.0f, 1.0f, ANIMATION_DURATION, [](float) {})
                       .SetEase(engine::Ease::Linear)
                       .SetUpdate(true)
                       .OnComplete([self, isShow] {
                           if (self && self->Alive()) self->Complete(isShow);
                       });
}

void AnimationPopup::Complete(bool isShow) {
    engine::Ref<AnimationPopup> self(this);
    if (!isShow) {
        if (destroyOnHide) {
            // The callback runs while the popup still exists. On this path isAnimationCompleted
            // stays false, so further hide requests are dropped, and onAnimationCompleted(false)
            // is not sent.
            if (Call(onCompleted, false)) engine::Destroy(gameObject());
            return;
        }
        // Deactivation comes before the callbacks, so listeners to onCompleted(false) find the
        // popup already inactive.
        gameObject()->SetActive(false);
        if (!self) return;
    }
    // Cleared for use before onCompleted runs, so a listener can call OnHide from it and have it
    // accepted.
    isAnimationCompleted = true;
    if (isShow) opening_ = false;
    if (!Call(onCompleted, isShow)) return;
    if (!isShow) {
        Call(onAnimationCompleted, false);
        return;
    }
    if (hideAfterOpen_) {
        // Reset before OnHide, which now passes its opening_ test and starts the close. The
        // delayed onAnimationCompleted(true) is skipped for such an open.
        hideAfterOpen_ = false;
        OnHide();
        return;
    }
    Timers().After(
        SHOWN_CALLBACK_DELAY,
        [self] {
            if (self && self->Alive()) self->Call(self->onAnimationCompleted, true);
        },
        this, engine::TimeBase::Unscaled);
}

// All three go together: a finish tween left over from an earlier run could end the next one too
// soon.
void AnimationPopup::KillAnimations() {
    contentTween_.Kill();
    backgroundTween_.Kill();
    finishTween_.Kill();
}

void AnimationPopup::CancelPending() {
    Timers().CancelOwnedBy(this);
}

bool AnimationPopup::Call(const std::function<void(bool)>& callback, bool isShow) {
    engine::Ref<AnimationPopup> self(this);
    if (callback) {
        // A copy: the callback may replace itself, or destroy this popup.
        std::function<void(bool)> run = callback;
        run(isShow);
    }
    // The reference is tested first, because Alive reads members and must not run on a popup that
    // is gone.
    return self && Alive();
}

// The popup also counts as gone once it or its object is being destroyed, even while references to
// it still hold.
bool AnimationPopup::Alive() const {
    return !IsDestroying() && !gameObject()->IsDestroying();
}
