// DollSkinController: saving the look and leaving the screen.
#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/dressup/DressUpTopic.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"

namespace {

void GoHome() {
    if (GameManagerData* manager = GameManagerData::Instance())
        manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
}

// The flag lives in the manager and outlasts this screen; left set, the next Start would open as a
// try-on again.
void ClearTrying() {
    if (GameManagerData* manager = GameManagerData::Instance()) manager->isTryingWardrobe = false;
}

}  // namespace

int DollSkinController::VisitTopicIndex() const {
    return visitTopic ? DressUpTopic::IndexOf(visitTopic->eventName) : -1;
}

// Brings data up to date with the screen, then stores it. An empty name keeps the one data already
// has, and without a manager data is updated but nothing is stored.
void DollSkinController::SaveDecoreData(const std::string& name) {
    if (!name.empty()) data.characterName = name;
    // A copy: later edits on screen must not reach the saved doll.
    if (listItemIdSelected) data.listSelectedItemId = *listItemIdSelected;
    data.characterTopicId = VisitTopicIndex();
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    if (DollDecoreData* saved = manager->GetCharacterDataWithId(data.characterId)) {
        // Saved before in this visit: update that doll rather than add another.
        saved->CopyValue(data);
        manager->SaveData();
        return;
    }
    manager->SaveNewCharacter(data);
}

void DollSkinController::ApplyDataToCurrent() {
    SaveDecoreData("");
    hasChangeData = false;
    ClearTrying();
    GoHome();
}

void DollSkinController::SaveCharacter() {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    // The target is the doll selected in UserData, not the one data names. Only its look and topic
    // are replaced; its name and paint stay.
    if (DollDecoreData* saved = manager->GetCharacterDataWithId(UserData::selectedCharacterId())) {
        if (listItemIdSelected) {
            saved->listSelectedItemId = *listItemIdSelected;
            saved->characterTopicId = VisitTopicIndex();
        }
    }
    manager->SaveData();
    ClearTrying();
}

// Puts the tried look on the selected doll, where CreateNewDoll stores it as a doll of its own
// after a video.
void DollSkinController::ApplyTryData() {
    SaveCharacter();
    hasChangeData = false;
    GoHome();
}

void DollSkinController::CreateNewDoll() {
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;
    engine::Ref<DollSkinController> self(this);
    hub->adsController->ShowVideo("popup_save_try_doll", "create_new_doll", [self] {
        if (!self) return;
        // The new doll becomes the selected one before ApplyDataToCurrent, which saves it and
        // starts the way home.
        UserData::selectedCharacterId(self->data.characterId);
        self->ApplyDataToCurrent();
    });
}

// With unsaved changes the opener waits in actionShowPopupAfterSave until the prompt is answered:
// OnFeatureShowAfterSave runs it and OnCancelOpenFeature drops it.
void DollSkinController::OpenFeature(std::function<void()> opener) {
    if (!hasChangeData) {
        if (opener) opener();
        return;
    }
    actionShowPopupAfterSave = std::move(opener);
    ShowSavePopup(objPopupFeatureSave.get(), true);
}

void DollSkinController::OnWardrobeTapped() {
    // The bridge is looked up when the opener runs, since the save prompt may come between the tap
    // and that moment.
    OpenFeature([] {
        if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->OnShowWardrobe();
    });
}

void DollSkinController::OnQuestTapped() {
    OpenFeature([] {
        if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowQuest();
    });
}

void DollSkinController::OnGalleryTapped() {
    OpenFeature([] {
        if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowGallery(true);
    });
}

void DollSkinController::OnFeatureShowAfterSave(bool saveData) {
    ShowSavePopup(objPopupFeatureSave.get(), false);
    // Taken out and cleared before it runs, so an opener that leads back to OpenFeature can leave
    // a new one without losing it.
    auto opener = std::move(actionShowPopupAfterSave);
    actionShowPopupAfterSave = nullptr;
    if (saveData) {
        GameManagerData* manager = GameManagerData::Instance();
        // Asked before the save, because afterwards a new doll could no longer be told from one
        // saved earlier.
        bool wasSaved = manager && manager->GetCharacterDataWithId(data.characterId);
        SaveDecoreData("");
        if (wasSaved) ClearTrying();
        if (opener) opener();
        hasChangeData = false;
        return;
    }
    // Without a save hasChangeData keeps its value, so the next feature button asks again.
    if (opener) opener();
}

void DollSkinController::OnCancelOpenFeature() {
    actionShowPopupAfterSave = nullptr;
    ShowSavePopup(objPopupFeatureSave.get(), false);
}

void DollSkinController::OnBackToHomeTapped() {
    if (hasChangeData) {
        ShowSavePopup(isTryData ? objPopupSaveTryDoll.get() : objPopupSave.get(), true);
        return;
    }
    LoadImageScene();
}

// Toggles the prompt and, unlike OnBackToHomeTapped, does not look at hasChangeData: a second tap
// closes what the first one opened.
void DollSkinController::OnBackTapped() {
    engine::GameObject* popup = isTryData ? objPopupSaveTryDoll.get() : objPopupSave.get();
    ShowSavePopup(popup, !(popup && popup->activeSelf()));
}

void DollSkinController::LoadImageScene() {
    ClearTrying();
    GoHome();
}

void DollSkinController::BackToHome() {
    GameServiceController* hub = GameServiceController::Instance();
    engine::Ref<DollSkinController> self(this);
    // Shared by both ways out, after the ad or at once without an ad layer. It does nothing if the
    // screen has gone by then.
    auto leave = [self] {
        if (self) self->BackToHomeWithoutAd();
    };
    if (hub && hub->adsController) {
        hub->adsController->ShowInter("character_back_home", leave);
    } else {
        leave();
    }
}

void DollSkinController::BackToHomeWithoutAd() {
    DressUpLog::Sound(0);
    ClearTrying();
    GoHome();
}

void DollSkinController::ShowSavePopup(engine::GameObject* popup, bool show) {
    if (!popup) return;
    if (show) {
        popup->SetActive(true);
        return;
    }
    // A popup that is already closed is left alone, so its hide animation is not started for
    // nothing.
    if (!popup->activeSelf()) return;
    // An AnimationPopup is left to do its own hiding; a popup without one is simply switched off.
    if (auto* animator = popup->GetComponent<AnimationPopup>()) {
        animator->OnHide();
    } else {
        popup->SetActive(false);
    }
}
