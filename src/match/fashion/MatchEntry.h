// MatchEntry: the one way into a fashion match. The start popup, the topic
// selector, the fashion events and the task screen all end here: the topic
// and the opponent are stored in GameManagerData, the start flag is set (so
// the match's automatic first tab shows no ad), and the start animation
// plays and loads the dressing scene.
#pragma once

#include <string>

#include "core/DollConst.h"
#include "core/FashionEventConfig.h"

class MatchEntry {
public:
    static constexpr const char* TOPICS_PATH = "Config/FashionEventConfig";
    static constexpr const char* AVATARS_PATH = "Config/AvatarSpriteConfig";

    // A match on topic `topicIndex` of the authored list with a freshly drawn
    // opponent (avatar and name); its score adds to the fashion event
    // `fashionEventIndex` (a FashionEventType value) unless it is
    // FASHION_EVENT_NONE_INDEX. False, with a warning, when there is no such
    // topic; nothing starts then.
    static bool StartMatch(int topicIndex,
                           int fashionEventIndex = DollConst::FASHION_EVENT_NONE_INDEX);
    // A fashion event's match: wedding on topic 7, halloween on 1, christmas on 0.
    static bool StartEventMatch(FashionEventType type);
    // The task screen's match: a uniformly drawn topic.
    static bool StartRandomTopicMatch();
    // The topic a fashion event plays on.
    static int EventTopic(FashionEventType type);

    // The common last step of every entry: the start animation with the
    // topic's name and the opponent's; it loads scene 1.
    static void ShowStartLevelAnimation(const std::string& topicName,
                                        const std::string& enemyUsername);
    // Draws an opponent avatar into GameManagerData.
    static void DrawEnemyAvatar();
};
