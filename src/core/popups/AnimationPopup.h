// AnimationPopup: the animator every popup carries. Activating the popup's
// object opens it (the content slides or scales in while the dim background
// fades up); OnHide plays the close and then deactivates or destroys it.
// Screens, CachePopup and MainPopupBridge follow it through its callbacks.
#pragma once

#include <functional>

#include "core/popups/PopupAnimationType.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class AnimationPopup : public engine::Component {
public:
    // Length of every move, scale and fade.
    static constexpr float ANIMATION_DURATION = 0.15f;
    // onAnimationCompleted(true) arrives this long after an open has ended.
    static constexpr float SHOWN_CALLBACK_DELAY = 0.5f;
    // Ad placement asked for when a popup with showInterOnHide closes.
    static constexpr const char* HIDE_PLACEMENT = "popup_hide";

    engine::Ref<engine::Image> background;       // the dim behind; may be absent
    engine::Ref<engine::RectTransform> content;  // the panel that moves or scales
    PopupAnimationType animationType = PopupAnimationType::moveLeft;
    float backgroundEndAlpha = 0.9f;

    // How this popup opens, closes and stacks; one named flag per rule.
    float showDuration = 0.0f;     // > 0: hides itself this many seconds after opening
    float showDelay = 0.0f;        // > 0: waits this long before animating in
    bool delayInitOnly = false;    // showDelay applies to the first opening only
    bool destroyOnHide = false;    // destroyed instead of deactivated once hidden
    bool showInterOnHide = false;  // closing waits for an interstitial first
    bool muteSound = false;        // no open and close sounds

    // Shown and hidden places of the content, taken when the popup is created.
    float initialPositionX = 0.0f;
    float initialPositionY = 0.0f;
    float hidePositionX = 0.0f;
    float hidePositionY = 0.0f;

    // False while an open or close runs. A hide request during a close is
    // dropped; one during the open closes the popup once the open has ended.
    bool isAnimationCompleted = true;

    std::function<void(bool isShow)> onCompleted;  // an open or close has ended
    std::function<void(bool isShow)>
        onAnimationCompleted;                           // 0.5 s after an open, or at a close's end
    std::function<void(bool isShow)> onAnimationStart;  // an open or close begins

    // Popups open right now, game-wide. While above 0 the home screen's
    // native ad stays hidden.
    static int countOpenPopup();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShow();
    void OnHide();

private:
    float SignedHideX() const;
    void PutHidden();
    void PlayClose();
    void Complete(bool isShow);
    // Starts the tween that ends the open or close; the moves run beside it.
    void FinishAfterAnimation(bool isShow);
    void KillAnimations();
    void CancelPending();
    // Runs a callback on a copy; false when it destroyed this popup.
    bool Call(const std::function<void(bool)>& callback, bool isShow);
    bool Alive() const;

    engine::TweenHandle contentTween_;
    engine::TweenHandle backgroundTween_;
    engine::TweenHandle finishTween_;
    bool counted_ = false;        // this popup is in countOpenPopup
    bool opening_ = false;        // the open animation runs
    bool hideAfterOpen_ = false;  // a hide came during the open
    // Bumped when the popup goes inactive: a close still waiting for its
    // interstitial then knows it is stale.
    unsigned closeGeneration_ = 0;
};
