// WatchVideoPopup: offers a rewarded video ("Popups/WatchVideoPopup"); yes
// asks for one at "popup_video" and runs the opener's reward action only
// when the video's reward is granted.
#pragma once

#include <functional>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class AnimationPopup;

class WatchVideoPopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "WatchVideoPopup";
    static constexpr const char* PLACEMENT = "popup_video";
    static constexpr const char* REWARD_TYPE = "video_reward";

    std::function<void()> adRewardAction;  // set by the opener
    engine::Ref<AnimationPopup> animator;

    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void OnYesTapped();
};
