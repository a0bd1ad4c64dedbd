/*
 * Turns a Step into a hidden panel: a full-size root with arrow, hand and bubble as children, and
 * a button when the step has a label for one. Positions given here are placeholders, since
 * TutorialPanel sets them each frame from the spotlight's hole; sizes, pivots and sprites are what
 * count. The references are stored on the panel before anyone shows it, so its first activation
 * finds them ready.
 */
#include "dolls/tutorial/TutorialPanelBuilder.h"

#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialManager.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

// The panel's searchRoot and onlyAtCounter keep their defaults; a caller that needs them sets them
// on the result.
TutorialPanel* TutorialPanelBuilder::Add(engine::GameObject* parent, const std::string& name,
                                         const Step& step, TutorialBlur* blur) {
    engine::RectTransform* root = UiRect::Create(name, parent, UiPlace::Fill());
    auto* panel = root->gameObject()->AddComponent<TutorialPanel>();
    panel->targetPaths = step.targetPaths;
    panel->targetGridItem = step.gridItem;
    panel->tab = step.tab;
    panel->showHand = step.showHand;
    panel->text = step.text;
    panel->blur = engine::Ref<TutorialBlur>(blur);

    engine::RectTransform* arrow =
        UiRect::Create("arrow", root->gameObject(), UiPlace::At({}, {110.0f, 110.0f}));
    // Neither arrow nor hand takes taps, as they lie over or close to the very thing the player
    // must tap.
    UiImage::Add(arrow, TutorialPanel::ARROW_SPRITE)->raycastTarget = false;
    panel->arrow = engine::Ref<engine::RectTransform>(arrow);

    // The hand's rect sits on the finger tip; the picture hangs from it.
    engine::RectTransform* hand =
        UiRect::Create("hand", root->gameObject(), UiPlace::At({}, {10.0f, 10.0f}));
    engine::RectTransform* picture =
        UiRect::Create("picture", hand->gameObject(), UiPlace::At({}, {170.0f, 170.0f}));
    // The finger tip of the kit's hand: (78, 10) of 180 x 180.
    picture->SetPivot({78.0f / 180.0f, 1.0f - 10.0f / 180.0f});
    UiImage::Add(picture, TutorialPanel::HAND_SPRITE)->raycastTarget = false;
    panel->hand = engine::Ref<engine::RectTransform>(hand);
    panel->handPicture = engine::Ref<engine::RectTransform>(picture);

    // The button follows the label, while TutorialPanel::TalksOnly follows the targets, so a
    // talking step needs a label and no targets.
    const bool talks = !step.nextLabel.empty();
    engine::RectTransform* bubble = UiRect::Create(
        "bubble", root->gameObject(),
        UiPlace::At({}, talks ? engine::Vec2{860.0f, 560.0f} : engine::Vec2{760.0f, 200.0f}));
    engine::Image* frame = UiImage::Add(bubble, TutorialPanel::BUBBLE_SPRITE);
    frame->type = engine::ImageType::Sliced;
    frame->border = {60.0f, 60.0f, 60.0f, 60.0f};
    // A talking bubble catches taps; a pointing one lets them through to the screen beneath.
    frame->raycastTarget = talks;
    // The 210 at the bottom keeps the text above the button, whose top is at 120 + 70 = 190.
    UiPlace textPlace =
        talks ? UiPlace::Fill().Inset(70, 210, 70, 70) : UiPlace::Fill().Inset(44, 28, 44, 28);
    panel->textTip = engine::Ref<engine::Text>(UiLabel::Add(
        bubble, "textTip", step.text, textPlace, {.fontSize = talks ? 52 : 44, .bold = true}));
    panel->bubble = engine::Ref<engine::RectTransform>(bubble);
    if (talks) {
        // The handler holds its own copy of onNext and a Ref to the panel, so it does not depend
        // on the Step after Add returns. A step's own onNext replaces the default move entirely.
        engine::Button* next =
            UiButton::Add(bubble, "buttonNextTutorial", step.nextLabel,
                          UiPlace::At({0.0f, 120.0f}, {440.0f, 140.0f}).Anchor({0.5f, 0.0f}),
                          {.sprite = "UI/button_go", .fontSize = 52},
                          [ref = engine::Ref<TutorialPanel>(panel), onNext = step.onNext] {
                              if (onNext) {
                                  if (ref) onNext(*ref);
                              } else if (TutorialManager* tutorial = TutorialManager::Instance()) {
                                  tutorial->NextTutorialStep();
                              }
                          });
        panel->buttonNext = engine::Ref<engine::GameObject>(next->gameObject());
    }
    root->gameObject()->SetActive(false);
    return panel;
}
