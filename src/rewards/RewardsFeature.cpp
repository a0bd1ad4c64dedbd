/*
 * Enters the reward screens in the game's registry and ties them to the running game. Popups go in
 * as a name with a build function, while work that needs an engine goes in as install steps. One
 * of those steps listens for loaded scenes: the start scene leads to the game manager's signals
 * being connected, and the home scene gets its task and quest buttons. Those buttons in turn open
 * popups registered here, through MainPopupBridge.
 */
#include "rewards/RewardsFeature.h"

#include <functional>

#include "core/GameManagerData.h"
#include "core/GameRegistry.h"
#include "core/popups/CachePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/ItemButton.h"
#include "rewards/chest/ChestContentCheck.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chest/PopupChestPrefab.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "rewards/chestroom/PopupChestRoomPrefab.h"
#include "rewards/shop/MoreCoinPopup.h"
#include "rewards/shop/PopupShop.h"
#include "rewards/shop/StorePopup.h"
#include "rewards/signin/DailyReset.h"
#include "rewards/signin/DailyRewardPopup.h"
#include "rewards/spin/SpinPopup.h"
#include "rewards/tasks/DailyQuestPopup.h"
#include "rewards/tasks/PopupTask.h"
#include "rewards/tasks/PopupTaskPrefab.h"
#include "rewards/tasks/TaskCell.h"
#include "rewards/tasks/TaskDailyRefresh.h"
#include "rewards/trophyroad/PopupTrophyRoad.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Compared with a loaded scene's build index, so both must follow any change in the scene order.
constexpr int START_SCENE = 0;
constexpr int HOME_SCENE = 2;

// The home screen's task and quest buttons, in the top corner of whatever
// home screen is up (the placeholder has none of its own).
void AddHomeButtons(engine::Scene& scene) {
    engine::GameObject* canvas = scene.FindRoot("HomeScene");
    engine::GameObject* screen = canvas ? canvas->Find("HomeScreen") : nullptr;
    // The two buttons are added together, so finding buttonTask is enough to tell that this screen
    // already has both. A repeated call then does nothing. A scene without the expected HomeScene
    // root and HomeScreen child is left alone too.
    if (!screen || screen->Find("buttonTask")) return;
    // The holder hangs from the canvas rather than from the home screen, and stretches over it. It
    // is switched off before CachePopup is added, and nothing in this function switches it on.
    engine::RectTransform* holderRt = engine::RectTransform::Create("PopupTaskHolder", canvas);
    holderRt->Stretch();
    holderRt->gameObject()->SetActive(false);
    auto* holder = holderRt->gameObject()->AddComponent<CachePopup>();
    // Must be the same name that Register gives AddPopup, as that entry holds the popup's build
    // function.
    holder->popupFileName = PopupTask::PREFAB_NAME;
    // The button's callback runs long after this function and may outlive the holder. Through the
    // handle, a tap after the holder has gone does nothing.
    engine::Ref<CachePopup> holderRef(holder);
    struct Entry {
        const char* name;
        const char* sprite;
        const char* caption;
        float x;
        std::function<void()> open;
    };
    // The x values are 180 apart and the buttons 140 wide, which leaves a gap of 40. A further
    // button in the row would go at 470.
    for (const Entry& e : {Entry{"buttonTask", "UI/tasks", "Tasks", 110.0f,
                                 [holderRef] {
                                     if (holderRef) MainPopupBridge::Open(holderRef.get());
                                 }},
                           Entry{"buttonQuest", "UI/calendar", "Quests", 290.0f, [] {
                                     // The bridge is looked up at the tap, not when the button is
                                     // made, so it may appear later or be replaced; with no bridge
                                     // the tap does nothing.
                                     if (MainPopupBridge* bridge = MainPopupBridge::Instance())
                                         bridge->ShowQuest();
                                 }}}) {
        engine::Button* b =
            UiButton::Add(&engine::RectTransform::Of(*screen), e.name, "",
                          UiPlace::At({e.x, -200.0f}, {140.0f, 140.0f}).Anchor({0.0f, 1.0f}),
                          UiButton::Compact(e.sprite), e.open);
        // The button's own text is empty. The caption is a child object instead, so it moves and
        // hides with the button.
        UiLabel::On(UiRect::Create("Caption", b->gameObject(),
                                   UiPlace::At({0.0f, -95.0f}, {200.0f, 44.0f})),
                    e.caption, {.fontSize = 32, .bold = true});
    }
}

// Once the game manager of a launch exists: the daily reset at start-up,
// and unlocked items counted for the "unlockItem" task, both for as long
// as that manager lives.
void ConnectToManager() {
    GameManagerData* manager = GameManagerData::Instance();
    // Having no manager yet is normal at install time; the scene listener calls this again when
    // the start scene loads.
    if (!manager) return;
    manager->startUpHooks().checkTaskRefreshDaily.Connect(
        manager, [] { TaskDailyRefresh::CheckTaskRefreshDaily(); });
    // This signal is not reached through the manager, so the owner argument is what ties the
    // connection to the manager's lifetime.
    ItemButton::onItemUnlocked().Connect(
        manager, [] { TaskCell::IncreaseTaskCount(TaskType::unlockItem, 1); });
}

}  // namespace

// Nothing is built here: the popup and prefab builders are passed as function addresses for the
// registry to keep under their names. Whoever opens a popup must use the same constant, as
// AddHomeButtons does with PopupTask::PREFAB_NAME.
void RewardsFeature::Register(GameRegistry& registry) {
    // Sign-in and the daily reset.
    registry.AddInstallStep(&DailyReset::Install);
    registry.AddPopup(DailyRewardPopup::POPUP_FILE, &DailyRewardPopup::Build);
    // Shops.
    registry.AddPopup(StorePopup::POPUP_FILE, &StorePopup::Build);
    registry.AddPopup(MoreCoinPopup::POPUP_FILE, &MoreCoinPopup::Build);
    registry.AddPopup(PopupShop::POPUP_FILE, &PopupShop::Build);
    // The post-match chest and the chest room.
    registry.AddPopup(PopupChest::PREFAB_NAME, &PopupChestPrefab::Build);
    registry.AddPrefab(PopupChest::chest_preview_path, &PopupChestPrefab::BuildPreview);
    registry.AddPopup(PopupChestRoom::PREFAB_NAME, &PopupChestRoomPrefab::Build);
    registry.AddContentCheck("rewards: chest", GameRegistry::ContentRunFn(&ChestContentCheck::Run));
    // The hook is static and so shared by all chest rooms. It looks the controller up on each
    // call, because none need exist when Register runs, and gives an empty string when there is
    // none.
    PopupChestRoom::lockedItemIcon = [] {
        DollSkinController* skin = DollSkinController::Instance();
        return skin ? skin->GetRandomLockedIcon() : std::string();
    };

    // The daily tasks and quests.
    registry.AddPopup(PopupTask::PREFAB_NAME, &PopupTaskPrefab::Build);
    registry.AddPopup(MainPopupBridge::QUEST_POPUP, &DailyQuestPopup::Build);
    // Scenes belong to an engine, so the listener can only be added once an engine is there, which
    // is why this waits in an install step.
    registry.AddInstallStep([](engine::Engine& engine) {
        // The listener below hears only of scenes loaded from now on, so an existing manager has
        // to be connected at once.
        ConnectToManager();  // a manager already there (a test's)
        engine.scenes().sceneLoaded.push_back([](engine::Scene& scene) {
            if (scene.buildIndex() == START_SCENE) ConnectToManager();
            if (scene.buildIndex() == HOME_SCENE) AddHomeButtons(scene);
        });
    });

    // The daily spin and the trophy road.
    registry.AddPopup(MainPopupBridge::SPIN_POPUP, &SpinPopup::Build);
    registry.AddPopup(PopupTrophyRoad::NAME, &PopupTrophyRoad::Build);
}
