// MatchTopics: which topic a match started from the start popup gets. The
// first match ever is the party topic; later the n-th started match takes
// the remote list's entry n when it names a topic, else the random rule:
// the india topic is left out unless switched on, a christmas-first flag
// forces christmas once, otherwise a uniform pick from a shuffled copy.
#pragma once

#include <vector>

#include "core/FashionEventConfig.h"

struct TopicRules {
    int tutorialIndex = 0;      // "keynameCurrentTutorialIndex"
    int totalStartedGames = 0;  // "keyTotalStartedGames"
    std::vector<int> listLevelEvents;
    bool enableIndiaForRandom = false;
    bool isIndiaCountry = false;
};

class MatchTopics {
public:
    static constexpr int FIRST_MATCH_TOPIC = static_cast<int>(LevelEventType::party);
    static constexpr int INDIA_TOPIC = static_cast<int>(LevelEventType::india);

    struct Choice {
        std::vector<FashionEventModelData> topics;  // the copy the wheel shows, maybe shuffled
        int index = -1;                             // into topics; -1 when there is none
    };

    // The rules from the store, the remote values and the manager.
    static TopicRules CurrentRules();
    // Reads and may advance the christmas-first count in the store.
    static Choice Choose(const std::vector<FashionEventModelData>& authored,
                         const TopicRules& rules);
};
