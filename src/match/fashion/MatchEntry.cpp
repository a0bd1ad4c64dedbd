/*
 * Prepares a match and hands over to the start animation. Event and random entries both reduce to
 * a topic index and go through StartMatch, which checks the index, fills GameManagerData and then
 * calls ShowStartLevelAnimation. That last step also raises the MatchScreen::pending flag, which
 * MatchScreen::Attach needs to find set before it builds anything.
 */
#include "match/fashion/MatchEntry.h"

#include "core/AvatarSpriteConfig.h"
#include "core/GameManagerData.h"
#include "log/Debug.h"
#include "match/fashion/MatchScreen.h"
#include "match/fashion/StartLevelAnimation.h"
#include "resources/Resources.h"
#include "runtime/Random.h"

namespace {

std::shared_ptr<FashionEventConfigScriptable> Topics() {
    return engine::Resources::Load<FashionEventConfigScriptable>(MatchEntry::TOPICS_PATH);
}

}  // namespace

// The LevelEventType values serve as positions in the topic list, so the list's order has to agree
// with that enum. An unknown type gives -1, which StartMatch refuses.
int MatchEntry::EventTopic(FashionEventType type) {
    switch (type) {
        case FashionEventType::wedding:
            return static_cast<int>(LevelEventType::wedding);
        case FashionEventType::halloween:
            return static_cast<int>(LevelEventType::halloween);
        case FashionEventType::christmas:
            return static_cast<int>(LevelEventType::christmas);
    }
    return -1;
}

void MatchEntry::DrawEnemyAvatar() {
    GameManagerData* manager = GameManagerData::Instance();
    auto avatars = engine::Resources::Load<AvatarSpriteConfigScriptable>(AVATARS_PATH);
    if (!manager || !avatars) return;
    // Icon and background are drawn separately, so any pairing can come up. An empty list yields
    // an empty string.
    auto pick = [](const std::vector<std::string>& list) {
        return list.empty() ? std::string()
                            : list[static_cast<std::size_t>(
                                  engine::Random::Range(0, static_cast<int>(list.size())))];
    };
    manager->enemyAvatar_icon = pick(avatars->avatarIcons);
    manager->enemyAvatar_background = pick(avatars->avatarBackgrounds);
}

bool MatchEntry::StartMatch(int topicIndex, int fashionEventIndex) {
    auto topics = Topics();
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return false;
    // All checks come before the first write, so a refused start leaves the previous topic and
    // opponent in place.
    if (!topics || topicIndex < 0 ||
        topicIndex >= static_cast<int>(topics->listFashionEvents.size())) {
        engine::Debug::LogWarning("Match: no topic " + std::to_string(topicIndex) +
                                  " in the topic list; no match starts.");
        return false;
    }
    manager->selectedFashionEvent = topics->listFashionEvents[static_cast<std::size_t>(topicIndex)];
    DrawEnemyAvatar();
    manager->SetRandomEnemyName();
    manager->fashionEventIndexToSumScore = fashionEventIndex;
    manager->isStartTapped = true;
    // The name is read back from the manager, so SetRandomEnemyName has to run before this call.
    ShowStartLevelAnimation(manager->selectedFashionEvent->eventName, manager->randomEnemyName);
    return true;
}

bool MatchEntry::StartEventMatch(FashionEventType type) {
    return StartMatch(EventTopic(type), static_cast<int>(type));
}

bool MatchEntry::StartRandomTopicMatch() {
    auto topics = Topics();
    // A list that fails to load and an empty one both count as 0, which keeps Range from being
    // asked for a topic out of nothing.
    int count = topics ? static_cast<int>(topics->listFashionEvents.size()) : 0;
    if (count == 0) {
        engine::Debug::LogWarning("Match: the topic list is empty; no match starts.");
        return false;
    }
    return StartMatch(engine::Random::Range(0, count));
}

void MatchEntry::ShowStartLevelAnimation(const std::string& topicName,
                                         const std::string& enemyUsername) {
    // Raised before the animation starts, because the animation loads the scene in which Attach
    // reads the flag.
    MatchScreen::pending() = true;
    StartLevelAnimation::Get().ShowStartLevelAnimation(topicName, enemyUsername);
}
