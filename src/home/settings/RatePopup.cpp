/*
 * Lets the player pick one to five stars and sends a confirmed rating to the store page. Build
 * wires the stars, the answers and a hook on the animator that closes the popup before its opening
 * when rating is switched off. OnEnable repeats that test, then clears the previous choice and
 * disables OK. A star tap records the choice and enables OK, which marks the player as rated,
 * opens the page, logs the stars and hides the popup. Later and the close button log a refusal
 * instead.
 */
#include "home/settings/RatePopup.h"

#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/ui/MainCanvas.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "device/Device.h"
#include "home/settings/SettingsAnalytics.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/ads/NativeAdPanel.h"
#include "services/native/NativeAdPrefabs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

std::string RatePopup::StorePageUrl() {
    // One side must be a std::string, since two character pointers cannot be added.
    return std::string(STORE_PAGE_PREFIX) + APPLICATION_ID;
}

engine::GameObject* RatePopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, "RatePopup", "Rate us", {900.0f, 860.0f});
    auto* popup = parts.root->AddComponent<RatePopup>();
    popup->animator = parts.animator;
    {
        // Closed before the opening starts, so it makes no sound and no
        // animation: the player never notices it.
        engine::Ref<RatePopup> self(popup);
        // The animator holds a single start handler, so the existing one is kept by value and
        // called first; plain assignment would drop it. Hide animations pass isShow as false and
        // are left alone.
        auto own = parts.animator->onAnimationStart;
        parts.animator->onAnimationStart = [self, own](bool isShow) {
            if (own) own(isShow);
            if (isShow && self && !UserData::showRate()) self->CloseAtOnce();
        };
    }

    engine::RectTransform* message = UiRect::Create(
        "RateMessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.62f}, {1.0f, 1.0f}));
    UiLabel::Fill(message, "RateMessage", "Enjoying Doll Studio? Tap the stars to rate it!",
                  {.fontSize = 44});

    const float side = 132.0f, step = 150.0f;
    for (int i = 1; i <= STAR_COUNT; ++i) {
        // The 3 is the middle of five stars: x runs -300, -150, 0, 150, 300. It must change
        // together with STAR_COUNT or the row moves off centre. A step of 150 leaves 18 between
        // stars 132 wide.
        const float x = (static_cast<float>(i) - 3.0f) * step;
        engine::Button* star =
            UiButton::Add(parts.body, "ButtonStar" + std::to_string(i), "",
                          UiPlace::At({x, 40.0f}, {side, side}), {.sprite = popup->sprtDisable});
        engine::Ref<RatePopup> self(popup);
        star->onClick.Connect(popup, [self, i] {
            if (self) self->OnStarTapped(i);
        });
        // Added in order, so entry 0 is star 1; OnStarTapped relies on this.
        popup->listButtons.emplace_back(star);
    }

    engine::Ref<RatePopup> self(popup);
    auto [ok, later] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                     {"ButtonRateYes", "OK", "UI/button_primary",
                                      [self] {
                                          if (self) self->OnOkTapped();
                                      }},
                                     {"ButtonRateNo", "Later", "UI/button_secondary"});
    later->onClick.Connect(popup, [self] {
        if (!self) return;
        // OnCloseTapped only logs, so the hide is started here as well.
        self->OnCloseTapped();
        if (self->animator) self->animator->OnHide();
    });
    parts.closeButton->onClick.Connect(popup, [self] {
        if (self) self->OnCloseTapped();
    });
    popup->buttonOk = ok;

    // Below the frame, clear of the stars and the answers.
    auto* panel = Extensions::NativeAdAdmob::NativeAdPrefabs::BuildPanel(
        &engine::RectTransform::Of(*parts.root), NATIVE_PLACEMENT, {0.0f, -640.0f});
    popup->nativeRate = panel->gameObject();
    // Off until OnEnable applies the setting.
    panel->gameObject()->SetActive(false);
    return parts.root;
}

std::string RatePopup::Position() const {
    // Tested first, so the active scene does not matter for the home screen's popup.
    if (isHomePopup) return "2";
    const bool character =
        engine::Engine::Get().scenes().GetActiveScene().buildIndex() == GameScenes::CHARACTER_SCENE;
    return character ? "2" : "1";
}

void RatePopup::OnEnable() {
    if (!gameObject()->activeInHierarchy()) return;  // closed as it opened
    // Covers an enable that did not go through the animator's hook. Both early returns come before
    // the log below, so a popup closed unseen is not counted as shown.
    if (!UserData::showRate()) {
        CloseAtOnce();
        return;
    }
    // The popup object can be opened again, so the old choice, the lit stars and the OK button are
    // all reset together.
    ratedStar = 0;
    for (auto& star : listButtons) {
        if (!star) continue;
        if (auto* image = star->gameObject()->GetComponent<engine::Image>())
            image->sprite = sprtDisable;
    }
    if (buttonOk) buttonOk->SetInteractable(false);
    if (nativeRate) nativeRate->SetActive(UserData::nativeRate());
    if (MainCanvas* canvas = MainCanvas::Current()) canvas->ChangeToCameraRenderMode();
    SettingsAnalytics::Log("rate_show", "position", Position());
}

void RatePopup::CloseAtOnce() {
    // Never seen: no animation, and a holder it came from is switched off
    // too, so the next opening opens it again.
    engine::GameObject* root = gameObject();
    // The parent is read before anything is switched off. It is switched off too only if it
    // carries a CachePopup; another parent, such as a canvas, stays on.
    engine::GameObject* parent = root->parent();
    root->SetActive(false);
    if (parent && parent->GetComponent<CachePopup>()) parent->SetActive(false);
}

// Lights the chosen star and those before it. For index 3, entries 0, 1 and 2 get the enabled
// sprite and entries 3 and 4 the disabled one, so a lower second choice also turns stars off. An
// index outside 1 to STAR_COUNT changes nothing.
void RatePopup::OnStarTapped(int index) {
    if (index < 1 || index > STAR_COUNT) return;
    for (int i = 0; i < static_cast<int>(listButtons.size()); ++i) {
        if (!listButtons[i]) continue;
        if (auto* image = listButtons[i]->gameObject()->GetComponent<engine::Image>())
            image->sprite = i < index ? sprtEnable : sprtDisable;
    }
    ratedStar = index;
    // Comes after ratedStar is set, so OK is never enabled here without a valid choice behind it.
    if (buttonOk) buttonOk->SetInteractable(true);
}

void RatePopup::OnOkTapped() {
    // The button is inactive without a star; a call from elsewhere rates nothing.
    if (ratedStar < 1) return;
    // Marked as rated before the page opens, since opening it may take the player out of the game.
    // The mark records the tap on OK, not a review made on the page.
    UserData::isRated(true);
    engine::Device::OpenURL(StorePageUrl());
    SettingsAnalytics::Log("rate_submit", "rate_star", ratedStar);
    if (animator) animator->OnHide();
}

// Leaves the rated mark alone, so the player still counts as not having rated.
void RatePopup::OnCloseTapped() {
    SettingsAnalytics::Log("rate_not_now");
}
