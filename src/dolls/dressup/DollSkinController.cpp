/*
 * Builds and changes the look of one doll on the dress-up screen. The look is a vector holding one
 * item id per slot and is handed to the renderer, so an edit writes the slot and then asks
 * characterImage to redraw. Awake reads the trophies, topic and catalogue; Start then loads the
 * doll, fills the tabs and opens the tutorial, relying on what Awake stored. Later edits, clears
 * and random looks set hasChangeData, which decides whether leaving the screen asks to save first.
 */
#include "dolls/dressup/DollSkinController.h"

#include <algorithm>
#include <optional>

#include "core/DollConst.h"
#include "core/FashionEventConfig.h"
#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "device/DeviceClock.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollUtilities.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/dressup/DressUpTopic.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/ScrollListItemBase.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/tutorial/TutorialManager.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "services/AdManager.h"
#include "services/GameServiceController.h"
#include "storage/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

constexpr const char* FALLBACK_CATALOGUE = "ListSpriteTopics/DecoreConfigParty";

// The sprite a layer shows now, or "" when it shows nothing.
std::string LayerSprite(DollImage* doll, int slot) {
    // A slot outside the layer list counts as showing nothing, so callers need no range check of
    // their own.
    if (!doll || slot < 0 || slot >= static_cast<int>(doll->listDecoreObjects.size())) return {};
    engine::Image* layer = doll->listDecoreObjects[static_cast<std::size_t>(slot)].get();
    return layer ? layer->sprite : std::string();
}

// The first catalogue sprite of a slot, whatever the doll wears; empty when the doll, its
// catalogue or the slot's list is missing.
std::string FirstSprite(DollImage* doll, int slot) {
    if (!doll || !doll->decoreConfig) return {};
    const auto& lists = doll->decoreConfig->listDecoreSprites;
    if (slot < 0 || slot >= static_cast<int>(lists.size()) ||
        lists[static_cast<std::size_t>(slot)].sprites.empty())
        return {};
    return lists[static_cast<std::size_t>(slot)].sprites[0];
}

// Both ids must match, because an item id counts within its slot only: item 0 of one slot is not
// item 0 of another.
bool Contains(const std::vector<ItemInfo>& list, const ItemInfo& item) {
    return std::any_of(list.begin(), list.end(), [&](const ItemInfo& i) {
        return i.decoreId == item.decoreId && i.itemId == item.itemId;
    });
}

}  // namespace

bool DollSkinController::IsTutorialRunning() {
    return TutorialManager::Instance() != nullptr;
}

void DollSkinController::Awake() {
    // A component that does not get the instance builds no scene, so visits are not counted twice.
    if (!ClaimInstance(false)) return;
    CreateScene();
}

void DollSkinController::OnDestroy() {
    // The look is null from here on; Selected and ChangeDecoreItem test for that.
    if (Instance() == this) listItemIdSelected.reset();
}

// A lock opens at a trophy count: necklace at 1, cushion at 7, earring at 9, hat at 22. With 8
// trophies the necklace and cushion are open, the earring and hat still locked.
void DollSkinController::CheckLockTabs() {
    lockNecklace = currentTrophy <= 0;
    lockCushion = currentTrophy < 7;
    lockEarring = currentTrophy < 9;
    lockHat = currentTrophy < 22;
}

// Only state 1 picks a tutorial catalogue, and there the topic matters just for India Dream, which
// has its own. In other states the topic name is appended as it stands, so Party gives
// ListSpriteTopics/DecoreConfigParty.
std::string DollSkinController::CataloguePath(const std::string& topicName, int tutorialState) {
    if (tutorialState != 1) return "ListSpriteTopics/DecoreConfig" + topicName;
    return std::string("ListSpriteTopics/DecoreConfigTutorial") +
           (topicName == "India Dream" ? "_India" : "");
}

void DollSkinController::CreateScene() {
    // Stored first, because CheckLockTabs works from currentTrophy.
    currentTrophy = UserData::currentTrophy();
    CheckLockTabs();
    // Read while the scene is built: a match is known as pending only until then.
    visitTopic = DressUpTopic::ForVisit();
    const auto& topic = visitTopic;
    std::string path =
        CataloguePath(topic ? topic->eventName : DEFAULT_TOPIC, UserData::currentTutorial());
    auto catalogue = engine::Resources::Load<DollConfigScriptable>(path);
    // A topic without a catalogue dresses from the fallback one, and if that is missing too an
    // empty catalogue stands in, so the doll is not given a null one.
    if (!catalogue) catalogue = engine::Resources::Load<DollConfigScriptable>(FALLBACK_CATALOGUE);
    if (!catalogue) catalogue = std::make_shared<DollConfigScriptable>();
    if (characterImage) characterImage->decoreConfig = catalogue;
    currentTimestamp = engine::DeviceClock::Current().UnixSeconds();
    UserData::totalStartedGames(UserData::totalStartedGames() + 1);
}

void DollSkinController::Start() {
    // A missing key reads as 0, so the collapsible banner shows only when a 1 has been stored.
    if (engine::PlayerPrefs::GetInt("show_collapsible_banner_start_makeup_character_scene", 0) == 1)
        AdManager::Get().ShowBannerCollap();
    GameManagerData* manager = GameManagerData::Instance();
    isTryData = manager && manager->isTryingWardrobe;
    if (isTryData) hasChangeData = true;
    // Before the first tab is filled: a running tutorial hides the none cells.
    TutorialManager* tutorial = TutorialManager::Begin(*this);
    LoadDoll();
    const auto& topic = visitTopic;
    if (topic && !topic->eventBackgroundPaths.empty() && imageBackground) {
        // One of the topic's backgrounds is drawn at random; if it fails to load, the image keeps
        // the sprite it has.
        int pick = engine::Random::Range(0, static_cast<int>(topic->eventBackgroundPaths.size()));
        if (auto bg = engine::Resources::Load<SpriteScriptable>(
                topic->eventBackgroundPaths[static_cast<std::size_t>(pick)]))
            imageBackground->sprite = bg->sprite;
    }
    DressUpLog::Music(1);
    UpdateViewRandomFreeCount();
    if (decoreController) decoreController->Refresh();
    // Opened last, when the doll and the tabs are already filled.
    if (tutorial) tutorial->Open();
}

// Settles in turn the record a save will write, the body model and the starting look, then draws
// the doll and gives the paint cards their surfaces. isTryData must be set before this, since it
// decides between editing a saved doll and making a new one.
void DollSkinController::LoadDoll() {
    const DollDecoreData* chosen = ChosenLook();
    const bool editing = chosen && !isTryData;
    // Edit works on the saved record itself (its id, name and paint), so a
    // save updates it; a try-on is a new doll wearing the tried look.
    data = editing ? *chosen : DollDecoreData();
    if (!editing) {
        // The new id is one above the stored count: with a count of 4 the doll becomes character5.
        // The count itself is not raised here.
        data.characterId = UserData::currentCharacterIdCount() + 1;
        data.characterName = "character" + std::to_string(data.characterId);
    }
    // Even an untouched look counts as changed, so leaving straight away still brings up the save
    // prompt.
    hasChangeData = true;
    if (!defaultModel)
        defaultModel = engine::Resources::Load<DefaultModelDecoreScriptable>(DEFAULT_MODEL_PATH);
    const auto* looks = defaultModel ? &defaultModel->listDefaultModelDecore : nullptr;
    int model = UserData::selectedModel();
    const auto skinSlot = static_cast<std::size_t>(DollItemType::skin);
    // A chosen look keeps the body it was made on, when that model exists.
    if (chosen && skinSlot < chosen->listSelectedItemId.size()) {
        // The skin slot holds an index into the default looks. One outside that list leaves the
        // model selected in UserData in force.
        int worn = chosen->listSelectedItemId[skinSlot];
        if (looks && worn >= 0 && worn < static_cast<int>(looks->size())) model = worn;
    }
    if (looks && model >= 0 && model < static_cast<int>(looks->size())) {
        selectedDefaultModel = (*looks)[static_cast<std::size_t>(model)].listSelectedItems;
    } else {
        // A stored model with no default look: the built-in empty doll.
        selectedDefaultModel = DollImage::EmptyDoll();
    }
    // A default look with fewer slots is filled up with -1, so it can be copied and indexed like a
    // full one.
    if (selectedDefaultModel.size() < static_cast<std::size_t>(DollConst::CATEGORY_COUNT))
        selectedDefaultModel.resize(static_cast<std::size_t>(DollConst::CATEGORY_COUNT), -1);
    // A copy: dressing on screen must not reach the chosen record before a save.
    listItemIdSelected = std::make_shared<std::vector<int>>(chosen ? chosen->listSelectedItemId
                                                                   : selectedDefaultModel);
    // The skin write below indexes the vector directly, so a look saved with fewer slots is
    // lengthened first; the added slots are empty.
    if (listItemIdSelected->size() < static_cast<std::size_t>(DollConst::CATEGORY_COUNT))
        listItemIdSelected->resize(static_cast<std::size_t>(DollConst::CATEGORY_COUNT), -1);
    (*listItemIdSelected)[skinSlot] = model;
    UpdateSkinWithData();
    DollImage* doll = characterImage.get();
    struct CardSurface {
        int card;
        std::string sprite;
    };
    // Cards 1 and 2 take what the doll wears now in slots 4 and 3, so this has to follow the draw
    // above. Cards 0, 3 and 4 take the first catalogue sprite of slots 7, 5 and 6, whatever is
    // worn.
    for (const CardSurface& c :
         {CardSurface{1, LayerSprite(doll, 4)}, CardSurface{0, FirstSprite(doll, 7)},
          CardSurface{3, FirstSprite(doll, 5)}, CardSurface{2, LayerSprite(doll, 3)},
          CardSurface{4, FirstSprite(doll, 6)}}) {
        if (PaintCard* card = GetScratch(c.card)) card->SetSurface(c.sprite);
    }
}

// The result points at the manager's own record, so LoadDoll copies from it and does not keep it.
// For an edit the addresses are compared, not just the ids: a selected record that merely shares
// an id with a saved doll does not count.
const DollDecoreData* DollSkinController::ChosenLook() {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return nullptr;
    DollDecoreData& selected = manager->selectedCharacter();
    // A try-on (wardrobe or gift) wears the tried look.
    if (isTryData) return &selected;
    // Edit: the selection is one of the saved dolls, not a new record.
    if (manager->GetCharacterDataWithId(selected.characterId) == &selected) return &selected;
    return nullptr;
}

// A missing look or a slot outside it reads as empty, so a caller with no open tab may pass -1.
int DollSkinController::Selected(int slot) const {
    if (!listItemIdSelected || slot < 0 || slot >= static_cast<int>(listItemIdSelected->size()))
        return -1;
    return (*listItemIdSelected)[static_cast<std::size_t>(slot)];
}

// A face slot past the end of selectedDefaultModel has no default to return to and ends up at -1
// as well.
int DollSkinController::EmptyValue(int slot) const {
    if (DollUtilities::isNotAllowNone(slot)) return 0;
    if (DollUtilities::isFaceNotAllowNone(slot) &&
        slot < static_cast<int>(selectedDefaultModel.size()))
        return selectedDefaultModel[static_cast<std::size_t>(slot)];
    return -1;
}

void DollSkinController::UpdateSkinWithData() {
    if (characterImage) characterImage->UpdateSkinWithData(listItemIdSelected);
    // Repeated after a full draw, so the layer the player brought forward is in front when the
    // draw ends.
    ApplyFrontLayer();
}

void DollSkinController::ChangeDecoreItem(int decoreId, int itemId) {
    if (!listItemIdSelected || decoreId < 0 ||
        decoreId >= static_cast<int>(listItemIdSelected->size()))
        return;
    // Here -1 is a request to empty the slot, which for some slots means a default item instead of
    // nothing.
    if (itemId == -1) itemId = EmptyValue(decoreId);
    (*listItemIdSelected)[static_cast<std::size_t>(decoreId)] = itemId;
    hasChangeData = true;
    if (characterImage) characterImage->ChangeSpriteItem(listItemIdSelected, decoreId, true);
}

void DollSkinController::ClearSkinDecore() {
    if (!listItemIdSelected) return;
    // Read before the fill below wipes it.
    int model = Selected(static_cast<int>(DollItemType::skin));
    std::fill(listItemIdSelected->begin(), listItemIdSelected->end(), -1);
    (*listItemIdSelected)[static_cast<std::size_t>(DollItemType::dress)] = 0;
    // The body is the chosen model, not an item: clearing keeps it.
    (*listItemIdSelected)[static_cast<std::size_t>(DollItemType::skin)] = model;
    UpdateSkinWithData();
    // A save writes data, so the old paint and icon are dropped here; otherwise they would go
    // along with the bare doll.
    data.paintImagePath.clear();
    data.iconImageName.clear();
    hasChangeData = true;
    if (decoreController) decoreController->RefreshCurrentPage();
    DressUpLog::Event("reset_character_decore");
}

void DollSkinController::UpdateViewRandomFreeCount() {
    int count = UserData::randomFreeCount();
    if (txtRandomFreeCount) {
        txtRandomFreeCount->text = std::to_string(count);
        txtRandomFreeCount->gameObject()->SetActive(count > 0);
    }
    // The count and the ad mark are opposites: at 2 the label reads 2 and the mark is hidden, at 0
    // the label is hidden and the mark shows.
    if (objRandomAdImage) objRandomAdImage->SetActive(count <= 0);
}

// A free draw is used up first and changes the look at once. With none left, a rewarded video
// refills the count but draws nothing, so the player taps again to use it.
void DollSkinController::OnRandomSkin() {
    int count = UserData::randomFreeCount();
    if (count > 0) {
        UserData::randomFreeCount(count - 1);
        ExecuteRandomSkin();
        UpdateViewRandomFreeCount();
        return;
    }
    GameServiceController* hub = GameServiceController::Instance();
    if (!hub || !hub->adsController) return;
    // The video may outlast this screen. The refill is stored either way; only the label needs the
    // controller to be alive.
    engine::Ref<DollSkinController> self(this);
    hub->adsController->ShowVideo("character_random", "random", [self] {
        UserData::randomFreeCount(MAX_FREE_RANDOM_COUNT);
        if (self) self->UpdateViewRandomFreeCount();
    });
}

void DollSkinController::ExecuteRandomSkin() {
    // The base look by slot: 0 wears item 0 and -1 leaves the slot empty. It stands wherever the
    // draw below picks nothing.
    std::vector<int> look = {0, 0, -1, 0, 0, 0, -1, 0, -1, 0, -1, -1, -1, -1, -1, -1, -1};
    // The chosen model stays: the random look dresses it, it does not swap it.
    int model = Selected(static_cast<int>(DollItemType::skin));
    look[static_cast<std::size_t>(DollItemType::skin)] = model;
    GameManagerData* manager = GameManagerData::Instance();
    std::vector<ListDecoreItemsInfor> fallback;
    // This is a reference: with a manager, the resize and the merge below change the player's own
    // unlocked lists; without one they go to a list thrown away on return.
    std::vector<ListDecoreItemsInfor>& unlocked =
        manager ? manager->userItemManager().listUnlockedItems : fallback;
    if (unlocked.size() < static_cast<std::size_t>(DollConst::CATEGORY_COUNT))
        unlocked.resize(static_cast<std::size_t>(DollConst::CATEGORY_COUNT));
    if (!listAvailableItems)
        listAvailableItems = engine::Resources::Load<ListItemScriptable>(AVAILABLE_ITEMS_PATH);
    // The first item of the available list serves as the sign that the merge was done: once slot 0
    // holds it, the whole merge is skipped.
    if (listAvailableItems && !listAvailableItems->listItemsInfo.empty() &&
        !listAvailableItems->listItemsInfo[0].listItemsInfo.empty() &&
        !Contains(unlocked[0].listItemsInfo,
                  listAvailableItems->listItemsInfo[0].listItemsInfo[0])) {
        const auto& available = listAvailableItems->listItemsInfo;
        for (std::size_t s = 0; s < available.size() && s < unlocked.size(); ++s) {
            for (const ItemInfo& item : available[s].listItemsInfo) {
                // A second copy of an item would raise its chance in the draw.
                if (!Contains(unlocked[s].listItemsInfo, item))
                    unlocked[s].listItemsInfo.push_back(item);
            }
        }
    }
    for (int slot = 0; slot < DOLL_SLOT_COUNT; ++slot) {
        if (slot == static_cast<int>(DollItemType::skin)) continue;
        const auto& candidates = unlocked[static_cast<std::size_t>(slot)].listItemsInfo;
        int n = static_cast<int>(candidates.size());
        // No candidates: nothing to draw from, the slot keeps its base value.
        if (n == 0) continue;
        // The range is twice the number of candidates, so about half the draws pick nothing. With
        // 4 candidates, a draw of 2 wears the third one and a draw of 6 keeps the base value.
        int k = engine::Random::Range(0, 2 * n);
        if (k < n)
            look[static_cast<std::size_t>(slot)] = candidates[static_cast<std::size_t>(k)].itemId;
    }
    int tab = decoreController ? decoreController->lastDecoreIndex : -1;
    // Noted before the look is replaced, so that the page is refreshed only if the open tab's slot
    // has changed.
    int before = Selected(tab);
    look.resize(static_cast<std::size_t>(DollConst::CATEGORY_COUNT), -1);
    // This is a new vector, not a change to the old one, so the renderer must be given it again,
    // which UpdateSkinWithData does.
    listItemIdSelected = std::make_shared<std::vector<int>>(look);
    UpdateSkinWithData();
    if (decoreController && Selected(tab) != before) decoreController->RefreshCurrentPage();
    hasChangeData = true;
    DressUpLog::Event("random_skin");
}

// A slot is listed once however many locked items are tried in it, so a single RemoveTryAdItem
// releases it. Preview stays off while a slot is listed.
void DollSkinController::AddTryAdItem(int slot) {
    if (std::find(listTryAdItems.begin(), listTryAdItems.end(), slot) == listTryAdItems.end())
        listTryAdItems.push_back(slot);
    if (buttonPreview) buttonPreview->SetInteractable(listTryAdItems.empty());
}

void DollSkinController::RemoveTryAdItem(int slot) {
    std::erase(listTryAdItems, slot);
    if (buttonPreview) buttonPreview->SetInteractable(listTryAdItems.empty());
}

void DollSkinController::DisableAllTryAdItems() {
    std::vector<int> slots;
    // The list is emptied before the slots are changed, so the loop runs over a copy that nothing
    // called from it can alter.
    slots.swap(listTryAdItems);
    for (int slot : slots) ChangeDecoreItem(slot, -1);
    if (buttonPreview) buttonPreview->SetInteractable(true);
}

// The first 20 sprites are kept and later ones dropped. A sprite added twice is held twice and so
// is picked more often.
void DollSkinController::AddLockedIcon(const std::string& sprite) {
    if (listLockedSprites.size() >= static_cast<std::size_t>(MAX_LOCKED_SPRITES)) return;
    listLockedSprites.push_back(sprite);
}

std::string DollSkinController::GetRandomLockedIcon() const {
    if (listLockedSprites.empty()) return {};
    return listLockedSprites[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(listLockedSprites.size())))];
}

// The type is the card's position among the container's children, so their order in the scene
// matters. Null means the container, the child or its PaintCard is missing.
PaintCard* DollSkinController::GetScratch(int type) const {
    engine::GameObject* container = scratchCardContainer.get();
    engine::GameObject* child = container ? container->GetChild(type) : nullptr;
    return child ? child->GetComponent<PaintCard>() : nullptr;
}

void DollSkinController::ShowPopupReceiveItem(const std::string& itemSprite) {
    if (imageIconPopupReceiveItem) imageIconPopupReceiveItem->sprite = itemSprite;
    if (objPopupReceiveItem) {
        // Off and then on, so a popup still open from an earlier item is activated afresh.
        objPopupReceiveItem->SetActive(false);
        objPopupReceiveItem->SetActive(true);
    }
}

// The open tab's index serves as the slot, except on the others tab, where the marked cell's
// decoreId names it.
void DollSkinController::OnLayerOrderTapped() {
    int slot = decoreController ? decoreController->lastDecoreIndex : -1;
    if (slot == DollConst::INDEX_TAB_OTHERS && decoreController->decorePage &&
        decoreController->decorePage->lastButton)
        slot = decoreController->decorePage->lastButton->decoreId;
    if (slot < 0) return;
    frontLayerSlot = slot;
    ApplyFrontLayer();
    DressUpLog::Sound(0);
}

// Later siblings are drawn over earlier ones, so the last place is the front. With -1, or a slot
// that has no layer, the order stays as it is.
void DollSkinController::ApplyFrontLayer() {
    if (!characterImage || frontLayerSlot < 0 ||
        frontLayerSlot >= static_cast<int>(characterImage->listDecoreObjects.size()))
        return;
    if (engine::Image* layer =
            characterImage->listDecoreObjects[static_cast<std::size_t>(frontLayerSlot)].get())
        layer->gameObject()->SetAsLastSibling();
}
