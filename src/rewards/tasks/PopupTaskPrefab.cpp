#include "rewards/tasks/PopupTaskPrefab.h"

#include <array>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/ui/UiBuild.h"
#include "resources/Resources.h"
#include "rewards/tasks/PopupTask.h"
#include "rewards/tasks/TaskCell.h"
#include "rewards/tasks/TaskGiftButton.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr engine::Vec2 TOP{0.5f, 1.0f};
constexpr float BAR_WIDTH = 720.0f;

struct RowText {
    TaskType type;
    const char* description;
};
constexpr std::array<RowText, TASK_TYPE_COUNT> ROWS = {{{TaskType::trophy, "Win trophies"},
                                                        {TaskType::sumScore, "Collect score"},
                                                        {TaskType::unlockItem, "Unlock items"},
                                                        {TaskType::winMatch, "Win matches"},
                                                        {TaskType::playMatch, "Play matches"}}};

engine::Text* Number(engine::GameObject* parent, const std::string& name, const std::string& icon,
                     engine::Vec2 pos) {
    UiBuild::Picture(UiBuild::Rect(name + "Icon", parent, {52.0f, 52.0f}, pos), icon)
        ->raycastTarget = false;
    engine::RectTransform* rt = UiBuild::Rect(name, parent, {80.0f, 52.0f}, {pos.x + 62.0f, pos.y});
    engine::Text* label = UiBuild::Label(rt, "0", 34, UiBuild::TEXT_COLOR, true);
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

void BuildRow(engine::GameObject* list, int index, PopupTask& popup) {
    const RowText& text = ROWS[static_cast<std::size_t>(index)];
    engine::RectTransform* row = UiBuild::Rect(std::to_string(index), list, {860.0f, 200.0f},
                                               {0.0f, -110.0f - 215.0f * index}, TOP);
    UiBuild::Picture(row, "UI/Tasks/task_row");
    auto* cell = row->gameObject()->AddComponent<TaskCell>();
    cell->taskType = text.type;
    engine::GameObject* go = row->gameObject();
    engine::RectTransform* desc =
        UiBuild::Rect("textDescription", go, {460.0f, 60.0f}, {-160.0f, 45.0f});
    cell->textDescription = engine::Ref<engine::Text>(
        UiBuild::Label(desc, text.description, 40, UiBuild::TEXT_COLOR, true));
    cell->textDescription->alignment = engine::TextAnchor::MiddleLeft;
    engine::RectTransform* count = UiBuild::Rect("textCount", go, {200.0f, 60.0f}, {150.0f, 45.0f});
    cell->textCount =
        engine::Ref<engine::Text>(UiBuild::Label(count, "0/0", 38, UiBuild::TEXT_COLOR, true));
    cell->textCrown =
        engine::Ref<engine::Text>(Number(go, "textCrown", "UI/crown", {-360.0f, -40.0f}));
    cell->textTicket =
        engine::Ref<engine::Text>(Number(go, "textTicket", "UI/ticket", {-220.0f, -40.0f}));
    cell->textCoin = engine::Ref<engine::Text>(Number(go, "textCoin", "UI/coin", {-80.0f, -40.0f}));
    engine::Ref<TaskCell> ref(cell);
    auto tap = [ref](void (TaskCell::*handler)()) {
        return [ref, handler] {
            if (ref) (ref.get()->*handler)();
        };
    };
    cell->buttonGo = engine::Ref<engine::Button>(UiBuild::Button("buttonGo", go, "UI/button_go",
                                                                 {220.0f, 100.0f}, {300.0f, -35.0f},
                                                                 tap(&TaskCell::OnGoTapped), "Go"));
    cell->buttonClaim = engine::Ref<engine::Button>(
        UiBuild::Button("buttonClaim", go, "UI/button_primary", {180.0f, 96.0f}, {170.0f, -35.0f},
                        tap(&TaskCell::OnClaimTapped), "Claim"));
    cell->buttonClaimX2 = engine::Ref<engine::Button>(
        UiBuild::Button("buttonClaimX2", go, "UI/button_video", {150.0f, 96.0f}, {345.0f, -35.0f},
                        tap(&TaskCell::OnClaimX2Tapped), "x2"));
    engine::RectTransform* done =
        UiBuild::Rect("objCompleted", go, {220.0f, 96.0f}, {300.0f, -35.0f});
    UiBuild::Picture(done, "UI/Tasks/task_done")->raycastTarget = false;
    UiBuild::Label(UiBuild::Fill("Text", done->gameObject()), "Done", 38, UiBuild::WHITE, true);
    cell->objCompleted = engine::Ref<engine::GameObject>(done->gameObject());
    engine::Ref<PopupTask> popupRef(&popup);
    cell->onGo = [popupRef] {
        if (popupRef) popupRef->StartRandomMatch();
    };
    cell->onPaid = [popupRef](int crowns, int tickets, int coins) {
        if (popupRef) popupRef->Pay(crowns, tickets, coins);
    };
    popup.taskCells.push_back(ref);
}

void BuildCrownBar(engine::GameObject* body, PopupTask& popup) {
    engine::RectTransform* bar =
        UiBuild::Rect("CrownBar", body, {860.0f, 190.0f}, {0.0f, -150.0f}, TOP);
    UiBuild::Picture(UiBuild::Rect("Crown", bar->gameObject(), {90.0f, 90.0f}, {-380.0f, -20.0f}),
                     "UI/crown")
        ->raycastTarget = false;
    engine::RectTransform* track =
        UiBuild::Rect("Track", bar->gameObject(), {BAR_WIDTH, 44.0f}, {40.0f, -20.0f});
    UiBuild::Picture(track, "UI/Tasks/crown_bar_track")->raycastTarget = false;
    engine::RectTransform* fill = UiBuild::Fill("imageCrownBar", track->gameObject());
    engine::Image* fillImage = UiBuild::Picture(fill, "UI/Tasks/crown_bar_fill");
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->raycastTarget = false;
    popup.imageCrownBar = engine::Ref<engine::Image>(fillImage);
    engine::RectTransform* crownText =
        UiBuild::Rect("textCrown", bar->gameObject(), {110.0f, 44.0f}, {-380.0f, -82.0f});
    popup.textCrown =
        engine::Ref<engine::Text>(UiBuild::Label(crownText, "0", 34, UiBuild::TEXT_COLOR, true));
    engine::RectTransform* gifts =
        UiBuild::Rect("taskGifts", bar->gameObject(), {BAR_WIDTH, 120.0f}, {40.0f, 50.0f});
    for (int i = 0; i < 5; ++i) {
        int point = PopupTask::GIFT_POINTS[i];
        float x = -BAR_WIDTH / 2 + BAR_WIDTH * point / PopupTask::maxCrown - 40.0f;
        engine::RectTransform* rt =
            UiBuild::Rect(std::to_string(i), gifts->gameObject(), {96.0f, 96.0f}, {x, 0.0f});
        engine::RectTransform* glow =
            UiBuild::Rect("objGlow", rt->gameObject(), {140.0f, 140.0f}, {});
        UiBuild::Picture(glow, "UI/Tasks/gift_glow")->raycastTarget = false;
        glow->gameObject()->SetActive(false);
        engine::Image* image =
            UiBuild::Picture(UiBuild::Fill("image", rt->gameObject()), "UI/Tasks/gift_closed");
        auto* gift = rt->gameObject()->AddComponent<TaskGiftButton>();
        gift->crownPoint = point;
        gift->spriteNormal = "UI/Tasks/gift_closed";
        gift->spriteOpened = "UI/Tasks/gift_open";
        gift->image = engine::Ref<engine::Image>(image);
        gift->objGlow = engine::Ref<engine::GameObject>(glow->gameObject());
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        engine::Ref<TaskGiftButton> ref(gift);
        button->onClick.AddListener([ref] {
            if (ref) ref->OnTapped();
        });
        UiBuild::Label(UiBuild::Rect("Point", rt->gameObject(), {80.0f, 36.0f}, {0.0f, -62.0f}),
                       std::to_string(point), 26);
        popup.taskGifts.push_back(ref);
    }
}

void BuildRewardNotice(engine::GameObject* root, PopupTask& popup) {
    engine::RectTransform* notice = UiBuild::Fill("popupReward", root);
    UiBuild::Picture(notice, "UI/dim", {1.0f, 1.0f, 1.0f, 0.6f});
    engine::RectTransform* panel =
        UiBuild::Rect("Panel", notice->gameObject(), {760.0f, 560.0f}, {});
    UiBuild::Picture(panel, "UI/popup_frame");
    UiBuild::Label(UiBuild::Rect("Title", panel->gameObject(), {600.0f, 80.0f}, {0.0f, 190.0f}),
                   "You got", 54, UiBuild::TEXT_COLOR, true);
    popup.textRewardCrown = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardCrown", "UI/crown", {-260.0f, 40.0f}));
    popup.textRewardTicket = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardTicket", "UI/ticket", {-60.0f, 40.0f}));
    popup.textRewardCoin = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardCoin", "UI/coin", {140.0f, 40.0f}));
    engine::Ref<PopupTask> ref(&popup);
    UiBuild::Button(
        "buttonRewardOk", panel->gameObject(), "UI/button_primary", {360.0f, 120.0f},
        {0.0f, -170.0f},
        [ref] {
            if (ref) ref->HideRewardPopup();
        },
        "OK");
    notice->gameObject()->SetActive(false);
    popup.popupReward = engine::Ref<engine::GameObject>(notice->gameObject());
}

}  // namespace

void PopupTaskPrefab::Register() {
    engine::Resources::RegisterPrefab(PATH, &Build);
}

engine::GameObject* PopupTaskPrefab::Build(engine::GameObject* parent) {
    PopupLayout::Parts parts =
        PopupLayout::Build(parent, PopupTask::PREFAB_NAME, "Daily tasks", {980.0f, 1720.0f});
    auto* popup = parts.root->AddComponent<PopupTask>();
    engine::GameObject* body = parts.body->gameObject();
    engine::RectTransform* refresh =
        UiBuild::Rect("textRefreshTime", body, {800.0f, 60.0f}, {0.0f, -30.0f}, TOP);
    popup->textRefreshTime = engine::Ref<engine::Text>(UiBuild::Label(refresh, "Refresh in:", 38));
    BuildCrownBar(body, *popup);
    engine::RectTransform* list =
        UiBuild::Rect("taskCells", body, {860.0f, 1100.0f}, {0.0f, -260.0f}, TOP);
    list->SetPivot({0.5f, 1.0f});
    list->SetAnchoredPosition({0.0f, -260.0f});
    for (int i = 0; i < TASK_TYPE_COUNT; ++i) BuildRow(list->gameObject(), i, *popup);
    BuildRewardNotice(parts.root, *popup);
    return parts.root;
}
