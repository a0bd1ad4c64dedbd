/*
 * Creates the canvas and the room's object tree under one root that is kept inactive until the
 * last step, so RoomDecor starts with its config, lists, selector and notice already in place.
 * Each list is filled in index order, which lets RoomDecor address images, unlock buttons and
 * variant buttons by plain numbers. Taps come back through small callbacks that hold a Ref to the
 * room and test it before the call. Siblings made later lie over earlier ones: parts, unlock
 * buttons, selector, back button and coin count, then the notice.
 */
#include "decor/room/RoomDecorBuilder.h"

#include "core/UserData.h"
#include "decor/room/RoomDecor.h"
#include "decor/room/RoomDecorButton.h"
#include "decor/view/DecoreUi.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr float ROOM_W = 1080.0f, ROOM_H = 1920.0f;
constexpr float SELECTOR_HEIGHT = 330.0f;

// Keeps the coin count in step with the balance while the room is up.
class RoomCoinLabel : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    // The balance is read every frame, so coins spent by UnlockDecor show without the label being
    // told.
    void Update() override {
        if (label) label->text = std::to_string(UserData::coin());
    }
};

}  // namespace

RoomDecor* RoomDecorBuilder::Build() {
    engine::RectTransform* canvas = engine::RectTransform::Create("RoomDecorCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* root = engine::RectTransform::Create("RoomDecor", canvas->gameObject());
    root->Stretch();
    DecoreUi::AddImage(root, "UI/bg_dots");
    // Off before RoomDecor is added: its Start reads the lists that the rest of Build fills.
    root->gameObject()->SetActive(false);
    auto* room = root->gameObject()->AddComponent<RoomDecor>();
    room->roomDecorConfig =
        engine::Resources::Load<RoomDecorConfig>(RoomDecorConfig::RESOURCE_PATH);
    // An empty config makes VariantCount 0 for all parts, so the scene still comes up, with no
    // part drawn.
    if (!room->roomDecorConfig) room->roomDecorConfig = std::make_shared<RoomDecorConfig>();
    engine::Ref<RoomDecor> ref(room);

    engine::RectTransform* parts =
        engine::RectTransform::Create("listDecorImages", root->gameObject());
    parts->SetSizeDelta({ROOM_W, ROOM_H});
    engine::RectTransform* unlocks =
        engine::RectTransform::Create("listUnlockButtons", root->gameObject());
    unlocks->SetSizeDelta({ROOM_W, ROOM_H});
    for (int p = 0; p < RoomDecorData::PART_COUNT; ++p) {
        // A part the config does not list keeps an empty rectangle and no name; it still takes its
        // place in both lists, so later indexes do not shift.
        RoomPartConfig part;
        if (p < static_cast<int>(room->roomDecorConfig->listParts.size())) {
            part = room->roomDecorConfig->listParts[static_cast<std::size_t>(p)];
        }
        // From a top-left corner with y down to a centre offset with y up. A part at x 100, y 200
        // and 300 by 400 in size gets x = 100 + 150 - 540 = -290 and y = 960 - (200 + 200) = 560.
        engine::Vec2 centre{part.x + part.width / 2 - ROOM_W / 2,
                            ROOM_H / 2 - (part.y + part.height / 2)};
        engine::RectTransform* rt = DecoreUi::Rect(
            parts->gameObject(), part.partName.empty() ? std::to_string(p) : part.partName,
            {0.5f, 0.5f}, centre, {part.width, part.height});
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        auto* tap = rt->gameObject()->AddComponent<RoomDecorButton>();
        tap->roomDecor = ref;
        tap->roomDecorIndex = p;
        rt->gameObject()->SetActive(false);
        room->listDecorImages.emplace_back(image);

        // Placed under unlocks and not under the part, whose object is inactive while locked and
        // would hide a child button with it.
        engine::Button* unlock =
            DecoreUi::SpriteButton(unlocks->gameObject(), "unlock_" + part.partName, "UI/button_go",
                                   "", {0.5f, 0.5f}, centre, {260.0f, 130.0f}, [ref, p] {
                                       if (ref) ref->UnlockDecor(p);
                                   });
        engine::RectTransform* coin = DecoreUi::Rect(unlock->gameObject(), "Icon", {0.0f, 0.5f},
                                                     {56.0f, 4.0f}, {70.0f, 70.0f});
        DecoreUi::AddImage(coin, "UI/coin")->raycastTarget = false;
        engine::Text* price = DecoreUi::Label(unlock->gameObject(), "TextPrice",
                                              std::to_string(RoomDecor::unlockPrice), 52,
                                              {0.5f, 0.5f}, {36.0f, 2.0f}, {150.0f, 90.0f});
        price->bold = true;
        price->color = {1.0f, 1.0f, 1.0f, 1.0f};
        unlock->gameObject()->SetActive(false);
        room->listUnlockButtons.emplace_back(unlock->gameObject());
    }

    // The selector: slides up from below the screen.
    room->selectorShow = SELECTOR_HEIGHT / 2 + 20.0f;
    // Measured from the bottom edge by the anchor below: 165 + 20 = 185 when shown, -330 when
    // hidden. The panel starts at the hidden value to agree with isHided, which starts true.
    room->selectorHide = -SELECTOR_HEIGHT;
    engine::RectTransform* selector =
        DecoreUi::Rect(root->gameObject(), "selectorView", {0.5f, 0.0f}, {0.0f, room->selectorHide},
                       {1040.0f, SELECTOR_HEIGHT});
    DecoreUi::AddImage(selector, "UI/panel");
    room->selectorView = engine::Ref<engine::RectTransform>(selector);
    engine::RectTransform* items =
        engine::RectTransform::Create("listItemButtons", selector->gameObject());
    items->Stretch();
    const float step = 210.0f;
    for (int j = 0; j < VARIANT_BUTTONS; ++j) {
        // For the four buttons x comes to -375, -165, 45 and 255. Moving the row 60 to the left
        // keeps the last cell, whose right edge is at 350, clear of the close button, which begins
        // at 385.
        float x = -step * (VARIANT_BUTTONS - 1) / 2.0f + j * step - 60.0f;
        engine::Button* button =
            DecoreUi::SpriteButton(items->gameObject(), std::to_string(j), "UI/list_cell", "",
                                   {0.5f, 0.5f}, {x, 0.0f}, {190.0f, 190.0f}, [ref, j] {
                                       if (ref) ref->OnItemTapped(j);
                                   });
        // Children by position, as the room reads them: 1 the icon, 4 the selected mark.
        engine::GameObject* go = button->gameObject();
        // The empty rects hold positions 0, 2 and 3; without them the icon and the mark would move
        // down and RoomDecor would find the wrong child.
        DecoreUi::Rect(go, "Shade", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto* icon = DecoreUi::AddImage(
            DecoreUi::Rect(go, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f}), "");
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        DecoreUi::Rect(go, "Spacer1", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        DecoreUi::Rect(go, "Spacer2", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        engine::RectTransform* mark =
            DecoreUi::Rect(go, "selected", {1.0f, 1.0f}, {-30.0f, -30.0f}, {60.0f, 60.0f});
        DecoreUi::AddImage(mark, "UI/check")->raycastTarget = false;
        mark->gameObject()->SetActive(false);
        room->listItemButtons.emplace_back(button);
    }
    DecoreUi::SpriteButton(selector->gameObject(), "buttonCloseSelector", "UI/button_close", "",
                           {1.0f, 0.5f}, {-80.0f, 0.0f}, {110.0f, 110.0f}, [ref] {
                               if (ref) ref->OnHideSelector();
                           });

    DecoreUi::SpriteButton(root->gameObject(), "buttonBack", "UI/button_back", "", {0.0f, 1.0f},
                           {90.0f, -110.0f}, {120.0f, 120.0f}, [ref] {
                               if (ref) ref->BackToHome();
                           });
    engine::RectTransform* coins = DecoreUi::Rect(root->gameObject(), "coinCount", {1.0f, 1.0f},
                                                  {-170.0f, -110.0f}, {280.0f, 100.0f});
    DecoreUi::AddImage(coins, "UI/tooltip");
    DecoreUi::AddImage(
        DecoreUi::Rect(coins->gameObject(), "Icon", {0.0f, 0.5f}, {50.0f, 0.0f}, {70.0f, 70.0f}),
        "UI/coin");
    engine::Text* count = DecoreUi::Label(coins->gameObject(), "TextCoin", "", 48, {0.5f, 0.5f},
                                          {30.0f, 0.0f}, {180.0f, 80.0f});
    count->bold = true;
    coins->gameObject()->AddComponent<RoomCoinLabel>()->label = engine::Ref<engine::Text>(count);

    DecoreUi::Prompt notEnough =
        DecoreUi::BuildPrompt(root->gameObject(), "goPopupNotEnough", "Coins",
                              "Not enough coins yet. Win matches to earn more!", "OK", "Close");
    // A notice, not a question: one OK in the middle.
    notEnough.no->gameObject()->SetActive(false);
    auto& ok = engine::RectTransform::Of(*notEnough.yes->gameObject());
    // Only x changes, so the button keeps the height the prompt gave it.
    ok.SetAnchoredPosition({0.0f, ok.anchoredPosition().y});
    engine::Ref<engine::GameObject> popup(notEnough.root);
    notEnough.yes->onClick.AddListener([popup] {
        if (popup) popup->SetActive(false);
    });
    room->goPopupNotEnough = popup;
    root->gameObject()->SetActive(true);
    return room;
}
