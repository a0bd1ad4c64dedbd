// Match topics and timed events: the topic list (one entry per
// LevelEventType, in that order), and the kinds of timed fashion event.
#pragma once

#include <string>
#include <vector>

enum class LevelEventType : int {
    random = -1,
    christmas = 0,
    halloween = 1,
    traditional = 2,
    party = 3,
    school = 4,
    casual = 5,
    bikini = 6,
    wedding = 7,
    india = 8,
};

enum class FashionEventType : int { wedding = 0, halloween = 1, christmas = 2 };

struct FashionEventModelData {
    std::string eventName;          // shown as the topic; names the topic's catalogue
    std::string eventBannerSprite;  // the topic card picture
    std::vector<std::string>
        eventBackgroundPaths;  // SpriteScriptable assets for the dressing scene

    template <class V>
    void Fields(V& v) {
        v("eventName", eventName);
        v("eventBannerSprite", eventBannerSprite);
        v("eventBackgroundPaths", eventBackgroundPaths);
    }
};

struct FashionEventConfigScriptable {
    std::vector<FashionEventModelData> listFashionEvents;

    template <class V>
    void Fields(V& v) {
        v("listFashionEvents", listFashionEvents);
    }
};
