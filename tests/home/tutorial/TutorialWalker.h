// TutorialWalker: follows the first match's tutorial on the headless game as
// a player does: each panel's own button, or a tap on its target; the paint
// panel by painting the lips and letting go of the lipstick. Stops at the
// Submit panel, which is the caller's to tap.
#pragma once

#include "dolls/dressup/DollSkinController.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/tutorial/TutorialHolder.h"
#include "dolls/tutorial/TutorialManager.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "resources/PixelSurface.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"

namespace tutorialwalk {

// Returns how many panels were followed.
inline int WalkToSubmit(engine::Engine& engine) {
    int followed = 0;
    for (int guard = 0; guard < 40; ++guard) {
        engine.Advance(1.0f);  // the last wear effect is over
        TutorialManager* manager = TutorialManager::Instance();
        TutorialHolder* holder = manager ? manager->tutorialHolder.get() : nullptr;
        TutorialPanel* panel = holder ? holder->Panel(holder->ShowingIndex()) : nullptr;
        if (!panel) break;
        ++followed;
        if (panel->buttonNext) {
            engine::UiAutomation::Tap(*panel->buttonNext);
            continue;
        }
        std::vector<engine::RectTransform*> targets = panel->FindTargets();
        if (targets.empty()) break;
        engine::GameObject* target = targets.front()->gameObject();
        if (target->name() == "buttonSubmit") break;
        DollSkinController* skin = DollSkinController::Instance();
        if (target->name() == "makeupToolHolder" && skin) {
            if (PaintCard* card = skin->GetScratch(0); card && card->surface()) {
                for (float y = 0; y <= card->surface()->height(); y += 8)
                    card->WipeStroke({0.0f, y}, {static_cast<float>(card->surface()->width()), y});
            }
            target = skin->makeupTool->gameObject();
        }
        engine::UiAutomation::Tap(*target);
    }
    return followed;
}

}  // namespace tutorialwalk
