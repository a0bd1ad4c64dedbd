/*
 * Shows the background slots as cards and applies or opens the one chosen. It reuses the frame,
 * card grid and video prompt of DecorePopup, but draws only when Show or Rebuild is called, since
 * its Start and OnEnable do nothing. A tap copies the choice into GameManagerData and refreshes
 * the open decor view, while Edit reloads the home scene with the edit flag set.
 */
#include "decor/gallery/BackgroundDecorePopup.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "decor/DecorKeys.h"
#include "decor/gallery/ButtonPhotoPreview.h"
#include "decor/view/DecoreSceneController.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

namespace {

// The pointer aims into the stored vector, so it holds only until that list changes; callers look
// the slot up again by id instead of keeping it.
ImageDecoreData* Slot(int imageId) {
    GameManagerData* m = GameManagerData::Instance();
    if (!m) return nullptr;
    auto& list = m->userBackgroundData().listBackgroundDatas;
    auto it = std::find_if(list.begin(), list.end(),
                           [imageId](const ImageDecoreData& d) { return d.imageId == imageId; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

BackgroundDecorePopup* BackgroundDecorePopup::Build(engine::GameObject* parent) {
    DecorePopup* popup = nullptr;
    // Passing true makes BuildFrame attach a BackgroundDecorePopup, which is what makes the
    // static_cast below valid.
    BuildFrame(parent, NAME, "Backgrounds", popup, true);
    return static_cast<BackgroundDecorePopup*>(popup);
}

void BackgroundDecorePopup::Show() {
    gameObject()->SetActive(true);
    Rebuild();
}

void BackgroundDecorePopup::Rebuild() {
    GameManagerData* m = GameManagerData::Instance();
    if (!m || !cardHolder) return;
    auto config = Config();
    engine::Ref<BackgroundDecorePopup> self(this);
    BuildSlotList(m->userBackgroundData().listBackgroundDatas, MAX_PHOTO_COUNT,
                  [&](engine::GameObject* holder, const ImageDecoreData& record) {
                      ButtonBackgroundPreview* card =
                          ButtonBackgroundPreview::Build(holder, record.imageId);
                      card->onTapped = [self](int id) {
                          if (self) self->OnCardTapped(id);
                      };
                      card->onEdit = [self](int id) {
                          if (self) self->OnEditTapped(id);
                      };
                      bool locked = DecorKeys::IsBackgroundLocked(record.imageId);
                      card->Show(record, locked, false, *config);
                      // Must follow Show, which turns the preview button on for an unlocked slot
                      // with items; ShowEdit hides it again.
                      card->ShowEdit(!locked);
                      return static_cast<ButtonPhotoPreview*>(card);
                  });
}

void BackgroundDecorePopup::OnCardTapped(int imageId) {
    if (!Slot(imageId)) return;
    engine::Ref<BackgroundDecorePopup> self(this);
    // Shared by the direct tap and the video reward. The reward can arrive much later, so the
    // manager and slot are fetched anew and the popup is tested before use.
    auto apply = [self, imageId] {
        GameManagerData* m = GameManagerData::Instance();
        ImageDecoreData* slot = Slot(imageId);
        if (!m || !slot) return;
        m->SetSelectedBackground(*slot);
        if (auto* view = DecoreSceneController::Instance()) view->ForceChangeBackgroundDecore();
        if (self) self->Hide();
    };
    if (!DecorKeys::IsBackgroundLocked(imageId)) {
        apply();
        return;
    }
    AskVideo("background_slot", "unlock_background_slot", [self, imageId, apply] {
        // The unlock is stored before Rebuild, which reads the lock again and so draws the card
        // open.
        DecorKeys::UnlockBackground(imageId);
        apply();
        if (self) self->Rebuild();
    });
}

void BackgroundDecorePopup::OnEditTapped(int imageId) {
    GameManagerData* m = GameManagerData::Instance();
    ImageDecoreData* slot = Slot(imageId);
    if (!m || !slot || DecorKeys::IsBackgroundLocked(imageId)) return;
    m->SetSelectedBackground(*slot);
    m->isBackgroundEdit = true;
    // Selection, edit mode and this flag are all set before the load starts, because the home
    // scene reads the flag as it loads.
    DecoreSceneController::openOnLoad() = true;
    Hide();
    m->LoadToScene(GameScenes::HOME_SCENE, DecoreSceneController::BACK_LOADING_SECONDS);
}
