/*
 * Creates the canvas, an inactive root carrying the DecoreSceneController, and beneath it the
 * photo layers, the buttons, the item list and the popups. Along the way it stores references to
 * these parts in the controller's fields, which is how the controller reaches them later. Button
 * taps go back to controller methods through Refs that are tested first. Order matters in places:
 * the controller must exist before the buttons that call it, and the catalogue before the item
 * list that is sized from it.
 */
#include "decor/view/DecoreViewBuilder.h"

#include "decor/DecoreItemConfigScriptable.h"
#include "decor/gallery/BackgroundDecorePopup.h"
#include "decor/photo/SharePopup.h"
#include "decor/view/DecorColorPicker.h"
#include "decor/view/DecoreSceneController.h"
#include "decor/view/DecoreUi.h"
#include "decor/view/PhotoDecoreController.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using Action = void (DecoreSceneController::*)();

// Distance of the column's centre from the right edge, of its top from the top edge, and of one
// button from the next.
constexpr float SIDE_BAR_X = 90.0f;
constexpr float SIDE_BAR_TOP = -250.0f;
constexpr float SIDE_BAR_STEP = 200.0f;

// On the top bar at x from its left edge, or (row >= 0) down a column.
engine::Button* TopButton(engine::GameObject* bar, DecoreSceneController* view, const char* name,
                          const char* icon, const char* caption, float x, Action action,
                          int row = -1) {
    // The tap handler keeps a Ref, so a tap arriving after the view is gone does nothing.
    engine::Ref<DecoreSceneController> ref(view);
    // In a column x is ignored and the button hangs from the top centre: rows 0 to 3 sit at -80,
    // -280, -480 and -680, which fits the side bar's height of 4 * 200 = 800. In the top bar the
    // anchor is the middle of the left edge.
    engine::Vec2 anchor = row < 0 ? engine::Vec2{0.0f, 0.5f} : engine::Vec2{0.5f, 1.0f};
    engine::Vec2 pos = row < 0
                           ? engine::Vec2{x, 10.0f}
                           : engine::Vec2{0.0f, -80.0f - SIDE_BAR_STEP * static_cast<float>(row)};
    return DecoreUi::IconButton(bar, name, icon, caption, anchor, pos, [ref, action] {
        if (ref) (ref.get()->*action)();
    });
}

}  // namespace

DecoreSceneController* DecoreViewBuilder::Build() {
    engine::RectTransform* canvas = engine::RectTransform::Create(CANVAS_NAME);
    auto* c = canvas->gameObject()->AddComponent<engine::Canvas>();
    c->sortingOrder = SORTING_ORDER;
    engine::RectTransform* root =
        engine::RectTransform::Create("DecoreSceneController", canvas->gameObject());
    root->Stretch();
    // Switched off before the controller is added, so the fields below are filled while the view
    // is inactive. Build leaves it off.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<DecoreSceneController>();
    // Set before the children exist: code that reaches the view through Built() during the rest of
    // this build finds the controller, but with fields still empty.
    DecoreSceneController::Built() = engine::Ref<DecoreSceneController>(view);
    engine::GameObject* go = root->gameObject();

    // The picture and the placed objects live apart from mainUI, so the controls can be switched
    // off while the photo stays. The background is created before decoreView so that it lies
    // behind the objects.
    engine::RectTransform* photo = engine::RectTransform::Create("photoArea", go);
    photo->Stretch();
    engine::RectTransform* background =
        engine::RectTransform::Create("backgroundImage", photo->gameObject());
    background->Stretch();
    auto* bg = background->gameObject()->AddComponent<engine::Image>();
    view->backgroundImage = engine::Ref<engine::Image>(bg);
    engine::RectTransform* decoreView =
        engine::RectTransform::Create("decoreView", photo->gameObject());
    decoreView->Stretch();
    view->decoreView = engine::Ref<engine::GameObject>(decoreView->gameObject());

    engine::RectTransform* ui = engine::RectTransform::Create("mainUI", go);
    ui->Stretch();
    view->mainUI = engine::Ref<engine::GameObject>(ui->gameObject());
    engine::RectTransform* bar = DecoreUi::Rect(ui->gameObject(), "topBar", {0.5f, 1.0f},
                                                {0.0f, TOP_BAR_Y}, {1080.0f, 200.0f});
    // Rect gave the bar a fixed width; these two calls make it span its parent. With stretched
    // anchors the width delta is added to the parent's width, so it must go back to 0: keeping
    // 1080 on a parent 1080 wide would give a bar of 2160.
    bar->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar->SetSizeDelta({0.0f, 200.0f});
    // Buttons stand 150 apart, from 90 to 990; at 132 wide each leaves a gap of 18 to the next.
    TopButton(bar->gameObject(), view, "buttonBack", "UI/home", "Back", 90.0f,
              &DecoreSceneController::OnBackTapped);
    auto* save = TopButton(bar->gameObject(), view, "buttonSave", "UI/check", "Save", 240.0f,
                           &DecoreSceneController::SaveData);
    auto* gallery = TopButton(bar->gameObject(), view, "buttonGallery", "UI/camera", "Gallery",
                              390.0f, &DecoreSceneController::OnGalleryTapped);
    auto* slots = TopButton(bar->gameObject(), view, "buttonBackgrounds", "Decor/UI/tab_background",
                            "Scenes", 540.0f, &DecoreSceneController::OnBackgroundSlotsTapped);
    TopButton(bar->gameObject(), view, "buttonClearAll", "Decor/UI/button_delete", "Clear", 690.0f,
              &DecoreSceneController::OnClearAll);
    auto* photoButton = TopButton(bar->gameObject(), view, "buttonPhoto", "UI/share", "Photo",
                                  840.0f, &DecoreSceneController::SavePhotoPreview);
    auto* create = TopButton(bar->gameObject(), view, "buttonNewPhoto", "UI/button_plus", "New",
                             990.0f, &DecoreSceneController::OnCreateNewPhoto);
    // Keep and Cancel take the same places as Photo and New, 840 and 990. The two lists below keep
    // them apart: one pair belongs to normal use, the other to editing a background slot, so a
    // button added at a shared place must go into the matching list.
    auto* saveSlot = TopButton(bar->gameObject(), view, "buttonSaveBackground", "UI/check", "Keep",
                               840.0f, &DecoreSceneController::SaveBackgroundDecore);
    auto* cancelSlot =
        TopButton(bar->gameObject(), view, "buttonCancelBackground", "UI/button_close", "Cancel",
                  990.0f, &DecoreSceneController::CancelBackgroundDecore);
    // Back and Clear are in neither list, so these lists leave them alone in both modes.
    for (engine::Button* b : {save, gallery, slots, photoButton, create})
        view->hiddenInEditMode.emplace_back(b->gameObject());
    for (engine::Button* b : {saveSlot, cancelSlot})
        view->shownInEditMode.emplace_back(b->gameObject());
    engine::RectTransform* dot = DecoreUi::Rect(gallery->gameObject(), "paintDot", {1.0f, 1.0f},
                                                {-16.0f, -16.0f}, {40.0f, 40.0f});
    DecoreUi::AddImage(dot, "UI/badge_dot")->raycastTarget = false;
    view->paintDot = engine::Ref<engine::GameObject>(dot->gameObject());
    // A second listener on the same button: a tap on Gallery runs OnGalleryTapped, passed to
    // TopButton above, and also OnPaintTapped.
    gallery->onClick.AddListener([ref = engine::Ref<DecoreSceneController>(view)] {
        if (ref) ref->OnPaintTapped();
    });

    // The side column: the game's own screens, over the photo's right edge.
    engine::RectTransform* side =
        DecoreUi::Rect(ui->gameObject(), "sideBar", {1.0f, 1.0f}, {-SIDE_BAR_X, SIDE_BAR_TOP},
                       {200.0f, 4 * SIDE_BAR_STEP});
    // With the pivot at the top centre, the position given above names the middle of the column's
    // top edge, and the rows count down from there.
    side->SetPivot({0.5f, 1.0f});
    auto sideButton = [&](const char* name, const char* icon, const char* caption, int row,
                          Action action) {
        return TopButton(side->gameObject(), view, name, icon, caption, 0.0f, action, row);
    };
    sideButton("buttonWardrobe", "UI/wardrobe", "Wardrobe", 0,
               &DecoreSceneController::OnWardrobeTapped);
    sideButton("buttonStore", "UI/shop", "Store", 1, &DecoreSceneController::OnStoreTapped);
    sideButton("buttonDailySignin", "UI/calendar", "Sign-in", 2,
               &DecoreSceneController::ShowPopupDailySigin);
    auto* dressUp = sideButton("buttonDressUp", "UI/hanger", "Dress up", 3,
                               &DecoreSceneController::OnDressUpTapped);
    // A background slot holds no dolls: dressing one has no place there.
    view->hiddenInEditMode.emplace_back(dressUp->gameObject());

    std::shared_ptr<DecoreItemConfigScriptable> catalogue =
        engine::Resources::Load<DecoreItemConfigScriptable>(
            DecoreItemConfigScriptable::RESOURCE_PATH);
    // The item list takes the catalogue by reference, so a failed load is replaced by a default
    // one. The view and the list must get the same object: the list sizes its cells from the one
    // passed here and later reads its items through the view's.
    if (!catalogue) catalogue = std::make_shared<DecoreItemConfigScriptable>();
    view->imageDecoreConfig = catalogue;
    view->itemList = engine::Ref<PhotoDecoreController>(
        PhotoDecoreController::Build(ui->gameObject(), view, *catalogue));
    DecorColorPicker::Build(ui->gameObject(), view);

    // Notices and prompts hang from the root and not from mainUI, so they can show while mainUI is
    // switched off.
    view->notiSaved = engine::Ref<engine::GameObject>(
        DecoreUi::BuildNotice(go, "notiSaved", "Photo saved", {0.83f, 0.96f, 0.86f, 1.0f}));
    view->notiSaveFailed = engine::Ref<engine::GameObject>(DecoreUi::BuildNotice(
        go, "notiSaveFailed", "Add something to the photo first", {1.0f, 0.85f, 0.88f, 1.0f}));

    view->notiPhoto = engine::Ref<engine::GameObject>(
        DecoreUi::BuildNotice(go, "notiPhoto", "", {0.83f, 0.96f, 0.86f, 1.0f}));
    // Relies on BuildNotice naming its label "Text". This notice is built with empty text, so the
    // reference is kept for filling it in later.
    view->notiPhotoText =
        engine::Ref<engine::Text>(view->notiPhoto->Find("Text")->GetComponent<engine::Text>());

    engine::Ref<DecoreSceneController> ref(view);
    // Leaving with unsaved changes: Save keeps them first, Don't save goes
    // without; where to depends on the button that asked.
    DecoreUi::Prompt savePrompt = DecoreUi::BuildPrompt(
        go, "popupSave", "Save photo", "Save your changes before leaving?", "Save", "Don't save");
    engine::Ref<engine::GameObject> savePromptRef(savePrompt.root);
    // Yes does not close a prompt by itself, so this handler hides it before passing on the
    // answer. The No handler below only reports, since BuildPrompt has already given that button a
    // listener that hides the prompt.
    savePrompt.yes->onClick.AddListener([ref, savePromptRef] {
        if (savePromptRef) savePromptRef->SetActive(false);
        if (ref) ref->OnLeaveAnswered(true);
    });
    savePrompt.no->onClick.AddListener([ref] {
        if (ref) ref->OnLeaveAnswered(false);
    });
    view->popupSave = savePromptRef;

    DecoreUi::Prompt gallerySave =
        DecoreUi::BuildPrompt(go, "popupGallerySave", "Save photo",
                              "Save this photo before opening the gallery?", "Save", "Not now");
    engine::Ref<engine::GameObject> gallerySaveRef(gallerySave.root);
    // Shared by both answers. The change flag is lowered before OnGalleryTapped, so that call sees
    // no pending changes whether the photo was saved or not.
    auto openGallery = [ref] {
        if (!ref) return;
        ref->hasChangeData = false;
        ref->OnGalleryTapped();
    };
    // Saving has to come before openGallery, which lowers the change flag and leaves for the
    // gallery.
    gallerySave.yes->onClick.AddListener([ref, gallerySaveRef, openGallery] {
        if (gallerySaveRef) gallerySaveRef->SetActive(false);
        if (ref) ref->SaveData();
        openGallery();
    });
    gallerySave.no->onClick.AddListener(openGallery);
    view->popupGallerySave = gallerySaveRef;

    DecoreUi::Prompt video = DecoreUi::BuildPrompt(
        go, "popupWatchVideo", "Unlock", "Watch a video to unlock this slot?", "Watch", "Later");
    view->popupWatchVideo = engine::Ref<engine::GameObject>(video.root);
    // The Yes button goes to the view without a listener; nothing added here acts on it or closes
    // the prompt. The delete prompt below is handed over in the same way.
    view->buttonWatchVideoYes = engine::Ref<engine::Button>(video.yes);

    DecoreUi::Prompt deleteDoll =
        DecoreUi::BuildPrompt(go, "popupDeleteCharacter", "Delete doll",
                              "Delete this doll from your collection?", "Delete", "Keep");
    view->popupDeleteCharacter = engine::Ref<engine::GameObject>(deleteDoll.root);
    view->buttonDeleteCharacterYes = engine::Ref<engine::Button>(deleteDoll.yes);

    view->backgroundPopup = engine::Ref<BackgroundDecorePopup>(BackgroundDecorePopup::Build(go));
    view->sharePopup = engine::Ref<SharePopup>(SharePopup::Build(go));
    return view;
}
