// RatePopup: the five-star rating. OK stays inactive until a star is chosen;
// any rating opens the game's store page and marks the player as rated (the
// back key stops offering the rating). With the remote "show_rate" off it
// closes as it opens, unseen. Its native-ad panel follows "native_rate".
// The start-up canvas and the home screen each carry one ("Popups/RatePopup").
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class AnimationPopup;

class RatePopup : public engine::Component {
public:
    static constexpr const char* FILE_NAME = "RatePopup";
    static constexpr int STAR_COUNT = 5;
    // The store page of the game's own application identifier.
    static constexpr const char* APPLICATION_ID = "com.dollstudio.game";
    static constexpr const char* STORE_PAGE_PREFIX =
        "https://play.google.com/store/apps/details?id=";
    static constexpr const char* NATIVE_PLACEMENT = "native_rate";

    engine::Ref<engine::Button> buttonOk;                  // "ButtonRateYes"
    std::vector<engine::Ref<engine::Button>> listButtons;  // the stars, 1 to 5
    std::string sprtEnable = "UI/rate_star_on";
    std::string sprtDisable = "UI/rate_star_off";
    int ratedStar = 0;
    engine::Ref<engine::GameObject> nativeRate;  // the native-ad panel
    engine::Ref<AnimationPopup> animator;
    // The home screen's popup always reports position "2"; the start-up
    // one "2" in the character scene and "1" elsewhere.
    bool isHomePopup = false;

    static std::string StorePageUrl();
    // The prefab: frame, stars, OK and Later, the native-ad panel.
    static engine::GameObject* Build(engine::GameObject* parent);

    void OnEnable() override;
    void OnStarTapped(int index);
    void OnOkTapped();
    void OnCloseTapped();

private:
    void CloseAtOnce();
    std::string Position() const;
};
