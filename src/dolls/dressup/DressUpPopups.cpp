// DressUpScreen: the popups of the dress-up screen.
#include <tuple>

#include "core/popups/AnimationPopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpArt.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/dressup/DressUpScreen.h"
#include "dolls/dressup/PopupUnlockItem.h"
#include "dolls/makeup/ColorPickerHair.h"
#include "dolls/makeup/ColorPickerPanel.h"
#include "dolls/makeup/ColorSliderRow.h"
#include "dolls/makeup/MakeupTool.h"
#include "dolls/makeup/TutorialMakeup.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {

// Anchor at the middle of the bottom edge: a button's y is then the height of its centre above the
// body's lower edge.
constexpr engine::Vec2 BOTTOM{0.5f, 0.0f};

// Wraps a controller call as a click action. The Ref is tested at each click, so an action that
// outlives the controller does nothing.
template <class F>
std::function<void()> Call(DollSkinController& skin, F f) {
    engine::Ref<DollSkinController> ref(&skin);
    return [ref, f] {
        if (ref) f(*ref);
    };
}

// Places wrapped text in a box whose upper edge lies top units below the body's upper edge.
// Positions are centres, hence the half height: top 250 and height 120 give a centre at -310 and a
// box from 250 to 370.
engine::Text* Message(engine::RectTransform* body, const std::string& text, float top,
                      float height) {
    engine::RectTransform* rt = UiRect::Create(
        "TextMessage", body->gameObject(),
        UiPlace::At({0.0f, -top - height / 2}, {700.0f, height}).Anchor({0.5f, 1.0f}));
    engine::Text* label = UiLabel::On(rt, text, {.fontSize = 44});
    label->wrap = true;
    return label;
}

// The doll-shaped save picture at the top of a save prompt.
void SaveArt(engine::RectTransform* body) {
    // Centred 120 below the body's top and 220 tall, the picture ends at 230, which leaves 20
    // units before the question that SavePrompt puts at 250.
    engine::RectTransform* art =
        UiRect::Create("Art", body->gameObject(),
                       UiPlace::At({0.0f, -120.0f}, {220.0f, 220.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(art, DressUpArt::SAVE_ART, false);
}

// Builds one save prompt and returns its root for the controller to keep. Each button is given as
// object name, sprite, label and action, in reading order from top to bottom. An empty onClose
// leaves the close button with just what PopupLayout gave it.
engine::GameObject* SavePrompt(
    engine::GameObject* screen, const std::string& name, const std::string& title,
    const std::string& question,
    std::vector<std::tuple<std::string, std::string, std::string, std::function<void()>>> buttons,
    std::function<void()> onClose) {
    // Tall enough that the question stands clear between the picture and the buttons.
    float height = 920.0f + 180.0f * static_cast<float>(buttons.size() > 2 ? 1 : 0);
    // Two buttons give a height of 920 and three give 1100. The extra 180 is added once, so a
    // fourth button would need the height rule changed too.
    PopupLayout::Parts parts = PopupLayout::Build(screen, name, title, {880.0f, height});
    SaveArt(parts.body);
    Message(parts.body, question, 250.0f, 120.0f);
    // The stack is laid from the bottom up, so the list is walked backwards to leave its first
    // button on top. With three buttons the last sits at 70, the second at 210 and the first at
    // 350; at 120 tall they stand 20 apart.
    float y = 70.0f;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        auto& [buttonName, sprite, label, action] = *it;
        UiButton::Add(parts.body, buttonName, label,
                      UiPlace::At({0.0f, y}, {520.0f, 120.0f}).Anchor(BOTTOM),
                      UiButton::Compact(sprite), action);
        y += 140.0f;
    }
    // Tested first because calling an empty std::function throws.
    if (onClose) parts.closeButton->onClick.AddListener(std::move(onClose));
    return parts.root;
}

}  // namespace

// Builds the popups under the screen and stores what the controller needs of them in its fields.
// Build calls this while the screen is still off, so the controller wakes with those fields set.
// Clicks reach their targets through Refs that are tested when the click comes. The last step
// clears the static tutorial flag, which would otherwise carry over from an earlier screen.
void DressUpScreen::BuildPopups(engine::GameObject* screen, DollSkinController& skin) {
    // The unlock offer.
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "PopupUnlockItem", "Unlock item", {880.0f, 1060.0f});
        auto* offer = parts.root->AddComponent<PopupUnlockItem>();
        engine::RectTransform* art =
            UiRect::Create("Art", parts.body->gameObject(),
                           UiPlace::At({0.0f, -160.0f}, {300.0f, 300.0f}).Anchor({0.5f, 1.0f}));
        UiImage::Add(art, DressUpArt::UNLOCK_ART, false);
        // Sits in the middle of the offer's art and starts without a sprite; the popup holds the
        // image through imageItem, so the item's picture can be set later.
        engine::RectTransform* item =
            UiRect::Create("imageItem", art->gameObject(), UiPlace::At({}, {200.0f, 200.0f}));
        engine::Image* icon = UiImage::Add(item, "");
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        offer->imageItem = engine::Ref<engine::Image>(icon);
        Message(parts.body, "Unlock it for good, or borrow it for 12 hours", 320.0f, 110.0f);
        // Both buttons below capture this Ref and not the raw pointer, so a click is ignored once
        // the popup is gone.
        engine::Ref<PopupUnlockItem> ref(offer);
        // The leading spaces push the centred text to the right, which makes room for the coin
        // laid over the button 80 left of its middle. The video button below does the same.
        engine::Button* price =
            UiButton::Add(parts.body, "buttonPrice", "   300",
                          UiPlace::At({0.0f, 210.0f}, {520.0f, 120.0f}).Anchor(BOTTOM),
                          UiButton::Compact("UI/button_primary"), [ref] {
                              if (ref) ref->OnGemTapped();
                          });
        UiImage::Add(UiRect::Create("Coin", price->gameObject(),
                                    UiPlace::At({-80.0f, 0.0f}, {70.0f, 70.0f})),
                     "UI/coin", false);
        engine::Button* video =
            UiButton::Add(parts.body, "buttonWatchAd", "   Borrow 12 h",
                          UiPlace::At({0.0f, 70.0f}, {520.0f, 120.0f}).Anchor(BOTTOM),
                          UiButton::Compact("UI/button_secondary"), [ref] {
                              if (ref) ref->OnAdTapped();
                          });
        UiImage::Add(UiRect::Create("Video", video->gameObject(),
                                    UiPlace::At({-190.0f, 0.0f}, {64.0f, 64.0f})),
                     "UI/video", false);
        // The popup gets its buttons after they are made, because their actions already need the
        // reference to the popup.
        offer->buttonPrice = engine::Ref<engine::Button>(price);
        offer->buttonWatchAd = engine::Ref<engine::Button>(video);
        // Added to the close button's listeners, so it plays a sound beside whatever closing does
        // and decides nothing about the offer.
        parts.closeButton->onClick.AddListener([] { DressUpLog::Sound(0); });
        skin.popupUnlockItem = engine::Ref<PopupUnlockItem>(offer);
    }

    // The save prompts.
    skin.objPopupSave = engine::Ref<engine::GameObject>(
        SavePrompt(screen, "objPopupSave", "Save doll", "Save this look as a new doll?",
                   {{"buttonSave", "UI/button_primary", "Save",
                     Call(skin, [](DollSkinController& s) { s.ApplyDataToCurrent(); })},
                    {"buttonNoSave", "UI/button_secondary", "Don't save",
                     Call(skin, [](DollSkinController& s) { s.BackToHome(); })}},
                   {}));
    // The one save prompt with a close action. Here the player is on the way to another screen, so
    // closing has to tell the controller that the move is called off, while both buttons let it go
    // on, with or without saving.
    skin.objPopupFeatureSave = engine::Ref<engine::GameObject>(
        SavePrompt(screen, "objPopupFeatureSave", "Save doll", "Save this look before you go?",
                   {{"buttonSave", "UI/button_primary", "Save",
                     Call(skin, [](DollSkinController& s) { s.OnFeatureShowAfterSave(true); })},
                    {"buttonNoSave", "UI/button_secondary", "Don't save",
                     Call(skin, [](DollSkinController& s) { s.OnFeatureShowAfterSave(false); })}},
                   Call(skin, [](DollSkinController& s) { s.OnCancelOpenFeature(); })));
    // Three buttons, so this prompt gets the taller box: Apply at 350, New doll at 210 and Don't
    // save at 70.
    skin.objPopupSaveTryDoll = engine::Ref<engine::GameObject>(
        SavePrompt(screen, "objPopupSaveTryDoll", "Keep the look",
                   "Put this look on your doll, or keep it as a new one?",
                   {{"buttonApply", "UI/button_primary", "Apply",
                     Call(skin, [](DollSkinController& s) { s.ApplyTryData(); })},
                    {"buttonCreateNew", "UI/button_secondary", "New doll",
                     Call(skin, [](DollSkinController& s) { s.CreateNewDoll(); })},
                    {"buttonNoSave", "UI/button_secondary", "Don't save",
                     Call(skin, [](DollSkinController& s) { s.BackToHome(); })}},
                   {}));

    // Hair colour: the swatches, and the RGB panel they lead to.
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "PopupHairSwatches", "Hair colour", {880.0f, 760.0f});
        auto* swatches = parts.root->AddComponent<ColorPickerHair>();
        // Red, green, blue and alpha from 0 to 1. The order fixes both a swatch's place in the
        // grid and the index that OnColorTapped receives, and the loop below makes one button per
        // entry.
        swatches->listHairColors = {{0.98f, 0.86f, 0.55f, 1}, {0.55f, 0.33f, 0.20f, 1},
                                    {0.20f, 0.14f, 0.12f, 1}, {0.86f, 0.36f, 0.24f, 1},
                                    {0.97f, 0.62f, 0.78f, 1}, {0.62f, 0.52f, 0.92f, 1},
                                    {0.45f, 0.78f, 0.86f, 1}, {0.92f, 0.92f, 0.95f, 1}};
        engine::RectTransform* grid =
            UiRect::Create("listHairColors", parts.body->gameObject(),
                           UiPlace::At({0.0f, -170.0f}, {720.0f, 320.0f}).Anchor({0.5f, 1.0f}));
        engine::Ref<ColorPickerHair> ref(swatches);
        engine::Ref<AnimationPopup> animator(parts.animator);
        for (int i = 0; i < static_cast<int>(swatches->listHairColors.size()); ++i) {
            // Four swatches to a row, counted from the top left. Index 5 is column 1 of row 1, so
            // x is -270 + 180 = -90 and y is 75 - 150 = -75. A ninth colour would land at y -225,
            // outside the 320 tall grid, whose lower edge is at -160.
            float x = -270.0f + 180.0f * static_cast<float>(i % 4),
                  y = 75.0f - 150.0f * static_cast<float>(i / 4);
            engine::Button* b =
                UiButton::Add(grid, std::to_string(i), "", UiPlace::At({x, y}, {130.0f, 130.0f}),
                              UiButton::Compact(DressUpArt::SWATCH), [ref, i] {
                                  if (ref) ref->OnColorTapped(i);
                              });
            // The same swatch picture serves all the colours; the tint on the button's own image
            // tells them apart.
            b->gameObject()->GetComponent<engine::Image>()->color =
                swatches->listHairColors[static_cast<std::size_t>(i)];
        }
        // Goes from the swatches to the mixing panel: this popup starts to hide first, then the
        // picker is asked to show the other. The two Refs are tested separately, so one being gone
        // does not stop the other.
        UiButton::Add(parts.body, "buttonRGB", "Mix a colour",
                      UiPlace::At({0.0f, 70.0f}, {520.0f, 120.0f}).Anchor(BOTTOM),
                      UiButton::Compact("UI/button_primary"), [ref, animator] {
                          if (animator) animator->OnHide();
                          if (ref) ref->OnShowRGB();
                      });
        // The Hair side button opens the popup through this field.
        skin.objPopupHairSwatches = engine::Ref<engine::GameObject>(parts.root);
    }
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "objPopupHairColor", "Mix a colour", {880.0f, 1240.0f});
        // Has to come before ColorPickerPanel is added further down. With the root on, the
        // component could wake at once, while its images, sliders and texts are still unset.
        parts.root->SetActive(false);
        engine::GameObject* body = parts.body->gameObject();
        engine::RectTransform* preview = UiRect::Create(
            "Preview", body, UiPlace::At({0.0f, -220.0f}, {330.0f, 420.0f}).Anchor({0.5f, 1.0f}));
        UiImage::Add(preview, DressUpArt::RGB_PANEL, false);
        // The doll's head: the skin behind, the hair in front of it.
        engine::RectTransform* head = UiRect::Create(
            "Head", preview->gameObject(), UiPlace::At({0.0f, -330.0f}, {600.0f, 1000.0f}));
        // Shrinks the 600 by 1000 head canvas to 372 by 620. That is still larger than the 330 by
        // 420 preview, so the mask added below has to cut off the rest.
        head->transform().SetLocalScale({0.62f, 0.62f, 1.0f});
        // Both hair layers fill the same canvas, so they stay lined up with each other, and both
        // start without a sprite.
        engine::Image* front =
            UiImage::Add(UiRect::Create("frontHair", head->gameObject(), UiPlace::Fill()), "");
        engine::Image* back =
            UiImage::Add(UiRect::Create("backHair", head->gameObject(), UiPlace::Fill()), "");
        front->raycastTarget = back->raycastTarget = false;
        engine::Image* bgPreview = UiImage::Add(
            UiRect::Create("imgBackgroundPreview", preview->gameObject(), UiPlace::Fill()), "");
        bgPreview->raycastTarget = false;
        preview->gameObject()->AddComponent<engine::RectMask>();

        // Added while off: the panel reads its parts when it first wakes.
        auto* panel = parts.root->AddComponent<ColorPickerPanel>();
        panel->frontHair = engine::Ref<engine::Image>(front);
        panel->backHair = engine::Ref<engine::Image>(back);
        panel->imgBackgroundPreview = engine::Ref<engine::Image>(bgPreview);
        // Each row is handed the panel's own text field for its channel, so the slider and the
        // number beside it belong together. The rows lie 110 apart, at -500, -610 and -720, in the
        // order red, green, blue.
        panel->sliderR = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "R", -500.0f, {0.95f, 0.45f, 0.5f, 1}, panel->textValueR));
        panel->sliderG = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "G", -610.0f, {0.45f, 0.8f, 0.55f, 1}, panel->textValueG));
        panel->sliderB = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "B", -720.0f, {0.45f, 0.6f, 0.95f, 1}, panel->textValueB));
        engine::Ref<ColorPickerPanel> ref(panel);
        engine::Ref<AnimationPopup> animator(parts.animator);
        // Takes the mixed colour before the popup starts to hide, so the panel is still showing
        // when OnYesTapped runs.
        UiButton::Add(&engine::RectTransform::Of(*body), "buttonYes", "Apply",
                      UiPlace::At({0.0f, 70.0f}, {520.0f, 120.0f}).Anchor(BOTTOM),
                      UiButton::Compact("UI/button_primary"), [ref, animator] {
                          if (ref) ref->OnYesTapped();
                          if (animator) animator->OnHide();
                      });
        // Kept with its root still off; nothing in this function turns it on.
        skin.objPopupHairColor = engine::Ref<engine::GameObject>(parts.root);
    }

    // The received-item notice: shows itself for a moment, then goes.
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "objPopupReceiveItem", "New item!", {700.0f, 640.0f});
        // The notice leaves by itself, so the close button is hidden, not removed: PopupLayout
        // always makes one.
        parts.closeButton->gameObject()->SetActive(false);
        parts.animator->showDuration = 1.5f;
        // Pictures belong before the loop that ends this block. It turns off taps on the images
        // the popup holds at that moment, and one added later would catch taps meant for the
        // screen.
        engine::RectTransform* art =
            UiRect::Create("Art", parts.body->gameObject(),
                           UiPlace::At({0.0f, -170.0f}, {300.0f, 300.0f}).Anchor({0.5f, 1.0f}));
        UiImage::Add(art, DressUpArt::RECEIVED, false);
        engine::Image* icon =
            UiImage::Add(UiRect::Create("imageIconPopupReceiveItem", art->gameObject(),
                                        UiPlace::At({}, {200.0f, 200.0f})),
                         "");
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // A notice, not a question: taps go through it to the screen.
        for (engine::Image* image : parts.root->GetComponentsInChildren<engine::Image>(true))
            image->raycastTarget = false;
        skin.objPopupReceiveItem = engine::Ref<engine::GameObject>(parts.root);
        // Kept apart from the root so that the notice can be given the received item's picture
        // without a search.
        skin.imageIconPopupReceiveItem = engine::Ref<engine::Image>(icon);
    }

    // A fresh screen: the tutorial, when it runs, says so itself.
    MakeupTool::tutorialRunning() = false;
}

// Adds the makeup tutorial's ring and hand to a built screen. It reads the doll holder, the paint
// cards and the tool holder, so it must run after Build has made them.
void DressUpScreen::BuildTutorialHint(DollSkinController& skin) {
    engine::GameObject* screen = skin.gameObject();
    engine::GameObject* holder = screen->Find("dollHolder");
    // Without a doll there is nothing to point at, and an existing TutorialLayer means the hint is
    // already there. A second call therefore changes nothing, not even the running flag, which is
    // set after this test.
    if (!holder || screen->Find("TutorialLayer")) return;
    MakeupTool::tutorialRunning() = true;
    engine::RectTransform* layer = UiRect::Create("TutorialLayer", screen, UiPlace::Fill());
    engine::RectTransform* hintRt =
        UiRect::Create("TutorialMakeup", layer->gameObject(), UiPlace::Fill());
    auto* hint = hintRt->gameObject()->AddComponent<TutorialMakeup>();
    // The mark rings the lips: the lipstick's paint card, where they are.
    engine::GameObject* lips =
        skin.scratchCardContainer ? skin.scratchCardContainer->Find("0") : nullptr;
    // As a child of the card, the ring takes the card's place and size and moves along when the
    // doll is enlarged. Without a card it falls back to a fixed 150 by 90 box, 90 above the doll's
    // middle.
    engine::RectTransform* border =
        lips ? UiRect::Create("border", lips, UiPlace::Fill())
             : UiRect::Create("border", holder, UiPlace::At({0.0f, 90.0f}, {150.0f, 90.0f}));
    // The hand hangs on the full-screen hint and not on the doll, so enlarging the doll does not
    // enlarge it.
    engine::RectTransform* hand =
        UiRect::Create("hand", hintRt->gameObject(), UiPlace::At({}, {150.0f, 170.0f}));
    hint->border = engine::Ref<engine::Image>(UiImage::Add(border, DressUpArt::HINT_BORDER));
    hint->hand = engine::Ref<engine::Image>(UiImage::Add(hand, DressUpArt::HINT_HAND));
    // The tutorial points at things the player must touch, so neither picture may catch the tap.
    hint->border->raycastTarget = hint->hand->raycastTarget = false;
    hint->toolHolder = skin.makeupToolHolder;
    // Both start hidden; the hint component holds their images and so can reach them.
    border->gameObject()->SetActive(false);
    hand->gameObject()->SetActive(false);
}
