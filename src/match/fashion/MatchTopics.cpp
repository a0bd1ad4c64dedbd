/*
 * Gathers stored, remote and manager values into a TopicRules, then runs them through a fixed
 * chain of cases, the first that fits giving the result. Choose works on its own copy of the list,
 * which it may shorten or reorder, so the index it returns is valid only for the topics returned
 * beside it.
 */
#include "match/fashion/MatchTopics.h"

#include <algorithm>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "dolls/DollUtilities.h"
#include "log/Debug.h"
#include "runtime/Random.h"
#include "services/GameServiceController.h"

TopicRules MatchTopics::CurrentRules() {
    TopicRules rules;
    rules.tutorialIndex = UserData::currentTutorial();
    rules.totalStartedGames = UserData::totalStartedGames();
    if (GameServiceController* hub = GameServiceController::Instance();
        hub && hub->configController) {
        rules.listLevelEvents = hub->configController->randomEventConfig.listLevelEvents;
        rules.enableIndiaForRandom = hub->configController->enableIndiaForRandom;
    } else {
        rules.listLevelEvents = RandomEventConfigData{}.listLevelEvents;
    }
    if (GameManagerData* manager = GameManagerData::Instance())
        rules.isIndiaCountry = manager->isIndiaCountry;
    return rules;
}

MatchTopics::Choice MatchTopics::Choose(const std::vector<FashionEventModelData>& authored,
                                        const TopicRules& rules) {
    Choice choice{authored, -1};
    auto& topics = choice.topics;
    auto size = static_cast<int>(topics.size());
    auto inList = [&](int index) { return index >= 0 && index < size ? index : -1; };
    if (rules.tutorialIndex == 0) {
        choice.index = inList(rules.isIndiaCountry ? INDIA_TOPIC : FIRST_MATCH_TOPIC);
        if (choice.index < 0)
            engine::Debug::LogWarning(
                "The topic list has no first-match topic; the match has none.");
        return choice;
    }
    // The started count is one-based here: 3 started games read entry 2, while 0 and 1 both read
    // entry 0. A random or out-of-range entry falls through to the rules below.
    int n = std::max(0, rules.totalStartedGames - 1);
    if (n < static_cast<int>(rules.listLevelEvents.size())) {
        int entry = rules.listLevelEvents[static_cast<std::size_t>(n)];
        if (entry != static_cast<int>(LevelEventType::random) && inList(entry) >= 0) {
            choice.index = entry;
            return choice;
        }
    }
    // Comes after the listed entry because the erase moves later topics down by one, and listed
    // entries index the full list. A listed india topic is therefore played even when this rule
    // would drop it.
    if (!rules.enableIndiaForRandom && !rules.isIndiaCountry && size > INDIA_TOPIC)
        topics.erase(topics.begin() + INDIA_TOPIC);
    if (topics.empty()) {
        engine::Debug::LogWarning("The topic list is empty; the match has no topic.");
        return choice;
    }
    if (UserData::showChristmasFirstTime() && UserData::showChristmasFirstTimeCount() <= 0) {
        // Raising the count closes this branch for later matches.
        UserData::showChristmasFirstTimeCount(UserData::showChristmasFirstTimeCount() + 1);
        choice.index = 0;
        return choice;
    }
    DollUtilities::Shuffle(topics);
    choice.index = engine::Random::Range(0, static_cast<int>(topics.size()));
    return choice;
}
