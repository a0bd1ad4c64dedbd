// CoreContentCheck: the content core reads itself: the start-up settings,
// the topic list, the avatars, the opponent names, the interface kit's
// pictures and the sound table with every sound it names.
#pragma once

#include <vector>

#include "resources/ContentCheckRun.h"

class CoreContentCheck {
public:
    static constexpr const char* TOPICS = "Config/FashionEventConfig";
    static constexpr const char* AVATARS = "Config/AvatarSpriteConfig";
    static constexpr const char* UI_KIT = "UI/UiKit";
    static constexpr const char* SOUND_TABLE = "Audio/SoundTable";
    // The topic list holds the nine topics, one per LevelEventType.
    static constexpr std::size_t TOPIC_COUNT = 9;

    static std::vector<engine::ContentProblem> Run();
    static void Run(engine::ContentCheckRun& run);

    // An art folder's manifest, {"sprites": [...]} as the art generators
    // write it: not empty, and every picture it lists is there.
    static void CheckSpriteList(engine::ContentCheckRun& run, const char* resourcePath);
};
