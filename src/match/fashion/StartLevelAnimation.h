// StartLevelAnimation: the curtain between matchmaking and the dressing
// scene. It shows both players and the topic over a keyframed sprite
// animation ("start"), loads scene 1 under it at 2.4 s, then plays "end" and
// hides. It is kept across scenes, so the scene change does not cut it off.
#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"
#include "runtime/Singleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class SpriteAnimationPlayer;

class StartLevelAnimation : public engine::SingleInstance<StartLevelAnimation> {
public:
    static constexpr const char* ANIMATION_PATH = "Match/StartLevelAnimation";
    static constexpr const char* ROOT_NAME = "StartLevelAnimation";
    static constexpr float SHOW_DELAY = 0.1f;
    static constexpr float STARS_AT = 0.4f;
    static constexpr float TEXTS_AT = 1.2f;
    static constexpr float LOAD_AT = 2.4f;
    static constexpr int SOUND_START = 5;
    static constexpr int CHARACTER_SCENE = 1;

    engine::Ref<SpriteAnimationPlayer> skeleton;
    engine::Ref<engine::GameObject> view;  // everything shown while it plays
    engine::Ref<engine::Text> textTopic, textMyUsername, textEnemyUsername;
    engine::Ref<engine::Image> imageMyAvatar, imageMyAvatarBG, imageEnemyAvatar, imageEnemyAvatarBG;
    engine::Ref<engine::GameObject> starEffect;

    // The kept instance, built on first use.
    static StartLevelAnimation& Get();

    void Awake() override;
    void ShowStartLevelAnimation(const std::string& topicName, const std::string& enemyUsername);
    bool isPlaying() const { return playing_; }

private:
    void OnEndCompleted();
    bool playing_ = false;
    int run_ = 0;
};
