// PopupStart: matchmaking on the home scene. It shows the player, searches
// for an opponent (ten avatar frames), shows the one found, picks the
// match's topic and spins the four-card topic wheel to it; then the Start
// button enters the match. The sequence runs once per popup object: hiding
// and showing the popup again does not restart it.
#pragma once

#include <memory>
#include <vector>

#include "core/AvatarSpriteConfig.h"
#include "core/FashionEventConfig.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Sequence.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AnimationPopup;
class TopicCard;

class PopupStart : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PopupStart";
    static constexpr float y_position_find_user_complete = -30.0f;
    static constexpr float animation_duration = 0.3f;
    static constexpr int SEARCH_FRAMES = 10;
    static constexpr float SEARCH_FRAME_SECONDS = 0.15f;
    static constexpr float SEARCH_END_WAIT = 0.05f;
    static constexpr float FOUND_WAIT = 0.6f;
    static constexpr float WHEEL_STEP_SECONDS = 0.2f;
    static constexpr int WHEEL_MAX = 12;
    static constexpr float WHEEL_END_WAIT = 1.0f;
    static constexpr int SOUND_TAP = 0;
    static constexpr int SOUND_STOP = 4;
    static constexpr int SOUND_SEARCH = 19;
    static constexpr int SOUND_FOUND = 20;

    engine::Ref<engine::Text> textMyName, textEnemyName, textTopicName;
    engine::Ref<engine::Image> imageMyAvatar, imageEnemyAvatar, imageMyAvatarBG, imageEnemyAvatarBG;
    engine::Ref<engine::RectTransform> findUser;
    engine::Ref<engine::GameObject> findTopic;
    engine::Ref<engine::Button> buttonStart;
    engine::Ref<AnimationPopup> popup;
    std::shared_ptr<const AvatarSpriteConfigScriptable> avatarConfig;
    std::shared_ptr<const FashionEventConfigScriptable> fashionEventConfig;
    std::vector<engine::Ref<TopicCard>> listTopicCards;

    // The topic list the wheel shows and the index chosen in it (-1: none).
    std::vector<FashionEventModelData> topics;
    int selectedTopic = -1;
    bool isSequenceDone = false;

    void Start() override;
    void RefreshView();
    void OnStartTapped();

    // The banner index card-by-card at wheel step `count` (pure, for tests).
    static int WheelTopicAt(int count, int selected, int listSize);

private:
    engine::Sequence RunSequence();
    void ChooseTopic();
    bool started_ = false;
};
