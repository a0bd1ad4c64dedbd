/*
 * Runs the decor view: picks the record to edit, turns its items and background into scene
 * objects, applies the user's changes and leads out of the scene. Open chooses a background slot
 * or a photo by the manager's isBackgroundEdit flag, and LoadDecoreFromData spawns the objects
 * under decoreView. From then on the scene objects hold the picture, and the hooks set in Awake
 * hand them back when the collections save. hasChangeData decides whether leaving asks first, and
 * the static openOnLoad carries over a scene load whether the view should open again.
 */
#include "decor/view/DecoreSceneController.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "decor/DecorAds.h"
#include "decor/DecorAnalytics.h"
#include "decor/gallery/BackgroundDecorePopup.h"
#include "decor/objects/DecoreObject.h"
#include "decor/objects/DecoreObjectPrefab.h"
#include "decor/view/DecoreUi.h"
#include "decor/view/DollPicture.h"
#include "decor/view/PhotoDecoreController.h"
#include "dolls/DollImage.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

GameManagerData* Manager() {
    return GameManagerData::Instance();
}

// A record used while no game-wide manager exists (tests of the view alone).
ImageDecoreData& Scratch() {
    static ImageDecoreData scratch;
    return scratch;
}

}  // namespace

// Pictures drawn as one whole image instead of tiles; IsSpecialBackground compares against these
// names without their folder.
const std::vector<std::string>& DecoreSceneController::listDefaultBackgroundName() {
    static const std::vector<std::string> names{"bg1",       "bg2",       "bg3",       "bg4",
                                                "bg5",       "bg6",       "bg_house1", "bg_house2",
                                                "bg_house3", "bg_house4", "bg_house5"};
    return names;
}

// One query for the whole program: DecorColorPicker sets the answer and OnImageItemTapped asks.
// With no answer set, the view falls back to its own popup.
engine::Query<bool(DecoreColor)>& DecoreSceneController::openColorPicker() {
    static engine::Query<bool(DecoreColor)> query;
    return query;
}

// Static, so the value outlives the view when the scene is replaced. The ways out set it to true
// where the decor view should come up again and to false where home or dressing is wanted.
bool& DecoreSceneController::openOnLoad() {
    static bool open = false;
    return open;
}

engine::Ref<DecoreSceneController>& DecoreSceneController::Built() {
    static engine::Ref<DecoreSceneController> built;
    return built;
}

// A second view stops at the claim and stays unconnected. A config set beforehand is kept,
// otherwise it is loaded, and an empty one stands in when loading fails, so later code uses
// imageDecoreConfig without a null test.
void DecoreSceneController::Awake() {
    if (!ClaimInstance(false)) return;
    if (!imageDecoreConfig) {
        imageDecoreConfig = engine::Resources::Load<DecoreItemConfigScriptable>(
            DecoreItemConfigScriptable::RESOURCE_PATH);
    }
    if (!imageDecoreConfig) imageDecoreConfig = std::make_shared<DecoreItemConfigScriptable>();
    if (!itemCells)
        itemCells = engine::Resources::Load<DecoreItemCellsScriptable>(
            DecoreItemCellsScriptable::RESOURCE_PATH);
    if (!itemCells) itemCells = std::make_shared<DecoreItemCellsScriptable>();
    ConnectCollections();
}

// The collections' photo and background saves ask the view; the answers
// and notices are tied to the view, so they end when it goes.
void DecoreSceneController::ConnectCollections() {
    GameManagerData* m = Manager();
    if (!m) return;
    DecorViewHooks& hooks = m->decorView();
    hooks.placedObjects.Set(this, [this] {
        std::vector<DecorViewHooks::PlacedObject> out;
        // The answer runs from back to front, the reverse of the record. If a record A, B, C, D
        // had room for two, the scene holds B then A and the unseen items are C, D; reversed and
        // put first they give D, C, B, A.
        for (auto it = unseenItems_.rbegin(); it != unseenItems_.rend(); ++it)
            out.push_back({*it, it->characterId != -1});
        for (DecoreObject* o : PlacedObjects()) out.push_back({o->ToData(), o->isDoll()});
        return out;
    });
    hooks.selectedBackgroundId.Set(this, [this] { return selectedBackgroundId; });
    hooks.showSavedNoti.Connect(this, [this] { ShowSavedNoti(); });
    hooks.showSaveFailedNoti.Connect(this, [this] { ShowSaveFailedNoti(); });
    hooks.clearUnsavedChanges.Connect(this, [this] { hasChangeData = false; });
}

// The choice is made at each call, so the result follows isBackgroundEdit; do not keep the
// reference across a change of mode.
ImageDecoreData& DecoreSceneController::EditedRecord() {
    GameManagerData* m = Manager();
    if (!m) return Scratch();
    return m->isBackgroundEdit ? m->selectedBackground() : m->selectedPhoto();
}

void DecoreSceneController::Open() {
    opened_ = true;
    gameObject()->SetActive(true);
    if (paintDot) paintDot->SetActive(!UserData::isOpenedPaint());
    GameManagerData* m = Manager();
    if (m && m->isBackgroundEdit) {
        selectedBackgroundId = m->selectedBackground().idBackground;
        LoadDecoreFromData(m->selectedBackground());
    } else if (m) {
        int selected = UserData::selectedPhoto();
        // A stored -1 asks for a new photo, as OnCreateNewPhoto leaves it.
        isNewPhoto = selected == -1;
        auto& list = m->userDecoreData().listImageDatas;
        auto found = std::find_if(list.begin(), list.end(), [selected](const ImageDecoreData& d) {
            return d.imageId == selected;
        });
        if (found != list.end()) {
            m->SetSelectedPhoto(*found);
        } else {
            // Reached for -1 and also for an id the list no longer holds; either way editing
            // begins on a record made from the photo count.
            m->SetSelectedPhoto(ImageDecoreData(UserData::currentPhotoCount()));
        }
        selectedBackgroundId = m->selectedPhoto().idBackground;
        LoadDecoreFromData(m->selectedPhoto());
    } else {
        LoadDecoreFromData(Scratch());
    }
    BackgroundEditSetupUI();
    // Cleared after the loading above, so a freshly opened picture does not ask to be saved.
    hasChangeData = false;
    if (itemList) itemList->SelectFirstTab();
}

bool DecoreSceneController::IsOpen() const {
    // Being active is not enough, since the object can be active before Open has loaded a record.
    return opened_ && gameObject()->activeInHierarchy();
}

void DecoreSceneController::BackgroundEditSetupUI() {
    GameManagerData* m = Manager();
    bool edit = m && m->isBackgroundEdit;
    for (auto& go : shownInEditMode) {
        if (go) go->SetActive(edit);
    }
    for (auto& go : hiddenInEditMode) {
        if (go) go->SetActive(!edit);
    }
}

// Adds to what is already under decoreView and replaces unseenItems_, so a caller that wants the
// old objects gone or the old unseen items kept has to see to it, as ForceChangeBackgroundDecore
// does.
void DecoreSceneController::LoadDecoreFromData(const ImageDecoreData& data) {
    const auto& items = data.listImageDecoreItems;
    const int shown = std::min(static_cast<int>(items.size()), MAX_PLACED_OBJECTS);
    // Items past the limit get no object but stay in memory, and the placedObjects hook returns
    // them, so saving does not lose them.
    unseenItems_.assign(items.begin() + shown, items.end());
    if (!unseenItems_.empty()) {
        engine::Debug::LogWarning("Decor: the record holds " + std::to_string(items.size()) +
                                  " objects; the first " + std::to_string(shown) +
                                  " are shown and the rest are kept as they are");
    }
    // Item 0 is the front one: spawning from the last shown down to it makes it the last child,
    // which is drawn on top.
    for (int i = shown - 1; i >= 0; --i) {
        const ImageDecoreItemData& item = items[static_cast<std::size_t>(i)];
        engine::Vec3 position{static_cast<float>(item.posX), static_cast<float>(item.posY), 0.0f};
        engine::Vec3 scale = DecoreObject::SafeScale(item.scaleX, item.scaleY);
        float angle = DecoreObject::AngleOf(item.localRotation);
        if (item.characterId != -1) {
            SpawnCharacter(item, position, {scale.x, scale.y, 0.0f}, angle, nullptr, false);
        } else {
            SpawnItem(item.decoreId, item.itemId, position, scale, angle, item.messageText, false);
        }
    }
    selectedBackgroundId = data.idBackground;
    if (backgroundImage)
        DrawBackground(*backgroundImage, imageDecoreConfig.get(), data.idBackground, data.bgColor,
                       1.0f);
}

// The two constants double as a drawing mode. DrawBackground shows a picture with the default
// value as one simple image and tiles one with the normal value.
float DecoreSceneController::GetBackgroundPixelPerUnit(const DecoreItemConfigScriptable* config,
                                                       int id) {
    if (id == 0) return defaultBackgroundPixelPerUnit;
    std::string sprite =
        config ? config->Sprite(DecoreItemConfigScriptable::BACKGROUND, id) : std::string();
    return IsSpecialBackground(sprite) ? defaultBackgroundPixelPerUnit
                                       : normalBackgroundPixelPerUnit;
}

bool DecoreSceneController::IsSpecialBackground(const std::string& picture) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // compared. A path such as "Room/bg1" gives "bg1".
    std::string name = picture.substr(picture.find_last_of('/') + 1);
    const auto& names = listDefaultBackgroundName();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void DecoreSceneController::DrawBackground(engine::Image& image,
                                           const DecoreItemConfigScriptable* config, int id,
                                           const DecoreColor& bgColor, float tileMultiplier) {
    std::string sprite =
        config ? config->Sprite(DecoreItemConfigScriptable::BACKGROUND, id) : std::string();
    if (sprite.empty() && config) {
        // A background the catalogue no longer has: the plain one.
        if (id != 0)
            engine::Debug::LogWarning("Decor: no background " + std::to_string(id) +
                                      "; drawing the plain one");
        sprite = config->Sprite(DecoreItemConfigScriptable::BACKGROUND, 0);
        // The id is changed along with the sprite, so the plain picture also gets the simple mode
        // and the record's colour.
        id = 0;
    }
    image.sprite = sprite;
    float unit = GetBackgroundPixelPerUnit(config, id);
    // An exact comparison of floats works here because the value is one of the two constants,
    // unchanged.
    if (unit == defaultBackgroundPixelPerUnit) {
        image.type = engine::ImageType::Simple;
    } else {
        image.type = engine::ImageType::Tiled;
        image.pixelsPerUnitMultiplier = unit * tileMultiplier;
    }
    // White leaves a picture's own colours as they are; just the plain background is tinted.
    image.color = id == 0 ? engine::Color{bgColor.r, bgColor.g, bgColor.b, bgColor.a}
                          : engine::Color{1, 1, 1, 1};
}

void DecoreSceneController::OnImageItemTapped(int decoreId, int itemId) {
    SetChanged();
    if (decoreId != DecoreItemConfigScriptable::BACKGROUND) {
        float s = decoreId == DecoreItemConfigScriptable::BUBBLE_CHAT ? BUBBLE_SCALE : 1.0f;
        SpawnItem(decoreId, itemId, {0.0f, SPAWN_Y, 0.0f}, {s, s, 1.0f}, 0.0f, "", true);
        return;
    }
    if (imageDecoreConfig->Sprite(DecoreItemConfigScriptable::BACKGROUND, itemId).empty()) return;
    selectedBackgroundId = itemId;
    ImageDecoreData& record = EditedRecord();
    if (backgroundImage)
        DrawBackground(*backgroundImage, imageDecoreConfig.get(), itemId, record.bgColor, 1.0f);
    if (itemId == 0) {
        // The first half tests whether an answer is set, the second calls it with the present
        // colour. It can still answer false when the picker's root is gone.
        bool opened = openColorPicker() && openColorPicker()(record.bgColor);
        if (!opened && popupColorPicker) popupColorPicker->SetActive(true);
    }
}

// Returns null when there is no place to spawn or the catalogue has no picture for the item; a
// loaded item of that kind is skipped and gets no object.
DecoreObject* DecoreSceneController::SpawnItem(int decoreId, int itemId, engine::Vec3 position,
                                               engine::Vec3 scale, float rotation,
                                               const std::string& messageText,
                                               bool showControlPanel) {
    if (!decoreView) return nullptr;
    std::string sprite = imageDecoreConfig->Sprite(decoreId, itemId);
    if (sprite.empty()) {
        engine::Debug::LogWarning("Decor: no item " + std::to_string(itemId) + " in category " +
                                  std::to_string(decoreId) + "; it is left out");
        return nullptr;
    }
    DecoreObject* object = DecoreObjectPrefab::Build(decoreView.get());
    auto* image = object->gameObject()->GetComponent<engine::Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    object->messageText = messageText;
    object->decoreId = decoreId;
    object->itemId = itemId;
    object->characterId = -1;
    object->showControlPanelOnInit = showControlPanel;
    object->imageDecore = engine::Ref<DecoreSceneController>(this);
    auto& rt = engine::RectTransform::Of(*object->gameObject());
    rt.SetAnchoredPosition({position.x, position.y});
    object->transform().SetLocalScale(scale);
    object->transform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    // Keeps the mirroring as a sign: a stored x scale of -0.8 gives -1.
    object->xFlip = scale.x < 0.0f ? -1.0f : 1.0f;
    // Switched on after the fields are set, so what runs on waking finds them complete.
    object->gameObject()->SetActive(true);
    object->SetInitTime();
    return object;
}

DecoreObject* DecoreSceneController::SpawnCharacter(const ImageDecoreItemData& itemData,
                                                    engine::Vec3 localPosition, engine::Vec3 scale,
                                                    float rotation,
                                                    const DollDecoreData* characterImage,
                                                    bool showControlPanel) {
    if (!decoreView) return nullptr;
    // A tap passes the doll itself; a loaded record passes null and has just the id.
    const DollDecoreData* doll = characterImage;
    if (!doll) {
        if (GameManagerData* m = Manager()) doll = m->GetCharacterDataWithId(itemData.characterId);
    }
    if (!doll) return nullptr;  // the doll was deleted: left out
    DecoreObject* object = DecoreObjectPrefab::Build(decoreView.get());
    object->characterId = itemData.characterId;
    object->iconImageName = itemData.iconImageName;
    object->paintImagePath = itemData.paintImagePath;
    object->decoreId = itemData.decoreId;
    object->itemId = itemData.itemId;
    object->showControlPanelOnInit = showControlPanel;
    object->imageDecore = engine::Ref<DecoreSceneController>(this);
    engine::GameObject* picture =
        DollPicture::Build(object->gameObject(), doll->listSelectedItemId, doll->characterTopicId);
    // Moved to the front of the child list, so the doll lies behind the object's other children.
    picture->SetSiblingIndex(0);
    auto& pictureRect = engine::RectTransform::Of(*picture);
    pictureRect.SetAnchoredPosition({0.0f, DecoreObjectPrefab::DOLL_OFFSET_Y});
    picture->transform().SetLocalScale(
        {DecoreObjectPrefab::DOLL_SCALE, DecoreObjectPrefab::DOLL_SCALE, 1.0f});
    auto* own = object->gameObject()->GetComponent<engine::Image>();
    // The doll is drawn by the child picture, so the object's own image stays enabled but
    // practically invisible.
    own->color = {0.0f, 0.0f, 0.0f, 0.0001f};
    auto& rt = engine::RectTransform::Of(*object->gameObject());
    rt.SetSizeDelta({DecoreObjectPrefab::DOLL_OBJECT_SIDE, DecoreObjectPrefab::DOLL_OBJECT_SIDE});
    DecoreObjectPrefab::FitToDoll(*object);
    rt.SetAnchoredPosition({localPosition.x, localPosition.y});
    object->transform().SetLocalScale({scale.x, scale.y, 0.0f});
    object->transform().SetLocalEulerAngles({0.0f, 0.0f, rotation});
    object->xFlip = scale.x < 0.0f ? -1.0f : 1.0f;
    object->gameObject()->SetActive(true);
    object->SetInitTime();
    return object;
}

DecoreObject* DecoreSceneController::OnCharacterTapped(const DollDecoreData& doll) {
    ImageDecoreItemData data;
    data.characterId = doll.characterId;
    data.paintImagePath = doll.paintImagePath;
    data.iconImageName = doll.iconImageName;
    DecoreObject* object =
        SpawnCharacter(data, {0.0f, SPAWN_Y, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, &doll, true);
    // The saved-doll cell logs "character_spawned" for its tap.
    if (object) SetChanged();
    return object;
}

void DecoreSceneController::ChangeBackgroundColor(engine::Color color) {
    DecoreColor c{color.r, color.g, color.b, color.a};
    if (GameManagerData* m = Manager()) {
        m->selectedPhoto().bgColor = c;
        m->selectedBackground().bgColor = c;
    } else {
        Scratch().bgColor = c;
    }
    if (backgroundImage) backgroundImage->color = color;
    SetChanged();
}

void DecoreSceneController::ShowPopupDeleteCharacter(const DollDecoreData& data) {
    if (!popupDeleteCharacter || !buttonDeleteCharacterYes) return;
    // The id is copied because the answer comes later, when the doll the reference points to may
    // be gone; the doll is looked up again then.
    int id = data.characterId;
    engine::Ref<DecoreSceneController> self(this);
    // The button is used for every doll. Listeners left from an earlier opening would delete that
    // doll as well.
    buttonDeleteCharacterYes->onClick.RemoveAllListeners();
    buttonDeleteCharacterYes->onClick.AddListener([self, id] {
        GameManagerData* m = Manager();
        if (m) {
            if (DollDecoreData* doll = m->GetCharacterDataWithId(id)) m->RemoveCharacter(*doll);
        }
        if (self && self->itemList) self->itemList->RefreshCurrentPage();
        if (self && self->popupDeleteCharacter) self->popupDeleteCharacter->SetActive(false);
        if (m) m->SaveData();
    });
    popupDeleteCharacter->SetActive(true);
}

// Objects come in child order, from back to front. Destroyed ones are passed over because they can
// stay in the child list until the engine removes them.
std::vector<DecoreObject*> DecoreSceneController::PlacedObjects() const {
    std::vector<DecoreObject*> out;
    if (!decoreView) return out;
    for (int i = 0; i < decoreView->childCount(); ++i) {
        engine::GameObject* child = decoreView->GetChild(i);
        if (child->IsDestroying()) continue;
        if (auto* o = child->GetComponent<DecoreObject>()) out.push_back(o);
    }
    return out;
}

void DecoreSceneController::OnClearAll() {
    for (DecoreObject* o : PlacedObjects()) engine::Engine::Get().Destroy(o->gameObject());
    // Without this the items that have no object would return with the next save.
    unseenItems_.clear();
    SetChanged();
}

void DecoreSceneController::OnBackTapped() {
    AskBeforeLeaving(LeaveTo::Home);
}

void DecoreSceneController::OnDressUpTapped() {
    AskBeforeLeaving(LeaveTo::DressUp);
}

void DecoreSceneController::AskBeforeLeaving(LeaveTo where) {
    // The prompt's answer arrives later in OnLeaveAnswered, which needs to know where the user was
    // going.
    leaveTo_ = where;
    if (hasChangeData && popupSave) {
        popupSave->SetActive(true);
        return;
    }
    OnLeaveAnswered(false);
}

void DecoreSceneController::OnLeaveAnswered(bool save) {
    if (leaveTo_ == LeaveTo::DressUp) {
        LoadCharacterDecoreScreen(save);
    } else if (save) {
        SaveAndBack();
    } else {
        BackToHome();
    }
}

void DecoreSceneController::BackToHome() {
    openOnLoad() = false;
    if (GameManagerData* m = Manager()) {
        m->isBackgroundEdit = false;
        m->LoadToScene(GameScenes::HOME_SCENE, BACK_LOADING_SECONDS);
    }
}

void DecoreSceneController::SaveAndBack() {
    SaveData();
    BackToHome();
}

void DecoreSceneController::SaveData() {
    GameManagerData* m = Manager();
    if (!m) return;
    hasChangeData = false;
    UserData::hasNewImageData(true);
    m->SaveDataWithImageDecore();
    isNewPhoto = false;
    if (itemList && itemList->currentTab() == PhotoDecoreController::DOLL_TAB)
        itemList->RefreshCurrentPage();
}

void DecoreSceneController::OnGalleryTapped() {
    GameManagerData* m = Manager();
    // This prompt is separate from popupSave and leaves leaveTo_ untouched.
    if (hasChangeData && popupGallerySave) {
        popupGallerySave->SetActive(true);
        return;
    }
    if (m && m->mainPopupController)
        m->mainPopupController->ShowGallery(UserData::hasNewImageData());
}

void DecoreSceneController::OnCreateNewPhoto() {
    // Home is loaded with openOnLoad set, so the view comes up again and Open reads the -1 as a
    // new photo.
    UserData::selectedPhoto(-1);
    DecorAnalytics::Log("create_new_photo");
    openOnLoad() = true;
    if (GameManagerData* m = Manager())
        m->LoadToScene(GameScenes::HOME_SCENE, BACK_LOADING_SECONDS);
}

void DecoreSceneController::SaveBackgroundDecore() {
    GameManagerData* m = Manager();
    if (!m) return;
    m->SaveBackgroundDecoreData();
    hasChangeData = false;
    // Cleared after the save and before the load, so the view that comes up next edits the photo
    // again.
    m->isBackgroundEdit = false;
    openOnLoad() = true;
    m->LoadToScene(GameScenes::HOME_SCENE, BACK_LOADING_SECONDS);
    DecorAnalytics::Log("save_background");
}

// Takes the same way back as SaveBackgroundDecore but stores nothing.
void DecoreSceneController::CancelBackgroundDecore() {
    GameManagerData* m = Manager();
    if (!m) return;
    m->isBackgroundEdit = false;
    openOnLoad() = true;
    m->LoadToScene(GameScenes::HOME_SCENE, BACK_LOADING_SECONDS);
}

void DecoreSceneController::LoadCharacterDecoreScreen(bool saveData) {
    if (saveData) SaveData();
    // Back from dressing, home opens on the home screen.
    openOnLoad() = false;
    if (GameManagerData* m = Manager()) {
        m->isBackgroundEdit = false;
        m->LoadToScene(GameScenes::CHARACTER_SCENE, BACK_LOADING_SECONDS);
    }
}

namespace {

MainPopupBridge* Bridge() {
    GameManagerData* m = Manager();
    if (m && m->mainPopupController) return m->mainPopupController.get();
    return MainPopupBridge::Instance();
}

// The holder matters for hiding only. If it is null there is nothing to hide and the call does
// nothing.
void ShowOrHide(CachePopup* holder, bool isShow, const std::function<void()>& show) {
    if (isShow) {
        show();
    } else if (holder) {
        holder->OnHide();
    }
}

}  // namespace

void DecoreSceneController::DisplayPopupWardrobe(bool isShow) {
    MainPopupBridge* bridge = Bridge();
    if (!bridge) return;
    ShowOrHide(bridge->popupCacheWardrobe.get(), isShow,
               [bridge] { bridge->DisplayWardrobe(false); });
}

void DecoreSceneController::DisplayPopupStore(bool isShow) {
    MainPopupBridge* bridge = Bridge();
    if (!bridge) return;
    ShowOrHide(bridge->popupCacheStore.get(), isShow, [bridge] { bridge->ShowStore(); });
}

void DecoreSceneController::ShowPopupDailySigin() {
    if (MainPopupBridge* bridge = Bridge()) bridge->ShowDaily();
}

// Puts the chosen background slot into the photo: items and background are replaced, dolls stay.
void DecoreSceneController::ForceChangeBackgroundDecore() {
    GameManagerData* m = Manager();
    if (!m) return;
    std::vector<DecoreObject*> dolls;
    for (DecoreObject* o : PlacedObjects()) {
        if (o->isDoll()) {
            dolls.push_back(o);
        } else {
            engine::Engine::Get().Destroy(o->gameObject());
        }
    }
    // Collected before LoadDecoreFromData overwrites unseenItems_, then added back after it.
    std::vector<ImageDecoreItemData> unseenDolls;
    for (const auto& d : unseenItems_) {
        if (d.characterId != -1) unseenDolls.push_back(d);
    }
    const ImageDecoreData& slot = m->selectedBackground();
    LoadDecoreFromData(slot);
    unseenItems_.insert(unseenItems_.end(), unseenDolls.begin(), unseenDolls.end());
    // The slot's items were spawned last and would cover the dolls; moving the dolls in their old
    // order keeps their stacking.
    for (DecoreObject* doll : dolls) doll->gameObject()->SetAsLastSibling();
    ImageDecoreData& photo = m->selectedPhoto();
    photo.idBackground = slot.idBackground;
    // The colour is copied for the plain background alone, as the others are drawn white.
    if (slot.idBackground == 0) photo.bgColor = slot.bgColor;
    // A change of the photo like any other: Back now asks to save it.
    SetChanged();
}

void DecoreSceneController::OnBackgroundSlotsTapped() {
    if (backgroundPopup) backgroundPopup->Show();
}

void DecoreSceneController::OnPaintTapped() {
    // The stored flag keeps the dot off in later calls of Open.
    if (paintDot && paintDot->activeSelf()) {
        UserData::isOpenedPaint(true);
        paintDot->SetActive(false);
    }
}

void DecoreSceneController::ShowSavedNoti() {
    // The opposite notice is taken down first, so the two are not shown together.
    if (notiSaveFailed) notiSaveFailed->SetActive(false);
    DecoreUi::Flash(notiSaved.get());
}

void DecoreSceneController::ShowSaveFailedNoti() {
    if (notiSaved) notiSaved->SetActive(false);
    DecoreUi::Flash(notiSaveFailed.get());
}

void DecoreSceneController::RunUnlockVideo(const std::string& placement, const std::string& reward,
                                           std::function<void()> onReward) {
    DecorAds::ShowVideo(placement, reward, std::move(onReward));
}
