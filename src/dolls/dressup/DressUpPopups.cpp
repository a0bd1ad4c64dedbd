// DressUpScreen: the popups of the dress-up screen.
#include <tuple>

#include "core/popups/AnimationPopup.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/UiBuild.h"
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

constexpr engine::Vec2 BOTTOM{0.5f, 0.0f};

template <class F>
std::function<void()> Call(DollSkinController& skin, F f) {
    engine::Ref<DollSkinController> ref(&skin);
    return [ref, f] {
        if (ref) f(*ref);
    };
}

engine::Text* Message(engine::RectTransform* body, const std::string& text, float top,
                      float height) {
    engine::RectTransform* rt = UiBuild::Rect("TextMessage", body->gameObject(), {700.0f, height},
                                              {0.0f, -top - height / 2}, {0.5f, 1.0f});
    engine::Text* label = UiBuild::Label(rt, text, 44);
    label->wrap = true;
    return label;
}

// The doll-shaped save picture at the top of a save prompt.
void SaveArt(engine::RectTransform* body) {
    engine::RectTransform* art =
        UiBuild::Rect("Art", body->gameObject(), {220.0f, 220.0f}, {0.0f, -120.0f}, {0.5f, 1.0f});
    UiBuild::Picture(art, DressUpArt::SAVE_ART)->raycastTarget = false;
}

engine::GameObject* SavePrompt(
    engine::GameObject* screen, const std::string& name, const std::string& title,
    const std::string& question,
    std::vector<std::tuple<std::string, std::string, std::string, std::function<void()>>> buttons,
    std::function<void()> onClose) {
    float height = 760.0f + 140.0f * static_cast<float>(buttons.size() > 2 ? 1 : 0);
    PopupLayout::Parts parts = PopupLayout::Build(screen, name, title, {880.0f, height});
    SaveArt(parts.body);
    Message(parts.body, question, 250.0f, 120.0f);
    float y = 70.0f;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        auto& [buttonName, sprite, label, action] = *it;
        UiBuild::Button(buttonName, parts.body->gameObject(), sprite, {520.0f, 120.0f}, {0.0f, y},
                        action, label, BOTTOM);
        y += 140.0f;
    }
    if (onClose) parts.closeButton->onClick.AddListener(std::move(onClose));
    return parts.root;
}

}  // namespace

void DressUpScreen::BuildPopups(engine::GameObject* screen, DollSkinController& skin) {
    // The unlock offer.
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "PopupUnlockItem", "Unlock item", {880.0f, 1060.0f});
        auto* offer = parts.root->AddComponent<PopupUnlockItem>();
        engine::RectTransform* art = UiBuild::Rect("Art", parts.body->gameObject(),
                                                   {300.0f, 300.0f}, {0.0f, -160.0f}, {0.5f, 1.0f});
        UiBuild::Picture(art, DressUpArt::UNLOCK_ART)->raycastTarget = false;
        engine::RectTransform* item =
            UiBuild::Rect("imageItem", art->gameObject(), {200.0f, 200.0f}, {});
        engine::Image* icon = UiBuild::Picture(item, {});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        offer->imageItem = engine::Ref<engine::Image>(icon);
        Message(parts.body, "Unlock it for good, or borrow it for 12 hours", 320.0f, 110.0f);
        engine::Ref<PopupUnlockItem> ref(offer);
        engine::Button* price = UiBuild::Button(
            "buttonPrice", parts.body->gameObject(), "UI/button_primary", {520.0f, 120.0f},
            {0.0f, 210.0f},
            [ref] {
                if (ref) ref->OnGemTapped();
            },
            "   300", BOTTOM);
        UiBuild::Picture(UiBuild::Rect("Coin", price->gameObject(), {70.0f, 70.0f}, {-80.0f, 0.0f}),
                         "UI/coin")
            ->raycastTarget = false;
        engine::Button* video = UiBuild::Button(
            "buttonWatchAd", parts.body->gameObject(), "UI/button_secondary", {520.0f, 120.0f},
            {0.0f, 70.0f},
            [ref] {
                if (ref) ref->OnAdTapped();
            },
            "   Borrow 12 h", BOTTOM);
        UiBuild::Picture(
            UiBuild::Rect("Video", video->gameObject(), {64.0f, 64.0f}, {-190.0f, 0.0f}),
            "UI/video")
            ->raycastTarget = false;
        offer->buttonPrice = engine::Ref<engine::Button>(price);
        offer->buttonWatchAd = engine::Ref<engine::Button>(video);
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
    skin.objPopupFeatureSave = engine::Ref<engine::GameObject>(
        SavePrompt(screen, "objPopupFeatureSave", "Save doll", "Save this look before you go?",
                   {{"buttonSave", "UI/button_primary", "Save",
                     Call(skin, [](DollSkinController& s) { s.OnFeatureShowAfterSave(true); })},
                    {"buttonNoSave", "UI/button_secondary", "Don't save",
                     Call(skin, [](DollSkinController& s) { s.OnFeatureShowAfterSave(false); })}},
                   Call(skin, [](DollSkinController& s) { s.OnCancelOpenFeature(); })));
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
        swatches->listHairColors = {{0.98f, 0.86f, 0.55f, 1}, {0.55f, 0.33f, 0.20f, 1},
                                    {0.20f, 0.14f, 0.12f, 1}, {0.86f, 0.36f, 0.24f, 1},
                                    {0.97f, 0.62f, 0.78f, 1}, {0.62f, 0.52f, 0.92f, 1},
                                    {0.45f, 0.78f, 0.86f, 1}, {0.92f, 0.92f, 0.95f, 1}};
        engine::RectTransform* grid =
            UiBuild::Rect("listHairColors", parts.body->gameObject(), {720.0f, 320.0f},
                          {0.0f, -170.0f}, {0.5f, 1.0f});
        engine::Ref<ColorPickerHair> ref(swatches);
        engine::Ref<AnimationPopup> animator(parts.animator);
        for (int i = 0; i < static_cast<int>(swatches->listHairColors.size()); ++i) {
            float x = -270.0f + 180.0f * static_cast<float>(i % 4),
                  y = 75.0f - 150.0f * static_cast<float>(i / 4);
            engine::Button* b =
                UiBuild::Button(std::to_string(i), grid->gameObject(), DressUpArt::SWATCH,
                                {130.0f, 130.0f}, {x, y}, [ref, i] {
                                    if (ref) ref->OnColorTapped(i);
                                });
            b->gameObject()->GetComponent<engine::Image>()->color =
                swatches->listHairColors[static_cast<std::size_t>(i)];
        }
        UiBuild::Button(
            "buttonRGB", parts.body->gameObject(), "UI/button_primary", {520.0f, 120.0f},
            {0.0f, 70.0f},
            [ref, animator] {
                if (animator) animator->OnHide();
                if (ref) ref->OnShowRGB();
            },
            "Mix a colour", BOTTOM);
        skin.objPopupHairSwatches = engine::Ref<engine::GameObject>(parts.root);
    }
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "objPopupHairColor", "Mix a colour", {880.0f, 1240.0f});
        parts.root->SetActive(false);
        engine::GameObject* body = parts.body->gameObject();
        engine::RectTransform* preview =
            UiBuild::Rect("Preview", body, {330.0f, 420.0f}, {0.0f, -220.0f}, {0.5f, 1.0f});
        UiBuild::Picture(preview, DressUpArt::RGB_PANEL)->raycastTarget = false;
        // The doll's head: the skin behind, the hair in front of it.
        engine::RectTransform* head =
            UiBuild::Rect("Head", preview->gameObject(), {600.0f, 1000.0f}, {0.0f, -330.0f});
        head->transform().SetLocalScale({0.62f, 0.62f, 1.0f});
        engine::Image* front = UiBuild::Picture(UiBuild::Fill("frontHair", head->gameObject()), {});
        engine::Image* back = UiBuild::Picture(UiBuild::Fill("backHair", head->gameObject()), {});
        front->raycastTarget = back->raycastTarget = false;
        engine::Image* bgPreview =
            UiBuild::Picture(UiBuild::Fill("imgBackgroundPreview", preview->gameObject()), {});
        bgPreview->raycastTarget = false;
        preview->gameObject()->AddComponent<engine::RectMask>();

        // Added while off: the panel reads its parts when it first wakes.
        auto* panel = parts.root->AddComponent<ColorPickerPanel>();
        panel->frontHair = engine::Ref<engine::Image>(front);
        panel->backHair = engine::Ref<engine::Image>(back);
        panel->imgBackgroundPreview = engine::Ref<engine::Image>(bgPreview);
        panel->sliderR = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "R", -500.0f, {0.95f, 0.45f, 0.5f, 1}, panel->textValueR));
        panel->sliderG = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "G", -610.0f, {0.45f, 0.8f, 0.55f, 1}, panel->textValueG));
        panel->sliderB = engine::Ref<engine::Slider>(
            ColorSliderRow::Build(body, "B", -720.0f, {0.45f, 0.6f, 0.95f, 1}, panel->textValueB));
        engine::Ref<ColorPickerPanel> ref(panel);
        engine::Ref<AnimationPopup> animator(parts.animator);
        UiBuild::Button(
            "buttonYes", body, "UI/button_primary", {520.0f, 120.0f}, {0.0f, 70.0f},
            [ref, animator] {
                if (ref) ref->OnYesTapped();
                if (animator) animator->OnHide();
            },
            "Apply", BOTTOM);
        skin.objPopupHairColor = engine::Ref<engine::GameObject>(parts.root);
    }

    // The received-item notice: shows itself for a moment, then goes.
    {
        PopupLayout::Parts parts =
            PopupLayout::Build(screen, "objPopupReceiveItem", "New item!", {700.0f, 640.0f});
        parts.closeButton->gameObject()->SetActive(false);
        parts.animator->showDuration = 1.5f;
        engine::RectTransform* art = UiBuild::Rect("Art", parts.body->gameObject(),
                                                   {300.0f, 300.0f}, {0.0f, -170.0f}, {0.5f, 1.0f});
        UiBuild::Picture(art, DressUpArt::RECEIVED)->raycastTarget = false;
        engine::Image* icon = UiBuild::Picture(
            UiBuild::Rect("imageIconPopupReceiveItem", art->gameObject(), {200.0f, 200.0f}, {}),
            {});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // A notice, not a question: taps go through it to the screen.
        for (engine::Image* image : parts.root->GetComponentsInChildren<engine::Image>(true))
            image->raycastTarget = false;
        skin.objPopupReceiveItem = engine::Ref<engine::GameObject>(parts.root);
        skin.imageIconPopupReceiveItem = engine::Ref<engine::Image>(icon);
    }

    // A fresh screen: the tutorial, when it runs, says so itself.
    MakeupTool::tutorialRunning() = false;
}

void DressUpScreen::BuildTutorialHint(DollSkinController& skin) {
    engine::GameObject* screen = skin.gameObject();
    engine::GameObject* holder = screen->Find("dollHolder");
    if (!holder || screen->Find("TutorialLayer")) return;
    MakeupTool::tutorialRunning() = true;
    engine::RectTransform* layer = UiBuild::Fill("TutorialLayer", screen);
    engine::RectTransform* hintRt = UiBuild::Fill("TutorialMakeup", layer->gameObject());
    auto* hint = hintRt->gameObject()->AddComponent<TutorialMakeup>();
    // The mark rings the lips: the lipstick's paint card, where they are.
    engine::GameObject* lips = holder->Find("scratchCardContainer/0");
    engine::RectTransform* border =
        lips ? UiBuild::Fill("border", lips)
             : UiBuild::Rect("border", holder, {150.0f, 90.0f}, {0.0f, 90.0f});
    engine::RectTransform* hand = UiBuild::Rect("hand", hintRt->gameObject(), {150.0f, 170.0f}, {});
    hint->border = engine::Ref<engine::Image>(UiBuild::Picture(border, DressUpArt::HINT_BORDER));
    hint->hand = engine::Ref<engine::Image>(UiBuild::Picture(hand, DressUpArt::HINT_HAND));
    hint->border->raycastTarget = hint->hand->raycastTarget = false;
    hint->toolHolder = skin.makeupToolHolder;
    border->gameObject()->SetActive(false);
    hand->gameObject()->SetActive(false);
}
