/*
 * Hands the game registry the builders, install step, driver commands and content checks of the
 * dolls. Register delegates the dress-up and tutorial parts to their own features and adds the
 * rest itself. It passes functions for the registry to call and builds no screen or popup on its
 * own.
 */
#include "dolls/DollsFeature.h"

#include "core/GameRegistry.h"
#include "dolls/DollPrefab.h"
#include "dolls/DollsContentCheck.h"
#include "dolls/PopupDriverCommand.h"
#include "dolls/dressup/DressUpFeature.h"
#include "dolls/gift/DollRewardPopup.h"
#include "dolls/gift/GiftRandomController.h"
#include "dolls/gift/GiftRandomSkin.h"
#include "dolls/models/ModelSelector.h"
#include "dolls/premium/WardrobeContentCheck.h"
#include "dolls/saved/DollNamePopup.h"
#include "dolls/saved/SavedDollsPopup.h"
#include "dolls/saved/TabScrollDoll.h"
#include "dolls/tutorial/TutorialFeature.h"
#include "dolls/wardrobe/WardrobePopup.h"

void DollsFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(DollPrefab::PATH, &DollPrefab::Build);
    DressUpFeature::Register(registry);
    TutorialFeature::Register(registry);
    // Wardrobe, saved dolls, model choice, premium dolls and the gift.
    registry.AddPopup(WardrobePopup::POPUP_FILE,
                      [](engine::GameObject* parent) { return WardrobePopup::Build(parent); });
    // The priority is spelled out here only because the flag after it has to be given too; the
    // wardrobe and saved dolls popups leave both at their defaults.
    registry.AddPopup(GiftRandomController::POPUP_FILE, &GiftRandomSkin::Build,
                      GameRegistry::Priority::Regular, false);
    registry.AddPopup("PopupDollReward", &DollRewardPopup::Build, GameRegistry::Priority::Regular,
                      false);
    // Passed as a function pointer, so the install is left to the registry and does not run at
    // this point.
    registry.AddInstallStep(&GiftRandomController::Install);
    registry.AddScene("Scenes/model_scene", &ModelSelector::BuildScene);
    registry.AddPopup(SavedDollsPopup::POPUP_FILE, &SavedDollsPopup::Build);
    registry.AddPrefab(TabScrollDoll::PREFAB, &TabScrollDoll::BuildPrefab);
    registry.AddPopup(DollNamePopup::POPUP_FILE, &DollNamePopup::Build,
                      GameRegistry::Priority::Regular, false);
    registry.AddDriverCommands(&PopupDriverCommand::Register);
    // The findings are appended to out, so problems already gathered by other checks stay in the
    // list.
    registry.AddContentCheck("premium dolls and wardrobe art",
                             [](std::vector<ContentProblem>& out) {
                                 std::vector<ContentProblem> found = WardrobeContentCheck::Run();
                                 out.insert(out.end(), found.begin(), found.end());
                             });
    registry.AddContentCheck("dolls", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = DollsContentCheck::Run();
        out.insert(out.end(), found.begin(), found.end());
    });
}
