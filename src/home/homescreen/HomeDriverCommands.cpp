/*
 * Lets a script look into the running game through three driver commands that answer in JSON: the
 * home screen, one fashion event and the spin wheel. Each handler fills the answer object and
 * returns an empty string on success; when its subject is missing it returns a message and leaves
 * the answer untouched. The handlers keep no state and look everything up again at each call. The
 * home and spin commands need their screen or popup to be open, while the event command can answer
 * without a live EventManager, only with less in it.
 */
#include "home/homescreen/HomeDriverCommands.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "core/UserData.h"
#include "home/homescreen/HomeController.h"
#include "match/events/EventController.h"
#include "match/events/EventLeaderboard.h"
#include "match/events/EventManager.h"
#include "rewards/spin/SpinPopup.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace {

// An unset reference counts as not showing, and an object that is on itself still reads false
// while a parent is off.
bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

}  // namespace

void HomeDriverCommands::Register(engine::Driver& driver) {
    using Json = engine::Driver::Json;
    driver.Register("home", [](const Json&, Json& answer) -> std::string {
        HomeController* home = HomeController::Instance();
        if (!home) return "the home screen is not open";
        answer["trophies"] = home->currentTrophy;
        answer["lockSpin"] = home->IsLockSpin();
        answer["lockDecor"] = home->IsLockDecor();
        answer["lockEvent"] = home->IsLockEvent();
        // The lock flags above are worked out from the trophy count, while these read the covers
        // on screen, so a script can tell when the two disagree.
        answer["lockCoverSpin"] = Active(home->goLockSpin);
        answer["lockCoverDecor"] = Active(home->goLockDecor);
        answer["lockCoverEvent"] = Active(home->goLockEvent);
        answer["eventButtons"] = Active(home->goEventButtons);
        answer["bar"] = home->segment.text;
        answer["fill"] = home->segment.fill;
        answer["city"] = home->currentCityIndex;
        answer["hint"] = home->goHint && home->goHint->gameObject()->activeInHierarchy();
        answer["taskDot"] = Active(home->goNotiTask);
        return "";
    });
    driver.Register("event", [](const Json& request, Json& answer) -> std::string {
        const std::string name = request.value("type", std::string("wedding"));
        // Stays -1 for an unknown name, which the check below turns away before the number is cast
        // to an event type.
        int type = -1;
        for (int i = 0; i < EventManager::EVENT_COUNT; ++i) {
            if (name == FashionEventTypeName(static_cast<FashionEventType>(i))) type = i;
        }
        if (type < 0) return "\"type\" must be wedding, halloween or christmas";
        const auto t = static_cast<FashionEventType>(type);
        answer["joined"] = EventController::GetFashionEventJoined(t);
        answer["score"] = EventController::GetFashionEventScore(t);
        answer["claimed"] = EventController::GetFashionEventClaimed(t);
        answer["ended"] = EventManager::IsEventEnded(t);
        answer["start"] = EventManager::GetStartTimeEvent(t);
        // "remaining" is left out of the answer when there is no manager or it has no entry for
        // this event, so a script must allow for a missing key.
        if (EventManager* events = EventManager::Instance()) {
            if (const EventConfigData* e = events->Get(t)) answer["remaining"] = e->textRemainTime;
        }
        FashionEventLeaderboardData board =
            EventLeaderboard::FromJson(EventController::GetFashionEventLeaderboardData(t));
        answer["entries"] = board.listUserInfo.size();
        // Without an entry of the player's own on the board, rank, reward and boardScore are
        // absent rather than zero.
        if (const UserLeaderboardInfo* mine = EventLeaderboard::Owned(board)) {
            answer["rank"] = mine->rank;
            answer["reward"] = mine->reward;
            answer["boardScore"] = mine->score;
        }
        return "";
    });
    driver.Register("spin", [](const Json&, Json& answer) -> std::string {
        SpinPopup* popup = nullptr;
        // The popup stays null both when no object has this name and when the object lacks a
        // SpinPopup.
        if (engine::GameObject* go =
                engine::UiAutomation::FindByName(engine::Engine::Get(), "PopupSpin"))
            popup = go->GetComponent<SpinPopup>();
        if (!popup) return "the spin popup is not open";
        answer["rotating"] = popup->wheel.rotate;
        answer["angle"] = popup->wheel.angle();
        answer["segment"] = popup->wheel.rewardId;
        answer["freeButton"] = Active(popup->buttonFreeSpin);
        answer["adButton"] = Active(popup->buttonAdSpin);
        answer["spinTicket"] = UserData::spinTicket();
        return "";
    });
}
