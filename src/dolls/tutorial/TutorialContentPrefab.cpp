/*
 * Builds the guide contents shown outside the match panels: a root with its own canvas, holding a
 * spotlight and a single card. The two public builders differ only in the step they fill in, and
 * Content does the rest. The root's TutorialContainer links the parts, as the OK button finds it
 * from the card and destroys the whole content through it.
 */
#include "dolls/tutorial/TutorialContentPrefab.h"

#include <string>

#include "core/ui/kit/SortingLayers.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialContainer.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "dolls/tutorial/TutorialPanelBuilder.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace {

engine::GameObject* Content(engine::GameObject* parent, const std::string& name,
                            TutorialPanelBuilder::Step step) {
    engine::RectTransform* root = UiRect::Create(name, parent, UiPlace::Fill());
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = SortingLayers::TUTORIAL;
    root->gameObject()->AddComponent<TutorialContainer>();
    TutorialBlur* blur = TutorialBlur::Build(root->gameObject());
    // Set before the step is handed to Add. The search goes up from the card, so the container
    // must sit on one of its ancestors; destroying the card alone would leave the dark sheets
    // catching taps.
    step.onNext = [](TutorialPanel& panel) {
        if (auto* content = panel.gameObject()->GetComponentInParent<TutorialContainer>())
            content->ForceDestroy();
    };
    TutorialPanelBuilder::Add(root->gameObject(), "TutorialGuide", step, blur)
        ->gameObject()
        ->SetActive(true);
    return root->gameObject();
}

}  // namespace

engine::GameObject* TutorialContentPrefab::BuildPaint(engine::GameObject* parent) {
    TutorialPanelBuilder::Step step;
    step.text = "Tap a model to choose the doll you dress";
    step.targetPaths = {"listButtonItems"};
    step.nextLabel = "OK";
    return Content(parent, "TutorialContentPaint", step);
}

// Names no target path, so this card only talks.
engine::GameObject* TutorialContentPrefab::Build(engine::GameObject* parent) {
    TutorialPanelBuilder::Step step;
    step.text = "Dress, make up and win fashion matches to unlock more!";
    step.nextLabel = "OK";
    return Content(parent, "TutorialContent", step);
}
