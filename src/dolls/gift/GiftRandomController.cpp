/*
 * Keeps one gift object alive across scenes and lets it drift from the top of the screen to the
 * bottom at set intervals. Update starts a drift when nextTimeEnableGift has passed and nothing
 * covers the screen. That field is the whole schedule: it is parked at the largest float while a
 * gift is under way, and UpdateNextTime sets it again when the drift ends or is cut short. A tap
 * ends the drift and opens the reward popup with a doll that is still locked.
 */
#include "dolls/gift/GiftRandomController.h"

#include <limits>

#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/SortingLayers.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/ServiceCalls.h"
#include "dolls/gift/GiftCover.h"
#include "dolls/gift/GiftRandomSkin.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "dolls/premium/PremiumUnlock.h"
#include "dolls/tutorial/TutorialManager.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/SceneManager.h"
#include "runtime/Time.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"
#include "ui/UiTween.h"

namespace {

// Reads as none once the instance is gone (a scene change, a new engine).
engine::Ref<GiftRandomController> g_instance;

}  // namespace

void GiftRandomController::Install(engine::Engine& engine) {
    // The controller outlives scene changes, so a return to the start scene finds Instance set and
    // creates no second one.
    engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
        if (scene.buildIndex() == GameScenes::START_SCENE && !Instance()) Create();
    });
}

GiftRandomController* GiftRandomController::Instance() {
    return g_instance.get();
}

GiftRandomController* GiftRandomController::Create() {
    engine::RectTransform* root = engine::RectTransform::Create(NAME);
    root->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = SortingLayers::GIFT;
    engine::DontDestroyOnLoad(root->gameObject());
    auto* controller = root->gameObject()->AddComponent<GiftRandomController>();
    g_instance = engine::Ref<GiftRandomController>(controller);
    controller->catalogue_ = PremiumDollCatalogue::Load();
    controller->listLockedSkins = controller->catalogue_->List(controller->catalogue_->giftDolls);

    engine::RectTransform* gift =
        UiRect::Create("movingGift", root->gameObject(),
                       UiPlace::At({0.0f, 0.0f}, {190.0f, 190.0f}).Anchor({0.0f, 0.0f}));
    UiImage::Add(gift, GIFT_SPRITE);
    engine::Ref<GiftRandomController> self(controller);
    gift->gameObject()->AddComponent<engine::Button>()->onClick.Connect(controller, [self] {
        if (self) self->OnGiftTapped();
    });
    gift->gameObject()->SetActive(false);
    controller->movingGift = gift->gameObject();

    engine::RectTransform* holderRect =
        engine::RectTransform::Create("CachePopupRandomGift", root->gameObject());
    holderRect->Stretch();
    holderRect->gameObject()->SetActive(false);
    auto* holder = holderRect->gameObject()->AddComponent<CachePopup>();
    holder->popupFileName = POPUP_FILE;
    controller->popupCacheRandomGiftReward = holder;
    return controller;
}

void GiftRandomController::OnDestroy() {
    // Cleared only by the controller it names, so destroying another one cannot drop the reference
    // to the current one.
    if (g_instance.get() == this) g_instance = nullptr;
}

void GiftRandomController::Start() {
    // No gift can come due until the config values are read, 0.2 seconds later.
    nextTimeEnableGift = std::numeric_limits<float>::max();
    engine::Ref<GiftRandomController> self(this);
    Invoke(
        [self] {
            if (self) self->RefreshConfigValue();
        },
        0.2f);
}

void GiftRandomController::RefreshConfigValue() {
    const DollConfigValues& config = ServiceCalls::Config();
    secondTimestepEnableGift = config.random_gift_timestep;
    movingDuration = static_cast<float>(config.random_gift_move_duration);
    // Counted from time zero, not from now: a step of 90 makes the first gift due once the clock
    // passes 90.
    nextTimeEnableGift = static_cast<float>(config.random_gift_timestep);
}

bool GiftRandomController::IsCovered() {
    // A tutorial manager blocks the gift just by existing, whatever its step.
    return AnimationPopup::countOpenPopup() > 0 || GiftCover::AnyUp() ||
           TutorialManager::Instance() != nullptr;
}

void GiftRandomController::Update() {
    // A gift cut short here waits a full time step again, while one that is merely due keeps its
    // due time and starts as soon as the cover is gone.
    if (IsCovered()) {
        if (drifting_) DisableGiftImmediate();
        return;
    }
    if (engine::Time::time() <= nextTimeEnableGift) return;
    // Parked before the drift starts, or Update would start it afresh on each frame.
    nextTimeEnableGift = std::numeric_limits<float>::max();
    EnableGift();
}

void GiftRandomController::EnableGift() {
    engine::GameObject* gift = movingGift.get();
    if (!gift) return;
    if (engine::Scenes().GetActiveScene().buildIndex() == GameScenes::MODEL_SCENE) {
        DisableGiftImmediate();
        return;
    }
    engine::RectTransform& rt = engine::RectTransform::Of(*gift);
    // An older drift still running would move this gift too and hide it on completion.
    engine::KillTweensOf(&rt);
    gift->SetActive(true);
    const engine::Vec2 screen = engine::UiScreen::Get().canvasSize();
    // At least 2 steps keep the range valid: 2 gives Range(1, 1), the middle of the screen. With 6
    // steps on a width of 1080, a step is 180 and x falls between 180 and 900.
    const float steps = stepCount < 2.0f ? 2.0f : stepCount;
    const float x = screen.x / steps * engine::Random::Range(1.0f, steps - 1.0f);
    rt.SetAnchoredPosition({x, screen.y + boundVertical});
    drifting_ = true;
    engine::Ref<GiftRandomController> self(this);
    engine::DOAnchorPos(rt, {x, -boundVertical}, movingDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->drifting_ = false;
            if (engine::GameObject* g = self->movingGift.get()) g->SetActive(false);
            self->UpdateNextTime();
        });
}

void GiftRandomController::DisableGiftImmediate() {
    if (engine::GameObject* gift = movingGift.get()) {
        engine::KillTweensOf(&engine::RectTransform::Of(*gift));
        gift->SetActive(false);
    }
    drifting_ = false;
    // The killed drift no longer gets to its own OnComplete, so the next gift has to be scheduled
    // here.
    UpdateNextTime();
}

void GiftRandomController::UpdateNextTime() {
    nextTimeEnableGift = engine::Time::time() + static_cast<float>(secondTimestepEnableGift);
}

void GiftRandomController::OnGiftTapped() {
    // A tap that lands in the frame a cover came up.
    if (IsCovered()) {
        if (drifting_) DisableGiftImmediate();
        return;
    }
    if (engine::GameObject* gift = movingGift.get()) {
        engine::KillTweensOf(&engine::RectTransform::Of(*gift));
        gift->SetActive(false);
    }
    drifting_ = false;
    CachePopup* holder = popupCacheRandomGiftReward.get();
    // When the popup opens, the schedule stays parked: no further gift comes until UpdateNextTime
    // is called. The popup is handed this controller.
    if (MainPopupBridge::Open(holder)) {
        if (auto* popup = holder->GetOriginComponent<GiftRandomSkin>()) {
            popup->giftController = this;
            popup->isHalloween = false;
            popup->premiumCharacter = GetLockedPremium();
        }
    } else {
        UpdateNextTime();  // nothing to open: wait for the next one
    }
    ServiceCalls::Log("random_gift_tapped");
}

const PremiumDollScriptable* GiftRandomController::GetLockedPremium() const {
    std::vector<const PremiumDollScriptable*> candidates;
    // The list is filled once, in Create, so unlocks and ad counts are checked anew on each call.
    // Null when no doll is left to offer.
    for (const PremiumDollScriptable* doll : listLockedSkins) {
        if (doll && PremiumUnlock::AdCount(doll->characterId) < PremiumUnlock::COUNT_AD_UNLOCK &&
            !UserData::IsPremiumUnlocked(doll->characterId))
            candidates.push_back(doll);
    }
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return candidates.front();
    // Relies on the integer Range leaving out its upper bound: with 3 candidates the index is 0, 1
    // or 2.
    return candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
}
