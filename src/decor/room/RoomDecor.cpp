/*
 * Draws the room from a stored list with one number per part, where a negative number means
 * locked, and turns taps into changes to that list. A tap on a part goes to OnRoomTapped, which
 * slides the selector away if it is up and then lets ShowSelector bring it back filled for the new
 * part. UnlockDecor takes the coins, writes 0 for the part and continues on the same path.
 * roomDecorIndex is the open part, or -1 for none, and one tween handle carries the selector's
 * slide, so a new slide needs the old one killed first.
 */
#include "decor/room/RoomDecor.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "json/RecordJson.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTween.h"

RoomDecorData RoomDecor::LoadRoom() {
    RoomDecorData room;
    std::string text = UserData::roomDecorDataJson();
    if (text.empty()) return room;
    RoomDecorData stored;
    if (!engine::FromJson(text, stored, "keyRoomDecorData")) return room;
    // A list of another length is refused whole, so the code below can index listDecorIndex with
    // parts 0 to 8 unchecked. The fresh room has parts 0 and 1 unlocked.
    if (static_cast<int>(stored.listDecorIndex.size()) != RoomDecorData::PART_COUNT) return room;
    return stored;
}

int RoomDecor::FirstLockedPart() const {
    for (int p = 0; p < static_cast<int>(decorData.listDecorIndex.size()); ++p) {
        if (decorData.listDecorIndex[static_cast<std::size_t>(p)] < 0) return p;
    }
    return -1;
}

// Gives 0 for a missing config or an unknown part, so an index below this count is proof enough
// that listParts holds the part.
int RoomDecor::VariantCount(int part) const {
    if (!roomDecorConfig || part < 0 || part >= static_cast<int>(roomDecorConfig->listParts.size()))
        return 0;
    return static_cast<int>(
        roomDecorConfig->listParts[static_cast<std::size_t>(part)].variants.size());
}

void RoomDecor::Start() {
    decorData = LoadRoom();
    ShowRoom();
    // The remote flag's stored copy.
    if (engine::PlayerPrefs::GetInt(COLLAPSIBLE_BANNER_KEY, 0) == 1)
        GameServiceController::ShowBanner();
}

void RoomDecor::ShowRoom() {
    for (auto& bob : bobs_) bob.Kill();
    bobs_.clear();
    bool offered = false;
    for (int p = 0; p < RoomDecorData::PART_COUNT; ++p) {
        int variant = decorData.listDecorIndex[static_cast<std::size_t>(p)];
        engine::Image* image = p < static_cast<int>(listDecorImages.size())
                                   ? listDecorImages[static_cast<std::size_t>(p)].get()
                                   : nullptr;
        engine::GameObject* unlock = p < static_cast<int>(listUnlockButtons.size())
                                         ? listUnlockButtons[static_cast<std::size_t>(p)].get()
                                         : nullptr;
        if (unlock) unlock->SetActive(false);
        if (!image) continue;
        if (variant < 0) {
            image->gameObject()->SetActive(false);
            // The first locked part that has an image gets the unlock button; the later ones stay
            // hidden without one.
            if (!offered) {
                ShowUnlockButton(p);
                offered = true;
            }
            continue;
        }
        int count = VariantCount(p);
        if (count == 0) {
            image->gameObject()->SetActive(false);
            continue;
        }
        // A stored variant the room no longer has draws as the first one.
        if (variant >= count) variant = 0;
        image->sprite = roomDecorConfig->listParts[static_cast<std::size_t>(p)]
                            .variants[static_cast<std::size_t>(variant)];
        image->gameObject()->SetActive(true);
    }
}

void RoomDecor::ShowUnlockButton(int part) {
    // The range test also swallows the -1 that FirstLockedPart returns once the whole room is
    // unlocked.
    if (part < 0 || part >= static_cast<int>(listUnlockButtons.size())) return;
    engine::GameObject* button = listUnlockButtons[static_cast<std::size_t>(part)].get();
    if (!button) return;
    button->SetActive(true);
    auto& rt = engine::RectTransform::Of(*button);
    float y = rt.anchoredPosition().y;
    // The end point is taken from the button's present y: it rises 50 units in 0.8 seconds, sinks
    // back and repeats until killed.
    engine::Tween& bob =
        engine::DOAnchorPosY(rt, y + BOB_HEIGHT, BOB_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
    bobs_.emplace_back(bob);
}

void RoomDecor::OnRoomTapped(int part) {
    GameSound::Play(SOUND_TAP);
    if (part < 0 || part >= RoomDecorData::PART_COUNT) return;
    if (part == roomDecorIndex) return;
    roomDecorIndex = part;
    selectorTween_.Kill();
    // isHided turns false when the upward slide arrives, not when it starts, so a tap during the
    // rise skips the slide down and refills the selector at once.
    if (isHided) {
        ShowSelector();
        return;
    }
    engine::Ref<RoomDecor> self(this);
    MoveSelector(selectorHide, [self] {
        if (self) self->ShowSelector();
    });
}

// The negative test is needed because FirstLockedPart gives -1 for a finished room, which a part
// of -1 would match. A balance of exactly 300 buys the part; 299 opens the notice.
void RoomDecor::UnlockDecor(int part) {
    // One unlock is offered at a time, the first locked part.
    if (part < 0 || part != FirstLockedPart()) return;
    if (UserData::coin() < unlockPrice) {
        if (goPopupNotEnough) goPopupNotEnough->SetActive(true);
        return;
    }
    UserData::coin(UserData::coin() - unlockPrice);
    decorData.listDecorIndex[static_cast<std::size_t>(part)] = 0;
    OnRoomTapped(part);
    // With the selector already up, OnRoomTapped has just begun the slide down and ShowSelector
    // has not run yet, so the new icons and the unlock itself are put in place here.
    FillSelector();
    Store();
    if (part < static_cast<int>(listUnlockButtons.size()) &&
        listUnlockButtons[static_cast<std::size_t>(part)]) {
        engine::KillTweensOf(
            &engine::RectTransform::Of(*listUnlockButtons[static_cast<std::size_t>(part)]));
        listUnlockButtons[static_cast<std::size_t>(part)]->SetActive(false);
    }
    ShowUnlockButton(FirstLockedPart());
}

void RoomDecor::FillSelector() {
    int count = VariantCount(roomDecorIndex);
    for (int j = 0; j < static_cast<int>(listItemButtons.size()); ++j) {
        engine::Button* button = listItemButtons[static_cast<std::size_t>(j)].get();
        if (!button) continue;
        // A button with no variant behind it is not offered.
        bool offered = j < count;
        button->gameObject()->SetActive(offered);
        if (!offered) continue;
        if (engine::GameObject* icon = button->gameObject()->GetChild(1)) {
            if (auto* image = icon->GetComponent<engine::Image>()) {
                image->sprite = roomDecorConfig->listParts[static_cast<std::size_t>(roomDecorIndex)]
                                    .icons[static_cast<std::size_t>(j)];
            }
        }
    }
}

void RoomDecor::ShowSelector() {
    FillSelector();
    int& variant = decorData.listDecorIndex[static_cast<std::size_t>(roomDecorIndex)];
    if (variant < 0) variant = 0;
    // Going through the tap handler draws, marks and stores the choice in one place, and also
    // plays the choose sound. A stored 5 in a part with four variants becomes 0.
    OnItemTapped(variant < VariantCount(roomDecorIndex) ? variant : 0);
    engine::Ref<RoomDecor> self(this);
    MoveSelector(selectorShow, [self] {
        if (self) self->isHided = false;
    });
}

void RoomDecor::OnItemTapped(int variant) {
    // While no part is open (the selector sliding away) a tap has no part to change.
    if (roomDecorIndex < 0 || roomDecorIndex >= RoomDecorData::PART_COUNT) return;
    if (variant < 0 || variant >= VariantCount(roomDecorIndex)) return;
    const RoomPartConfig& part =
        roomDecorConfig->listParts[static_cast<std::size_t>(roomDecorIndex)];
    if (roomDecorIndex < static_cast<int>(listDecorImages.size())) {
        if (engine::Image* image =
                listDecorImages[static_cast<std::size_t>(roomDecorIndex)].get()) {
            image->sprite = part.variants[static_cast<std::size_t>(variant)];
            image->gameObject()->SetActive(true);
        }
    }
    for (int j = 0; j < static_cast<int>(listItemButtons.size()); ++j) {
        engine::Button* button = listItemButtons[static_cast<std::size_t>(j)].get();
        if (!button) continue;
        if (engine::GameObject* mark = button->gameObject()->GetChild(4))
            mark->SetActive(j == variant);
    }
    decorData.listDecorIndex[static_cast<std::size_t>(roomDecorIndex)] = variant;
    Store();
    GameSound::Play(SOUND_CHOOSE);
}

void RoomDecor::OnHideSelector() {
    // ShowSelector indexes the list with roomDecorIndex, so a slide due to end there is killed
    // before the index becomes -1.
    selectorTween_.Kill();
    MoveSelector(selectorHide, nullptr);
    // Set at once, unlike the false in ShowSelector, so a part tapped during the slide down opens
    // without waiting.
    isHided = true;
    roomDecorIndex = -1;
    GameSound::Play(SOUND_TAP);
}

void RoomDecor::BackToHome() {
    GameSound::Play(SOUND_TAP);
    engine::Scenes().LoadScene(GameScenes::HOME_SCENE);
    GameServiceController::ShowBanner();
    if (GameManagerData* m = GameManagerData::Instance()) m->ShowLoadingPopup(1.0f, nullptr, 0.0f);
}

void RoomDecor::Store() {
    UserData::roomDecorDataJson(engine::ToJson(decorData));
}

void RoomDecor::MoveSelector(float y, std::function<void()> arrived) {
    if (!selectorView) {
        // Without a selector the callback still runs, so the steps that follow a slide are not
        // lost.
        if (arrived) arrived();
        return;
    }
    engine::Tween& move = engine::DOAnchorPosY(*selectorView, y, SELECTOR_SECONDS);
    if (arrived) move.OnComplete(std::move(arrived));
    selectorTween_ = engine::TweenHandle(move);
}
