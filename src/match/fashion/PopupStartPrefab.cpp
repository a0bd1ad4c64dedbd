/*
 * Assembles two popups as object trees, adds their components and wires references and tap
 * handlers. The matchmaking tree leaves avatars and card banners without sprites and keeps the
 * topic area and start button inactive, because PopupStart fills and reveals them as its sequence
 * runs. The selector tree is a column of buttons, each passing its row number on as the topic
 * index. Both builders return the popup's root, and each adds its component before the buttons,
 * whose handlers hold a reference to it.
 */
#include "match/fashion/PopupStartPrefab.h"

#include <string>

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "dolls/tutorial/TutorialPanelBuilder.h"
#include "match/fashion/PopupStart.h"
#include "match/fashion/PopupTopicSelector.h"
#include "match/fashion/TopicCard.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

// Returns the icon and passes the background and name label back through the pointers, which must
// not be null. The icon is a child of the background, inset by 16 on each side: 220 by 220 leaves
// 188 by 188, so the background shows as a border.
engine::Image* AvatarBlock(engine::RectTransform* parent, const std::string& prefix,
                           engine::Image** background, engine::Text** name) {
    engine::RectTransform* bg = UiRect::Create("Image" + prefix + "AvatarBG", parent,
                                               UiPlace::At({0.0f, 40.0f}, {220.0f, 220.0f}));
    *background = UiImage::Add(bg, "", false);
    engine::Image* icon = UiImage::Add(
        UiRect::Create("Image" + prefix + "Avatar", bg, UiPlace::Fill().Inset(16, 16, 16, 16)), "",
        false);
    *name =
        UiLabel::Add(parent, "Text" + prefix + "Name", "",
                     UiPlace::At({0.0f, -110.0f}, {320.0f, 70.0f}), {.fontSize = 44, .bold = true});
    return icon;
}

}  // namespace

engine::GameObject* PopupStartPrefab::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, PopupStart::PREFAB_NAME, "New Match", {940.0f, 1460.0f});
    auto* popup = parts.root->AddComponent<PopupStart>();
    popup->popup = parts.animator;
    engine::RectTransform* body = parts.body;
    UiImage::Add(UiRect::Create("Versus", body, UiPlace::Fill().Inset(0, 700, 0, 0)),
                 "Match/Start/versus_panel", false);

    engine::RectTransform* me =
        UiRect::Create("FindMe", body, UiPlace::At({-220.0f, 460.0f}, {340.0f, 340.0f}));
    engine::Image* bg = nullptr;
    engine::Text* name = nullptr;
    // bg and name are reused for both blocks, so the player's results are stored in the popup
    // before the second call overwrites them.
    popup->imageMyAvatar = AvatarBlock(me, "My", &bg, &name);
    popup->imageMyAvatarBG = bg;
    popup->textMyName = name;
    UiLabel::Add(body, "TextVersus", "VS", UiPlace::At({0.0f, 480.0f}, {140.0f, 110.0f}),
                 {.fontSize = 72, .bold = true});
    // The found opponent drops to y -30 of its slot, level with the player.
    engine::RectTransform* slot =
        UiRect::Create("EnemySlot", body, UiPlace::At({220.0f, 490.0f}, {340.0f, 340.0f}));
    // The slot sits at 490, so ending at -30 gives 460, the height of FindMe. Moving either one,
    // or changing y_position_find_user_complete, breaks that match.
    engine::RectTransform* enemy =
        UiRect::Create("FindUser", slot, UiPlace::At({0.0f, 0.0f}, {340.0f, 340.0f}));
    popup->imageEnemyAvatar = AvatarBlock(enemy, "Enemy", &bg, &name);
    popup->imageEnemyAvatarBG = bg;
    popup->textEnemyName = name;
    popup->textEnemyName->text = "Searching...";
    popup->findUser = enemy;

    engine::RectTransform* topic =
        UiRect::Create("FindTopic", body, UiPlace::At({0.0f, -170.0f}, {760.0f, 620.0f}));
    UiLabel::Add(topic, "TextTopicTitle", "Topic", UiPlace::At({0.0f, 250.0f}, {600.0f, 70.0f}),
                 {.fontSize = 46, .bold = true});
    engine::RectTransform* cards =
        UiRect::Create("Cards", topic, UiPlace::At({0.0f, -40.0f}, {640.0f, 420.0f}));
    // Starting steps 3, 0, 1, 2: the card at step 2 is in front, so it is made last.
    for (int i = 0; i < CARD_COUNT; ++i) {
        engine::RectTransform* rt = UiRect::Create("TopicCard" + std::to_string(i), cards,
                                                   UiPlace::At({0, 0}, {600.0f, 340.0f}));
        auto* card = rt->gameObject()->AddComponent<TopicCard>();
        card->image = UiImage::Add(rt, "", false);
        // The cycle of 4 matches CARD_COUNT; a fifth card would start on step 3 together with the
        // first. The step is set before UpdateStepView so the first view can reflect it.
        card->currentStep = (i + 3) % 4;
        card->UpdateStepView();
        popup->listTopicCards.push_back(card);
    }
    popup->textTopicName =
        UiLabel::Add(topic, "TextTopicName", "", UiPlace::At({0.0f, -270.0f}, {700.0f, 80.0f}),
                     {.fontSize = 52, .bold = true});
    popup->findTopic = topic->gameObject();
    topic->gameObject()->SetActive(false);

    // The handler outlives this function and tests its Ref first, so a tap does nothing once the
    // popup is gone.
    engine::Ref<PopupStart> ref(popup);
    popup->buttonStart =
        UiButton::Add(body, "ButtonStart", "Start", UiPlace::At({0.0f, -545.0f}, {460.0f, 130.0f}),
                      {.sprite = "UI/button_go", .fontSize = 60}, [ref] {
                          if (ref) ref->OnStartTapped();
                      });
    popup->buttonStart->gameObject()->SetActive(false);

    // The first match: once the wheel stops, the guide points at Start.
    engine::RectTransform* guide = UiRect::Create("TutorialStart", parts.root, UiPlace::Fill());
    TutorialBlur* blur = TutorialBlur::Build(guide->gameObject());
    TutorialPanelBuilder::Step step;
    step.text = "Your topic is set! Tap START";
    step.targetPaths = {"ButtonStart"};
    TutorialPanel* panel =
        TutorialPanelBuilder::Add(guide->gameObject(), "TutorialStartPanel", step, blur);
    // The target path ButtonStart is looked up from this popup's root, so renaming the button
    // means changing the path too.
    panel->searchRoot = engine::Ref<engine::GameObject>(parts.root);
    panel->onlyAtCounter = 0;
    panel->gameObject()->SetActive(true);
    return parts.root;
}

engine::GameObject* PopupStartPrefab::BuildTopicSelector(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, PopupTopicSelector::PREFAB_NAME,
                                                    "Choose a Topic", {900.0f, 1500.0f});
    auto* selector = parts.root->AddComponent<PopupTopicSelector>();
    engine::Ref<PopupTopicSelector> ref(selector);
    // Nine rows 130 apart with a height of 110 leave gaps of 20 and run from 520 down to -520.
    // Topics past the ninth get no row. The handler captures i by value because the loop variable
    // is gone when a tap arrives.
    for (int i = 0; i < 9; ++i) {
        float y = 520.0f - static_cast<float>(i) * 130.0f;
        selector->listButtons.push_back(
            UiButton::Add(parts.body, "ButtonTopic" + std::to_string(i), "",
                          UiPlace::At({0.0f, y}, {600.0f, 110.0f}),
                          {.sprite = "UI/button_secondary", .fontSize = 44}, [ref, i] {
                              if (ref) ref->OnStartTapped(i);
                          }));
    }
    return parts.root;
}
