// DollSkinController: the dress-up screen of scene 1. It owns the doll being
// dressed (listItemIdSelected, drawn by characterImage), the record the look
// is saved into, the try-ons of locked items, the random look, the save
// prompts and the way back home. Reachable as the scene's single instance.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FashionEventConfig.h"
#include "core/SavedCollections.h"
#include "dolls/DollCatalogue.h"
#include "runtime/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class DollImage;
class MakeupTool;
class PaintCard;
class PopupUnlockItem;
class ScrollListItemBase;

class DollSkinController : public engine::SingleInstance<DollSkinController> {
public:
    static constexpr int MAX_FREE_RANDOM_COUNT = 3;
    static constexpr int MAX_LOCKED_SPRITES = 20;
    static constexpr const char* DEFAULT_MODEL_PATH = "Config/DefaultModelDecore";
    static constexpr const char* AVAILABLE_ITEMS_PATH = "Config/ListItemScriptable";
    static constexpr const char* TOPICS_PATH = "Config/FashionEventConfig";
    // The topic of a visit that was opened without a match (from home).
    static constexpr const char* DEFAULT_TOPIC = "Party";

    engine::Ref<DollImage> characterImage;
    // The current look, the renderer's own array.
    std::shared_ptr<std::vector<int>> listItemIdSelected = std::make_shared<std::vector<int>>();
    std::vector<int> selectedDefaultModel;
    std::shared_ptr<DefaultModelDecoreScriptable> defaultModel;
    DollDecoreData data;
    // The topic this visit dresses from (DressUpTopic), read when the scene is made.
    std::optional<FashionEventModelData> visitTopic;
    bool hasChangeData = false;
    int currentTrophy = 0;
    bool lockNecklace = false, lockCushion = false, lockEarring = false, lockHat = false;
    bool isTryData = false;
    std::int64_t currentTimestamp = 0;
    std::vector<int> listTryAdItems;
    std::vector<std::string> listLockedSprites;
    std::shared_ptr<ListItemScriptable> listAvailableItems;
    engine::Ref<MakeupTool> makeupTool;
    engine::Ref<engine::GameObject> makeupToolHolder;
    engine::Ref<engine::GameObject> scratchCardContainer;
    engine::Ref<PopupUnlockItem> popupUnlockItem;
    engine::Ref<engine::Button> buttonPreview;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::GameObject> objRandomAdImage;
    engine::Ref<engine::Text> txtRandomFreeCount;
    engine::Ref<engine::GameObject> objPopupSave;
    engine::Ref<engine::GameObject> objPopupFeatureSave;
    engine::Ref<engine::GameObject> objPopupSaveTryDoll;
    engine::Ref<engine::GameObject> objPopupHairColor;
    engine::Ref<engine::GameObject> objPopupReceiveItem;
    engine::Ref<engine::Image> imageIconPopupReceiveItem;
    engine::Ref<engine::GameObject> objPopupHairSwatches;  // the swatch popup of ColorPickerHair
    std::function<void()> actionShowPopupAfterSave;
    // The tab controller of this screen.
    engine::Ref<ScrollListItemBase> decoreController;
    // Slot layer moved to the front by the layer-order button, or -1.
    int frontLayerSlot = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene creation: trophies and tab locks, the catalogue, the timestamp.
    void CreateScene();
    void CheckLockTabs();
    // The catalogue path for a topic name and tutorial state.
    static std::string CataloguePath(const std::string& topicName, int tutorialState);
    // The doll of a new visit: model, default look, paint card surfaces.
    void LoadDoll();

    void ChangeDecoreItem(int decoreId, int itemId);
    void ClearSkinDecore();
    void OnRandomSkin();
    void ExecuteRandomSkin();
    void UpdateViewRandomFreeCount();
    void UpdateSkinWithData();
    void AddTryAdItem(int decoreIdTryItem);
    void RemoveTryAdItem(int decoreIdTryItem);
    void DisableAllTryAdItems();
    void AddLockedIcon(const std::string& sprite);
    std::string GetRandomLockedIcon() const;
    PaintCard* GetScratch(int type) const;
    void ShowPopupReceiveItem(const std::string& itemSprite);
    void OnLayerOrderTapped();

    // Saving and leaving.
    void SaveDecoreData(const std::string& name);
    void ApplyDataToCurrent();
    void SaveCurrentCharacter() { ApplyDataToCurrent(); }
    void ApplyTryData();
    void SaveCharacter();
    // Where visitTopic stands in the topic list, kept with a saved look; -1 without one.
    int VisitTopicIndex() const;
    void CreateNewDoll();
    void OnWardrobeTapped();
    void OnQuestTapped();
    void OnGalleryTapped();
    void OnFeatureShowAfterSave(bool saveData);
    void OnCancelOpenFeature();
    void OnBackToHomeTapped();
    void OnBackTapped();
    void LoadImageScene();
    void BackToHome();
    void BackToHomeWithoutAd();

    // The value a slot falls back to when emptied: the default model's for
    // the face slots that may not be empty, 0 for the dress, else -1.
    int EmptyValue(int slot) const;
    int Selected(int slot) const;
    // Whether the first match's tutorial runs on this screen now.
    static bool IsTutorialRunning();

private:
    void OpenFeature(std::function<void()> opener);
    void ShowSavePopup(engine::GameObject* popup, bool show);
    // The look the screen starts from: the tried doll, the saved doll being
    // edited, or none (a new doll on the model's default look).
    const DollDecoreData* ChosenLook();
    void ApplyFrontLayer();
};
