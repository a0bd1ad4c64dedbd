/*
 * Checks the sprites on the manifest, then the four that the panel and blur code name as
 * constants, so those are checked even if the manifest omits them.
 */
#include "dolls/tutorial/TutorialContentCheck.h"

#include "core/CoreContentCheck.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialPanel.h"

void TutorialContentCheck::Run(engine::ContentCheckRun& run) {
    CoreContentCheck::CheckSpriteList(run, MANIFEST);
    for (const char* sprite : {TutorialPanel::HAND_SPRITE, TutorialPanel::ARROW_SPRITE,
                               TutorialPanel::BUBBLE_SPRITE, TutorialBlur::FRAME_SPRITE})
        run.Sprite(sprite, "src/dolls/tutorial/TutorialPanel.h", sprite);
}
