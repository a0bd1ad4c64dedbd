/*
 * Checks that the dress-up pictures exist, from two sides. First the manifest written with the art
 * is checked as a sprite list, then the paths that the screen's code builds or names are looked up
 * one by one. Both steps report into the same ContentCheckRun, so a caller can share one run
 * between checks or use the overload that makes its own and hands back the problems.
 */
#include "dolls/dressup/DressUpContentCheck.h"

#include <string>

#include "core/CoreContentCheck.h"
#include "dolls/DollItemType.h"
#include "dolls/dressup/DressUpArt.h"
#include "dolls/makeup/MakeupToolType.h"

// CELL_NONE needs no entry in the list below, as it is the same path as CELL_FRAME. Pictures from
// outside the UI/DressUp folder, such as "UI/button_primary", are not looked up here.
void DressUpContentCheck::Run(engine::ContentCheckRun& run) {
    CoreContentCheck::CheckSpriteList(run, MANIFEST);
    // What the screen asks for by name must be there too.
    std::vector<std::string> named = {DressUpArt::TAB_BAR,
                                      DressUpArt::TAB_FRAME,
                                      DressUpArt::TAB_SELECTED,
                                      DressUpArt::TAB_LOCK,
                                      DressUpArt::GRID_PANEL,
                                      DressUpArt::CELL_FRAME,
                                      DressUpArt::CELL_NONE_ICON,
                                      DressUpArt::CELL_SELECTED,
                                      DressUpArt::CELL_CHECK,
                                      DressUpArt::CELL_LOCK,
                                      DressUpArt::CELL_NEW,
                                      DressUpArt::CELL_TIMER,
                                      DressUpArt::COUNTER,
                                      DressUpArt::BUTTON_RANDOM,
                                      DressUpArt::BUTTON_CLEAR,
                                      DressUpArt::BUTTON_LAYER,
                                      DressUpArt::BUTTON_HAIR_COLOR,
                                      DressUpArt::BUTTON_PREVIEW,
                                      DressUpArt::HINT_HAND,
                                      DressUpArt::HINT_BORDER,
                                      DressUpArt::UNLOCK_ART,
                                      DressUpArt::SAVE_ART,
                                      DressUpArt::SWATCH,
                                      DressUpArt::RGB_PANEL,
                                      DressUpArt::RECEIVED};
    // Tab icons and tool pictures have computed names, so they are made with the functions the
    // screen itself calls. A new slot or tool is then covered as soon as its count grows.
    for (int slot = 0; slot < DOLL_SLOT_COUNT; ++slot) named.push_back(DressUpArt::TabIcon(slot));
    for (int tool = 0; tool < MAKEUP_TOOL_COUNT; ++tool)
        named.push_back(DressUpArt::ToolSprite(tool));
    // The header's path goes along as the place that asks for the picture, so a problem points to
    // where the name is written.
    for (const std::string& sprite : named)
        run.Sprite(sprite, "src/dolls/dressup/DressUpArt.h", sprite);
}

// Starts from a fresh run, so the result holds this check's problems and no others.
std::vector<ContentProblem> DressUpContentCheck::Run() {
    engine::ContentCheckRun run;
    Run(run);
    return run.problems();
}
