/*
 * Builds the step tutorial's tip bubbles and glow, and turns a bubble so that it fits the canvas.
 * Build makes a small root that marks the target point and hangs the "dialog" bubble above it; Aim
 * later finds that child by name and changes its pivot and sprite. The "Got it" button reports its
 * step to the TutorialController found among the tip's parents.
 */
#include "home/tutorial/TipDialogPrefab.h"

#include <algorithm>
#include <array>

#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "home/tutorial/TutorialController.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

constexpr const char* DIALOG_SPRITE = "UI/Tutorial/tip_dialog";
constexpr const char* DIALOG_LEFT_SPRITE = "UI/Tutorial/tip_dialog_left";
constexpr const char* DIALOG_RIGHT_SPRITE = "UI/Tutorial/tip_dialog_right";
// Build writes the bubble's width as a literal 560, so both must change together; otherwise Aim
// works out the wrong edges and pivot.
constexpr float DIALOG_W = 560.0f;
// The tails' tips across the bubble (the art's own points).
constexpr float TAIL_LEFT = 72.0f, TAIL_RIGHT = 488.0f;
constexpr const char* GLOW_SPRITE = "UI/Tutorial/tip_glow";
// The bubble's tail ends this far above the point it is placed on (the
// middle of its button), so the button stays in sight.
constexpr float ABOVE_TARGET = 80.0f;

}  // namespace

std::string TipDialogPrefab::TipText(int step) {
    static const std::array<const char*, 6> tips = {
        "Dress up any doll you like here",      "Your saved photos live in the gallery",
        "Decorate a room of your own here",     "Pick a new doll model here",
        "Spin the wheel for a prize every day", "Claim a gift here every day",
    };
    // Steps count from 1 and the array from 0: step 3 reads tips[2], the room text. Steps below 1
    // or above 6 give an empty string.
    if (step < 1 || step > static_cast<int>(tips.size())) return {};
    return tips[static_cast<std::size_t>(step - 1)];
}

engine::GameObject* TipDialogPrefab::Build(engine::GameObject* parent, int step) {
    // The root is the point on the button; the bubble stands above it.
    engine::RectTransform* root =
        UiRect::Create("TipDialog" + std::to_string(step), parent, UiPlace::At({}, {10.0f, 10.0f}));
    engine::RectTransform* bubble = UiRect::Create(
        "dialog", root->gameObject(), UiPlace::At({0.0f, ABOVE_TARGET}, {560.0f, 300.0f}));
    // The pivot lies 4 units above the bubble's bottom edge. Placed 80 above the root, the
    // 300-high bubble therefore reaches from 76 to 376 above it.
    bubble->SetPivot({0.5f, 4.0f / 300.0f});
    // A tip never stands in the way: only its own button takes taps.
    UiImage::Add(bubble, DIALOG_SPRITE)->raycastTarget = false;
    // The insets leave 488 by 110 for the text: 560 less 36 on both sides, and 300 less 168 and
    // 22.
    UiLabel::Add(bubble, "textTip", TipText(step), UiPlace::Fill().Inset(36, 168, 36, 22),
                 {.fontSize = 36, .bold = true});
    // The controller is looked up at the moment of the tap, through the tip's parents at that
    // time. If the tip is gone or has no controller above it, the tap does nothing.
    engine::Ref<engine::GameObject> self(root->gameObject());
    UiButton::Add(bubble, "buttonGotIt", "Got it",
                  UiPlace::At({0.0f, 116.0f}, {240.0f, 80.0f}).Anchor({0.5f, 0.0f}),
                  {.sprite = "UI/button_go", .fontSize = 36}, [self, step] {
                      engine::GameObject* go = self.get();
                      auto* controller =
                          go ? go->GetComponentInParent<TutorialController>() : nullptr;
                      if (controller) controller->NextStep(step);
                  });
    return root->gameObject();
}

void TipDialogPrefab::Aim(engine::GameObject* tip, float canvasX, float width) {
    engine::GameObject* dialog = tip ? tip->Find("dialog") : nullptr;
    if (!dialog) return;
    auto& rt = engine::RectTransform::Of(*dialog);
    auto* image = dialog->GetComponent<engine::Image>();
    float tail = DIALOG_W / 2;
    const char* sprite = DIALOG_SPRITE;
    // canvasX runs from 0 at the left edge to width. On a canvas 1080 wide, 200 gives 200 - 280 =
    // -80, so the left tail is used and the bubble spans 128 to 688; 900 gives 1180, so the right
    // tail is used and it spans 412 to 972. On a canvas too narrow for both sides, the left test
    // wins.
    if (canvasX - DIALOG_W / 2 < 0.0f) {
        tail = TAIL_LEFT, sprite = DIALOG_LEFT_SPRITE;
    } else if (canvasX + DIALOG_W / 2 > width) {
        tail = TAIL_RIGHT, sprite = DIALOG_RIGHT_SPRITE;
    }
    // The pivot is a fraction of the width: 72 / 560 is about 0.13. The y part is kept, since it
    // holds the tail's height set in Build.
    rt.SetPivot({tail / DIALOG_W, rt.pivot().y});
    if (image) image->sprite = sprite;
}

engine::GameObject* TipDialogPrefab::BuildBackground(engine::GameObject* parent) {
    engine::RectTransform* root =
        UiRect::Create("TutorialBG", parent, UiPlace::At({}, {320.0f, 320.0f}));
    UiImage::Add(root, GLOW_SPRITE)->raycastTarget = false;
    // The glow starts hidden and must be activated to be seen.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}
