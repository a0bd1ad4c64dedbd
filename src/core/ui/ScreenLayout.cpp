#include "core/ui/ScreenLayout.h"

#include "core/GameManagerData.h"
#include "ui/UiScreen.h"

bool ScreenLayout::isBannerBottom() {
    GameManagerData* manager = GameManagerData::Instance();
    return manager && manager->isBannerBottom;
}

bool ScreenLayout::HasNotch() {
    const engine::UiScreen& screen = engine::UiScreen::Get();
    // Half a pixel of slack: a full-height safe area may come back rounded.
    return screen.safeArea().h < screen.screenSize().y - 0.5f;
}
