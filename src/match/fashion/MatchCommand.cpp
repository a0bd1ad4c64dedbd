/*
 * Answers the driver's "match" command with a JSON snapshot of the match, read live from the
 * game's objects on each call and changing none of them. Every block of the answer depends on its
 * own object being found: the manager, the matchmaking popup, the match controller, the chest and
 * the chest room are looked up independently. A missing key therefore tells the caller that this
 * part is not there at the moment, and several blocks can appear together.
 */
#include "match/fashion/MatchCommand.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "core/GameManagerData.h"
#include "dolls/dressup/DollSkinController.h"
#include "match/fashion/DollDecoreController.h"
#include "match/fashion/PopupStart.h"
#include "rewards/chest/PopupChest.h"
#include "rewards/chestroom/PopupChestRoom.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

template <class T>
T* FindActive() {
    // Goes through the active scene's roots in the order the scene lists them and stops at the
    // first hit, so a second component of the same type goes unreported. Null means no root had
    // one.
    engine::Engine& engine = engine::Engine::Get();
    for (engine::GameObject* root : engine.scenes().GetActiveScene().GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>(false)) return found;
    return nullptr;
}

const char* StageName(DollDecoreController::Stage stage) {
    // The switch has no default, so a compiler that checks enum switches can point out a stage
    // added without a name.
    switch (stage) {
        case DollDecoreController::Stage::Dressing:
            return "dressing";
        case DollDecoreController::Stage::Judging:
            return "judging";
        case DollDecoreController::Stage::Result:
            return "result";
        case DollDecoreController::Stage::Chest:
            return "chest";
        case DollDecoreController::Stage::Done:
            return "done";
    }
    return "";
}

bool Shown(const engine::Ref<engine::Button>& b) {
    return b && b->gameObject()->activeInHierarchy();
}

}  // namespace

void MatchCommand::Register(engine::Driver& driver) {
    driver.Register(
        "match", [](const engine::Driver::Json&, engine::Driver::Json& answer) -> std::string {
            if (GameManagerData* manager = GameManagerData::Instance()) {
                answer["enemyName"] = manager->randomEnemyName;
                answer["topic"] =
                    manager->selectedFashionEvent ? manager->selectedFashionEvent->eventName : "";
                answer["eventIndex"] = manager->fashionEventIndexToSumScore;
            }
            if (auto* popup = FindActive<PopupStart>()) {
                answer["matchmaking"] = {{"done", popup->isSequenceDone},
                                         {"startShown", Shown(popup->buttonStart)},
                                         {"selectedTopic", popup->selectedTopic}};
            }
            // The skin controller holds its tab controller by a base type. On a plain dressing
            // screen that is not a DollDecoreController, the cast gives null and the "screen"
            // block is left out.
            DollSkinController* skin = DollSkinController::Instance();
            auto* match =
                skin ? dynamic_cast<DollDecoreController*>(skin->decoreController.get()) : nullptr;
            if (match) {
                engine::Driver::Json m{{"stage", StageName(match->stage)},
                                       {"dressUp", match->selectedDressUp}};
                // The numeric scores and the outcome are held back until judging is over, so their
                // absence means the result is not out yet. The two score texts below are reported
                // at every stage and show what the labels hold right then.
                if (match->stage != DollDecoreController::Stage::Dressing &&
                    match->stage != DollDecoreController::Stage::Judging) {
                    m["playerScore"] = match->scores.player;
                    m["enemyScore"] = match->scores.enemy;
                    m["isWin"] = match->scores.isWin();
                }
                m["playerScoreText"] = match->txtPoint ? match->txtPoint->text : "";
                m["enemyScoreText"] = match->txtPointEnemy ? match->txtPointEnemy->text : "";
                answer["screen"] = m;
            }
            if (auto* chest = FindActive<PopupChest>()) {
                answer["chest"] = {{"isWin", chest->isWin},
                                   {"diamondReward", chest->diamondReward},
                                   {"gotDiamond", chest->gotDiamond},
                                   {"gotTicket", chest->gotTicket},
                                   {"gotX2", chest->gotX2},
                                   {"x2Shown", Shown(chest->buttonGetX2)},
                                   {"closeShown", Shown(chest->buttonClose)}};
            }
            if (auto* room = FindActive<PopupChestRoom>()) {
                // Starting from an explicit array keeps "prizes" an empty list, not null, when the
                // room has no reward texts.
                auto prizes = engine::Driver::Json::array();
                // An unset text still adds an entry, so positions in "prizes" match those in
                // listTextRewards.
                for (std::size_t i = 0; i < room->listTextRewards.size(); ++i)
                    prizes.push_back(room->listTextRewards[i] ? room->listTextRewards[i]->text
                                                              : "");
                answer["chestRoom"] = {{"currentKey", room->currentKey}, {"prizes", prizes}};
            }
            return {};
        });
}
