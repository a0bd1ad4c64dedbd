// StartUpCanvas: the canvas of the start-up scene, drawn above every scene:
// the loading screen with its progress bar, the coin reward notice, the
// received-item popup, the quit and rate popups and the banner backgrounds.
// The start-up scene builds it under GameManagerData's kept object and hands
// the parts to the manager.
#pragma once

#include "core/ui/kit/SortingLayers.h"

namespace engine {
class GameObject;
}

class GameManagerData;

class StartUpCanvas {
public:
    // Above the scenes' canvases and the game-wide popups.
    static constexpr int SORTING_ORDER = SortingLayers::START_UP;
    static constexpr float BANNER_HEIGHT = 170.0f;
    // The back-key popups, built from these prefabs when they are registered.
    static constexpr const char* QUIT_POPUP = "QuitPopup";
    static constexpr const char* RATE_POPUP = "RatePopup";

    static void Build(engine::GameObject* parent, GameManagerData& manager);

private:
    static void BuildLoadingPopup(engine::GameObject* canvas, GameManagerData& manager);
    static void BuildCoinRewardNotice(engine::GameObject* canvas, GameManagerData& manager);
    static void BuildReceiveItemPopup(engine::GameObject* canvas, GameManagerData& manager);
    static void BuildQuitPopup(engine::GameObject* canvas, GameManagerData& manager);
    static void BuildRatePopup(engine::GameObject* canvas, GameManagerData& manager);
    static void BuildBannerBackgrounds(engine::GameObject* canvas, GameManagerData& manager);
};
