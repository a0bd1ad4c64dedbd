#include "home/tutorial/TutorialHomePrefab.h"

#include "core/UserData.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/gift/GiftCover.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "dolls/tutorial/TutorialPanelBuilder.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

engine::GameObject* TutorialHomePrefab::Build(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create("TutorialHome", parent, UiPlace::Fill());
    // The guide keeps the player on the way to Play: no gift drifts across it.
    root->gameObject()->AddComponent<GiftCover>()->upWhile = [] {
        return UserData::currentTutorial() == 0;
    };
    TutorialBlur* blur = TutorialBlur::Build(root->gameObject());
    TutorialPanelBuilder::Step step;
    step.text = "Welcome! Tap PLAY for your first fashion match";
    step.targetPaths = {TARGET};
    TutorialPanel* panel =
        TutorialPanelBuilder::Add(root->gameObject(), "TutorialPlay", step, blur);
    // Gone as soon as the first match is under way (or a script skips it).
    panel->onlyAtCounter = 0;
    panel->gameObject()->SetActive(true);
    return root->gameObject();
}
