// DecoreSceneController: the photo-decoration view of the home scene. Over
// a background picture (or plain colour) the player places saved dolls and
// catalogue items, arranges them (DecoreObject) and saves the result as a
// photo, or, in background-edit mode, as one of the ten background slots.
// One instance; the decor popups, item cells and objects reach it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SavedCollections.h"
#include "decor/DecoreItemCellsScriptable.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Query.h"
#include "runtime/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DecoreObject;
class PhotoDecoreController;
class BackgroundDecorePopup;
class SharePopup;

class DecoreSceneController : public engine::SingleInstance<DecoreSceneController> {
public:
    static constexpr float normalBackgroundPixelPerUnit = 1.0f;
    static constexpr float defaultBackgroundPixelPerUnit = 1.25f;
    static constexpr float SPAWN_Y = 390.0f;
    static constexpr float BUBBLE_SCALE = 1.5f;
    static constexpr float BACK_LOADING_SECONDS = 1.0f;
    static constexpr float CARD_LOADING_SECONDS = 0.5f;
    // Placed objects shown at most; the rest of a bigger record is kept
    // unseen and written back with the next save.
    static constexpr int MAX_PLACED_OBJECTS = 300;
    // The catalogue that draws saved dolls in photos and thumbnails.
    static constexpr const char* DOLL_CATALOGUE = "ListSpriteTopics/DecoreConfigCasual";
    static const std::vector<std::string>& listDefaultBackgroundName();

    // The next load of the home scene opens the decor view (set by the
    // view's own reloads, cleared by Back).
    static bool& openOnLoad();
    // The view of the home scene now loaded, open or not (null elsewhere).
    static engine::Ref<DecoreSceneController>& Built();

    engine::Ref<engine::GameObject> decoreView;
    engine::Ref<engine::Image> backgroundImage;
    std::shared_ptr<DecoreItemConfigScriptable> imageDecoreConfig;
    std::shared_ptr<DecoreItemCellsScriptable> itemCells;
    int selectedBackgroundId = 0;
    bool hasChangeData = false;
    bool isNewPhoto = false;

    // Screen parts (the builder fills them in).
    engine::Ref<engine::GameObject> mainUI;
    std::vector<engine::Ref<engine::GameObject>> shownInEditMode;
    std::vector<engine::Ref<engine::GameObject>> hiddenInEditMode;
    engine::Ref<engine::GameObject> popupSave;
    engine::Ref<engine::GameObject> notiSaved;
    engine::Ref<engine::GameObject> notiSaveFailed;
    // The gallery save's outcome: written, or why not.
    engine::Ref<engine::GameObject> notiPhoto;
    engine::Ref<engine::Text> notiPhotoText;
    engine::Ref<engine::GameObject> paintDot;
    engine::Ref<engine::GameObject> popupWatchVideo;
    engine::Ref<engine::Button> buttonWatchVideoYes;
    engine::Ref<engine::GameObject> popupDeleteCharacter;
    engine::Ref<engine::Button> buttonDeleteCharacterYes;
    engine::Ref<engine::GameObject> popupGallerySave;
    engine::Ref<engine::GameObject> popupColorPicker;
    engine::Ref<BackgroundDecorePopup> backgroundPopup;
    engine::Ref<SharePopup> sharePopup;
    engine::Ref<PhotoDecoreController> itemList;

    // The colour panel's background mode: the colour panel answers here
    // (true: it opened, starting from the current colour) and calls
    // ChangeBackgroundColor with its choice. Unanswered, the view just shows
    // popupColorPicker.
    static engine::Query<bool(DecoreColor current)>& openColorPicker();

    void Awake() override;

    // Opening (when the home scene starts with the view, or from its button).
    void Open();
    // Shown on the screen (the home scene builds the view closed).
    bool IsOpen() const;
    void BackgroundEditSetupUI();
    void LoadDecoreFromData(const ImageDecoreData& data);

    void OnImageItemTapped(int decoreId, int itemId);
    DecoreObject* SpawnItem(int decoreId, int itemId, engine::Vec3 position, engine::Vec3 scale,
                            float rotation, const std::string& messageText, bool showControlPanel);
    DecoreObject* SpawnCharacter(const ImageDecoreItemData& itemData, engine::Vec3 localPosition,
                                 engine::Vec3 scale, float rotation,
                                 const DollDecoreData* characterImage, bool showControlPanel);
    // The saved-doll list's tap: a new doll at (0, 390), scale 1, panel shown.
    DecoreObject* OnCharacterTapped(const DollDecoreData& doll);
    void ChangeBackgroundColor(engine::Color color);
    void ShowPopupDeleteCharacter(const DollDecoreData& data);
    void OnClearAll();
    void OnBackTapped();
    void BackToHome();
    void SaveAndBack();
    void SaveDecoreData() { SaveData(); }
    void SaveData();
    void OnGalleryTapped();
    void OnCreateNewPhoto();
    void SaveBackgroundDecore();
    void CancelBackgroundDecore();
    // Saves the photo first when asked, then goes to the dress-up scene.
    void LoadCharacterDecoreScreen(bool saveData);
    // The dress-up button: with unsaved changes the save prompt asks first.
    void OnDressUpTapped();
    // The save prompt's answer, for the leave that asked it.
    void OnLeaveAnswered(bool save);
    // The game's popups over the view (through the game-wide popup bridge).
    void DisplayPopupWardrobe(bool isShow);
    void DisplayPopupStore(bool isShow);
    void ShowPopupDailySigin();
    void OnWardrobeTapped() { DisplayPopupWardrobe(true); }
    void OnStoreTapped() { DisplayPopupStore(true); }
    void ForceChangeBackgroundDecore();
    void OnBackgroundSlotsTapped();
    void OnPaintTapped();
    void ShowSavedNoti();
    void ShowSaveFailedNoti();
    void SetChanged() { hasChangeData = true; }

    static float GetBackgroundPixelPerUnit(const DecoreItemConfigScriptable* config, int id);
    static bool IsSpecialBackground(const std::string& picture);
    // Draws background id of the catalogue into image (stretched or tiled
    // at multiplier × its pixel-per-unit), in bgColor for background 0.
    static void DrawBackground(engine::Image& image, const DecoreItemConfigScriptable* config,
                               int id, const DecoreColor& bgColor, float tileMultiplier);

    // What a capture leaves out: the interface, the notices and every
    // object's panel.
    std::vector<engine::GameObject*> CaptureHiddenParts() const;
    // The placed objects, first drawn first (deleted ones left out).
    std::vector<DecoreObject*> PlacedObjects() const;
    // The record being edited: the selected photo, or the background slot.
    ImageDecoreData& EditedRecord();

    // Photos and sharing (the photo flow fills these in).
    void SavePhotoPreview();
    void OnSaveScreenshotTapped();
    void OnShareScreenshotTapped();
    void OnSaveToGallery();
    // True while a capture is scheduled or a share waits for the frame end.
    bool IsCapturePending() const { return capturePending_; }
    // The last gallery save's file, or "" (driver answers).
    std::string lastGalleryFile;
    std::string lastGalleryError;
    std::string lastSharedFile;

private:
    enum class LeaveTo { Home, DressUp };
    void AskBeforeLeaving(LeaveTo where);
    void ConnectCollections();
    void RunUnlockVideo(const std::string& placement, const std::string& reward,
                        std::function<void()> onReward);

    // Records of a big document beyond MAX_PLACED_OBJECTS, bottom-most last.
    std::vector<ImageDecoreItemData> unseenItems_;
    void StartScreenshot();
    void ShowPhotoNotice(const std::string& text, bool ok);

    std::function<void()> pendingCompletion_;
    int captureTicket_ = 0;
    bool capturePending_ = false;
    bool opened_ = false;
    LeaveTo leaveTo_ = LeaveTo::Home;

    friend class DecoreViewTestAccess;
};
