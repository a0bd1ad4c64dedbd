/*
 * Runs the photo gallery and supplies the frame, grid and video prompt that the background popup
 * reuses. Rebuild reads the saved photos and makes a card for each, and the card callbacks come
 * back here with an id. Choosing a photo records the selection, asks for a home scene load and
 * leaves openOnLoad set so that the decor view opens there; a locked photo first goes through
 * AskVideo. Deferred callbacks hold an engine::Ref to the popup and find records again by id, as
 * the popup or the list may have changed meanwhile.
 */
#include "decor/gallery/DecorePopup.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "decor/DecorAds.h"
#include "decor/DecorAnalytics.h"
#include "decor/DecorKeys.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/gallery/BackgroundDecorePopup.h"
#include "decor/gallery/ButtonPhotoPreview.h"
#include "decor/photo/PreviewPhotoPopup.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "json/RecordJson.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace {

constexpr engine::Vec2 POPUP_SIZE{1000.0f, 1560.0f};
constexpr float CARD_GAP = 20.0f;

}  // namespace

// Falls back to an empty catalogue when the resource does not load, so callers may dereference the
// result without a check; each picture lookup then gives "".
std::shared_ptr<DecoreItemConfigScriptable> DecorePopup::Config() {
    auto config = engine::Resources::Load<DecoreItemConfigScriptable>(
        DecoreItemConfigScriptable::RESOURCE_PATH);
    return config ? config : std::make_shared<DecoreItemConfigScriptable>();
}

// The flag selects both the component class and the prompt text. The new component comes back
// through popup, and the body is returned so that the caller can add its own buttons.
engine::RectTransform* DecorePopup::BuildFrame(engine::GameObject* parent, const char* name,
                                               const char* title, DecorePopup*& popup,
                                               bool isBackground) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, name, title, POPUP_SIZE);
    if (isBackground) {
        popup = parts.root->AddComponent<BackgroundDecorePopup>();
    } else {
        popup = parts.root->AddComponent<DecorePopup>();
    }
    popup->animator = engine::Ref<AnimationPopup>(parts.animator);
    engine::RectTransform* viewport =
        engine::RectTransform::Create("cardViewport", parts.body->gameObject());
    viewport->Stretch();
    // The bottom inset of 170 leaves room for the New photo button, which is 130 high around y 85
    // and so reaches up to 150.
    viewport->SetOffsetMin({20.0f, 170.0f});
    viewport->SetOffsetMax({-20.0f, -10.0f});
    auto* hit = viewport->gameObject()->AddComponent<engine::Image>();
    hit->color = {1.0f, 1.0f, 1.0f, 0.0f};
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("cardHolder", viewport->gameObject());
    // Anchored and pivoted at the top edge, so the added height extends downwards and the first
    // row stays at the top. PlaceCard sets that height.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->viewport = engine::Ref<engine::RectTransform>(viewport);
    scroll->horizontal = false;
    popup->cardHolder = engine::Ref<engine::RectTransform>(content);

    DecoreUi::Prompt video =
        DecoreUi::BuildPrompt(parts.root, "popupWatchVideo", "Unlock",
                              isBackground ? "Watch a video to unlock this background slot?"
                                           : "Watch a video to unlock this photo slot?",
                              "Watch", "Later");
    popup->popupWatchVideo = engine::Ref<engine::GameObject>(video.root);
    popup->buttonWatchVideoYes = engine::Ref<engine::Button>(video.yes);
    return parts.body;
}

engine::GameObject* DecorePopup::Build(engine::GameObject* parent) {
    DecorePopup* popup = nullptr;
    engine::RectTransform* body = BuildFrame(parent, NAME, "Gallery", popup, false);
    engine::Ref<DecorePopup> self(popup);
    DecoreUi::SpriteButton(body->gameObject(), "buttonCreate", "UI/button_primary", "New photo",
                           {0.5f, 0.0f}, {0.0f, 85.0f}, {420.0f, 130.0f}, [self] {
                               if (self) self->OnCreateTapped();
                           });
    return popup->gameObject();
}

void DecorePopup::Start() {
    // Set before the first draw; from here on OnEnable may redraw.
    started_ = true;
    Rebuild();
}

void DecorePopup::OnEnable() {
    // Enabling can come before Start, which draws anyway, so started_ avoids building the cards
    // twice. Later the popup redraws only if image data has changed since the last Rebuild.
    if (started_ && UserData::hasNewImageData()) Rebuild();
}

void DecorePopup::ShowPreviewList(bool refreshData) {
    if (refreshData || UserData::hasNewImageData()) Rebuild();
}

// Lays cards out row by row, centred across the holder. If COLUMNS were 3, the width would be 3 *
// 250 + 2 * 20 = 790, putting the columns at x -270, 0 and 270. Row 0 is centred at y -(20 + 215)
// = -235 and row 1 a further 450 down, at -685.
void DecorePopup::PlaceCard(engine::GameObject* card, int index) {
    auto& rt = engine::RectTransform::Of(*card);
    const engine::Vec2 size = ButtonPhotoPreview::CARD_SIZE;
    int column = index % COLUMNS, row = index / COLUMNS;
    float width = COLUMNS * size.x + (COLUMNS - 1) * CARD_GAP;
    rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.SetAnchoredPosition({-width / 2 + size.x / 2 + column * (size.x + CARD_GAP),
                            -(CARD_GAP + size.y / 2 + row * (size.y + CARD_GAP))});
    if (cardHolder) {
        // The holder is sized for the row of the card just placed, so cards must come in rising
        // index order for the last one to leave the full height. Two rows give 2 * 450 + 20 = 920.
        int rows = row + 1;
        cardHolder->SetSizeDelta({0.0f, rows * (size.y + CARD_GAP) + CARD_GAP});
    }
}

// Replaces all cards with new ones for the first count records, or fewer if the list is shorter.
// makeCard receives a reference into records, so it must not change that list.
void DecorePopup::BuildSlotList(const std::vector<ImageDecoreData>& records, std::size_t count,
                                const CardMaker& makeCard) {
    if (!cardHolder) return;
    // Going from the last child to the first keeps the remaining indices valid even if a destroyed
    // child leaves its parent at once.
    for (int i = cardHolder->gameObject()->childCount() - 1; i >= 0; --i) {
        engine::Engine::Get().Destroy(cardHolder->gameObject()->GetChild(i));
    }
    cards.clear();
    const std::size_t shown = std::min(count, records.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ButtonPhotoPreview* card = makeCard(cardHolder->gameObject(), records[i]);
        if (!card) continue;
        // Placed by the number of cards made, not by i, so a record whose maker returns null
        // leaves no gap in the grid.
        PlaceCard(card->gameObject(), static_cast<int>(cards.size()));
        cards.emplace_back(card);
    }
}

void DecorePopup::Rebuild() {
    GameManagerData* m = GameManagerData::Instance();
    if (!m || !cardHolder) return;
    auto config = Config();
    int selected = UserData::selectedPhoto();
    engine::Ref<DecorePopup> self(this);
    // Every photo: the ten slots and the photos created after them, so a
    // new photo is never out of reach.
    const auto& list = m->userDecoreData().listImageDatas;
    BuildSlotList(list, list.size(),
                  [&](engine::GameObject* holder, const ImageDecoreData& record) {
                      ButtonPhotoPreview* card = ButtonPhotoPreview::Build(holder, record.imageId);
                      card->onTapped = [self](int id) {
                          if (self) self->OnCardTapped(id);
                      };
                      card->onPreview = [self](int id) {
                          if (self) self->OnPreviewTapped(id);
                      };
                      card->Show(record, DecorKeys::IsPhotoLocked(record.imageId),
                                 record.imageId == selected, *config);
                      return card;
                  });
    // Cleared once the cards match the saved data, so that OnEnable and ShowPreviewList do not
    // redraw without need.
    UserData::hasNewImageData(false);
}

// Opens the shared prompt and keeps onReward for the Yes button, which passes it to DecorAds. If
// the prompt or its button is missing, nothing opens and onReward is not called.
void DecorePopup::AskVideo(const char* placement, const char* reward,
                           std::function<void()> onReward) {
    if (!popupWatchVideo || !buttonWatchVideoYes) return;
    engine::Ref<engine::GameObject> prompt = popupWatchVideo;
    // Copied into strings because the listener runs after this call has returned, when the
    // caller's pointers need not be valid.
    std::string where = placement, what = reward;
    // One button serves every card, so the previous request is dropped first; otherwise a prompt
    // dismissed for one slot would still unlock it when another is accepted.
    buttonWatchVideoYes->onClick.RemoveAllListeners();
    buttonWatchVideoYes->onClick.AddListener([prompt, where, what, onReward] {
        if (prompt) prompt->SetActive(false);
        DecorAds::ShowVideo(where, what, onReward);
    });
    popupWatchVideo->SetActive(true);
}

void DecorePopup::OnCardTapped(int imageId) {
    GameManagerData* m = GameManagerData::Instance();
    if (!m) return;
    auto& list = m->userDecoreData().listImageDatas;
    auto found = std::find_if(list.begin(), list.end(),
                              [imageId](const ImageDecoreData& d) { return d.imageId == imageId; });
    if (found == list.end()) return;
    // The photo already being edited; from the home screen (the view built
    // but closed) the same card opens it.
    DecoreSceneController* view = DecoreSceneController::Instance();
    if (imageId == UserData::selectedPhoto() && view && view->IsOpen()) return;
    engine::Ref<DecorePopup> self(this);
    // Runs at once for an open photo or after the video for a locked one, hence the new search by
    // id: the iterator found above could be stale by then.
    auto select = [self, imageId] {
        GameManagerData* manager = GameManagerData::Instance();
        if (!manager) return;
        auto& photos = manager->userDecoreData().listImageDatas;
        auto it = std::find_if(photos.begin(), photos.end(), [imageId](const ImageDecoreData& d) {
            return d.imageId == imageId;
        });
        if (it == photos.end()) return;
        // The id goes to UserData, which Rebuild compares for the selected mark, and the record
        // goes to the manager. Both are set before the load is requested, along with leaving
        // background-edit mode.
        UserData::selectedPhoto(imageId);
        manager->SetSelectedPhoto(*it);
        manager->isBackgroundEdit = false;
        DecoreSceneController::openOnLoad() = true;
        if (self) self->Hide();
        manager->LoadToScene(GameScenes::HOME_SCENE, DecoreSceneController::CARD_LOADING_SECONDS);
    };
    if (!DecorKeys::IsPhotoLocked(imageId)) {
        select();
        return;
    }
    AskVideo("photo_gallery", "unlock_new_photo", [imageId, select] {
        // The lock is cleared before selecting, because select starts leaving for the home scene.
        DecorKeys::UnlockPhoto(imageId);
        select();
    });
}

void DecorePopup::OnPreviewTapped(int imageId) {
    GameManagerData* m = GameManagerData::Instance();
    if (!m) return;
    auto& list = m->userDecoreData().listImageDatas;
    auto found = std::find_if(list.begin(), list.end(),
                              [imageId](const ImageDecoreData& d) { return d.imageId == imageId; });
    if (found == list.end()) return;
    engine::Ref<DecorePopup> self(this);
    PreviewPhotoPopup::Open(
        *found,
        [self, imageId] {
            // Goes through the normal card tap, so the lock check and the test for a photo already
            // open apply here as well.
            if (self) self->OnCardTapped(imageId);
        },
        [self, imageId] {
            GameManagerData* manager = GameManagerData::Instance();
            if (!manager) return;
            auto& photos = manager->userDecoreData().listImageDatas;
            auto it =
                std::find_if(photos.begin(), photos.end(),
                             [imageId](const ImageDecoreData& d) { return d.imageId == imageId; });
            if (it == photos.end()) return;
            // A slot stays, emptied; a photo of the player's own goes.
            if (imageId < MAX_PHOTO_COUNT) {
                *it = ImageDecoreData(imageId);
            } else {
                // Erasing shifts the later records and invalidates the iterator, so nothing below
                // uses it.
                photos.erase(it);
            }
            // The whole collection is written back after either change, before the cards are
            // redrawn from it.
            UserData::userDecoreDataJson(engine::ToJson(manager->userDecoreData()));
            if (self) self->Rebuild();
        });
}

void DecorePopup::OnCreateTapped() {
    // Real photos are selected by their id; -1 goes in here instead, and no record is added to the
    // list at this point.
    UserData::selectedPhoto(-1);
    GameManagerData* m = GameManagerData::Instance();
    DecoreSceneController::openOnLoad() = true;
    if (m) {
        m->isBackgroundEdit = false;
        // The home scene is loaded from the loading popup's callback, so the selection and flags
        // above are already in place by then.
        m->ShowLoadingPopup(
            1.0f,
            [] {
                engine::Scenes().LoadScene(GameScenes::HOME_SCENE);
                GameServiceController::ShowBanner();
            },
            GameManagerData::LOADING_DELAY);
    }
    DecorAnalytics::Log("popup_gallery_action", "action_type", "create");
    Hide();
}

void DecorePopup::Hide() {
    if (animator) {
        // With an animator, closing is left to its OnHide; without one, the popup is deactivated
        // at once.
        animator->OnHide();
    } else {
        gameObject()->SetActive(false);
    }
}
