/*
 * Assembles the task screen's objects and connects their taps. Build creates the frame and the
 * PopupTask component, then hands that component to the helpers, which create the crown bar, the
 * rows and the notice and store references in its fields. Taps go from a button to its TaskCell or
 * TaskGiftButton, and a row's go and payment come back to PopupTask through the two callbacks set
 * in BuildRow. Places are fixed offsets, so resizing one part means checking its neighbours.
 */
#include "rewards/tasks/PopupTaskPrefab.h"

#include <array>
#include <string>

#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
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

// Anchor at the middle of the parent's top edge; offsets from it are negative to go down.
constexpr engine::Vec2 TOP{0.5f, 1.0f};
// Shared by the track and the gift positions. The gifts follow the fill just as long as both use
// the same width.
constexpr float BAR_WIDTH = 720.0f;

struct RowText {
    TaskType type;
    const char* description;
};
// The order here is the order on screen from top to bottom, and each entry names its type, so it
// may differ from the enum's order. A new task type needs an entry: a short list still compiles
// and leaves a null description.
constexpr std::array<RowText, TASK_TYPE_COUNT> ROWS = {{{TaskType::trophy, "Win trophies"},
                                                        {TaskType::sumScore, "Collect score"},
                                                        {TaskType::unlockItem, "Unlock items"},
                                                        {TaskType::winMatch, "Win matches"},
                                                        {TaskType::playMatch, "Play matches"}}};

// Makes an icon with a number to its right and returns the number's label for the caller to keep.
// The label gets the plain name and the icon the suffix "Icon", so the object with the field's
// name is the one whose text changes. Left alignment keeps the first digit beside the icon however
// long the number grows.
engine::Text* Number(engine::GameObject* parent, const std::string& name, const std::string& icon,
                     engine::Vec2 pos) {
    UiImage::Add(UiRect::Create(name + "Icon", parent, UiPlace::At(pos, {52.0f, 52.0f})), icon,
                 false);
    engine::RectTransform* rt =
        UiRect::Create(name, parent, UiPlace::At({pos.x + 62.0f, pos.y}, {80.0f, 52.0f}));
    engine::Text* label = UiLabel::On(rt, "0", {.fontSize = 34, .bold = true});
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

// The index picks both the entry in ROWS and the place. Rows are 215 apart and 200 high, which
// leaves 15 between them: row 0 sits at -110 and row 4 at -970, inside the list's height of 1100.
void BuildRow(engine::GameObject* list, int index, PopupTask& popup) {
    const RowText& text = ROWS[static_cast<std::size_t>(index)];
    engine::RectTransform* row =
        UiRect::Create(std::to_string(index), list,
                       UiPlace::At({0.0f, -110.0f - 215.0f * index}, {860.0f, 200.0f}).Anchor(TOP));
    UiImage::Add(row, "UI/Tasks/task_row");
    auto* cell = row->gameObject()->AddComponent<TaskCell>();
    cell->taskType = text.type;
    engine::GameObject* go = row->gameObject();
    engine::RectTransform* desc =
        UiRect::Create("textDescription", go, UiPlace::At({-160.0f, 45.0f}, {460.0f, 60.0f}));
    cell->textDescription = engine::Ref<engine::Text>(
        UiLabel::On(desc, text.description, {.fontSize = 40, .bold = true}));
    cell->textDescription->alignment = engine::TextAnchor::MiddleLeft;
    engine::RectTransform* count =
        UiRect::Create("textCount", go, UiPlace::At({150.0f, 45.0f}, {200.0f, 60.0f}));
    cell->textCount =
        engine::Ref<engine::Text>(UiLabel::On(count, "0/0", {.fontSize = 38, .bold = true}));
    cell->textCrown =
        engine::Ref<engine::Text>(Number(go, "textCrown", "UI/crown", {-360.0f, -40.0f}));
    cell->textTicket =
        engine::Ref<engine::Text>(Number(go, "textTicket", "UI/ticket", {-220.0f, -40.0f}));
    cell->textCoin = engine::Ref<engine::Text>(Number(go, "textCoin", "UI/coin", {-80.0f, -40.0f}));
    engine::Ref<TaskCell> ref(cell);
    // Turns a TaskCell method into a click handler, so the three buttons share one null test. The
    // returned lambda copies the Ref and the method pointer, because it runs long after this
    // function and its locals are gone.
    auto tap = [ref](void (TaskCell::*handler)()) {
        return [ref, handler] {
            if (ref) (ref.get()->*handler)();
        };
    };
    cell->buttonGo = engine::Ref<engine::Button>(
        UiButton::Add(&engine::RectTransform::Of(*go), "buttonGo", "Go",
                      UiPlace::At({300.0f, -35.0f}, {220.0f, 100.0f}),
                      UiButton::Compact("UI/button_go"), tap(&TaskCell::OnGoTapped)));
    // Claim and x2 sit side by side: their centres are 175 apart and their half widths 90 and 75,
    // leaving a gap of 10. Together they cover the area of the go button and the done mark, so
    // these must be shown in turn; nothing here hides any of them.
    cell->buttonClaim = engine::Ref<engine::Button>(
        UiButton::Add(&engine::RectTransform::Of(*go), "buttonClaim", "Claim",
                      UiPlace::At({170.0f, -35.0f}, {180.0f, 96.0f}),
                      UiButton::Compact("UI/button_primary"), tap(&TaskCell::OnClaimTapped)));
    cell->buttonClaimX2 = engine::Ref<engine::Button>(
        UiButton::Add(&engine::RectTransform::Of(*go), "buttonClaimX2", "x2",
                      UiPlace::At({345.0f, -35.0f}, {150.0f, 96.0f}),
                      UiButton::Compact("UI/button_video"), tap(&TaskCell::OnClaimX2Tapped)));
    engine::RectTransform* done =
        UiRect::Create("objCompleted", go, UiPlace::At({300.0f, -35.0f}, {220.0f, 96.0f}));
    UiImage::Add(done, "UI/Tasks/task_done", false);
    UiLabel::On(UiRect::Create("Text", done->gameObject(), UiPlace::Fill()), "Done",
                {.fontSize = 38, .bold = true, .color = UiPalette::WHITE});
    cell->objCompleted = engine::Ref<engine::GameObject>(done->gameObject());
    // The cell knows the popup just through these two callbacks. PopupTask::Pay is where coins,
    // tickets and crowns are credited, so onPaid is the link that turns a claim into a balance,
    // and its arguments must stay in the order crowns, tickets, coins. Both test the Ref, since a
    // cell may call them at any later time.
    engine::Ref<PopupTask> popupRef(&popup);
    cell->onGo = [popupRef] {
        if (popupRef) popupRef->StartRandomMatch();
    };
    cell->onPaid = [popupRef](int crowns, int tickets, int coins) {
        if (popupRef) popupRef->Pay(crowns, tickets, coins);
    };
    popup.taskCells.push_back(ref);
}

// The track and the gift holder have the same centre, x 40, and the same width, so an x inside the
// holder means the same point along the track.
void BuildCrownBar(engine::GameObject* body, PopupTask& popup) {
    engine::RectTransform* bar = UiRect::Create(
        "CrownBar", body, UiPlace::At({0.0f, -150.0f}, {860.0f, 190.0f}).Anchor(TOP));
    UiImage::Add(
        UiRect::Create("Crown", bar->gameObject(), UiPlace::At({-380.0f, -20.0f}, {90.0f, 90.0f})),
        "UI/crown", false);
    engine::RectTransform* track = UiRect::Create("Track", bar->gameObject(),
                                                  UiPlace::At({40.0f, -20.0f}, {BAR_WIDTH, 44.0f}));
    UiImage::Add(track, "UI/Tasks/crown_bar_track", false);
    engine::RectTransform* fill =
        UiRect::Create("imageCrownBar", track->gameObject(), UiPlace::Fill());
    engine::Image* fillImage = UiImage::Add(fill, "UI/Tasks/crown_bar_fill");
    // PopupTask::RefreshCrownBar sets this image's fill amount, which calls for the filled type.
    // The image is decoration, so it is taken out of hit testing.
    fillImage->type = engine::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    fillImage->raycastTarget = false;
    popup.imageCrownBar = engine::Ref<engine::Image>(fillImage);
    engine::RectTransform* crownText = UiRect::Create(
        "textCrown", bar->gameObject(), UiPlace::At({-380.0f, -82.0f}, {110.0f, 44.0f}));
    popup.textCrown =
        engine::Ref<engine::Text>(UiLabel::On(crownText, "0", {.fontSize = 34, .bold = true}));
    engine::RectTransform* gifts = UiRect::Create("taskGifts", bar->gameObject(),
                                                  UiPlace::At({40.0f, 50.0f}, {BAR_WIDTH, 120.0f}));
    // The 5 is the length of GIFT_POINTS and has to follow it.
    for (int i = 0; i < 5; ++i) {
        int point = PopupTask::GIFT_POINTS[i];
        // Maps a point to its place on the track, from -360 to 360, then moves it 40 to the left:
        // point 20 gives -360 + 144 - 40 = -256, point 100 gives 320. With the shift the last gift
        // ends at 320 + 48 + 40 = 408, inside the bar's half width of 430; without it the edge
        // would be at 448. BAR_WIDTH comes first in the product, so the division is done in float.
        float x = -BAR_WIDTH / 2 + BAR_WIDTH * point / PopupTask::maxCrown - 40.0f;
        engine::RectTransform* rt = UiRect::Create(std::to_string(i), gifts->gameObject(),
                                                   UiPlace::At({x, 0.0f}, {96.0f, 96.0f}));
        // Created before the gift's image so that it lies behind it, and larger, 140 against 96,
        // so that it shows around the edges. It starts switched off.
        engine::RectTransform* glow =
            UiRect::Create("objGlow", rt->gameObject(), UiPlace::At({}, {140.0f, 140.0f}));
        UiImage::Add(glow, "UI/Tasks/gift_glow", false);
        glow->gameObject()->SetActive(false);
        engine::Image* image = UiImage::Add(
            UiRect::Create("image", rt->gameObject(), UiPlace::Fill()), "UI/Tasks/gift_closed");
        auto* gift = rt->gameObject()->AddComponent<TaskGiftButton>();
        // The point is also the key under which PopupTask::ResetTasks clears the claim, so it has
        // to be one of GIFT_POINTS.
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
        UiLabel::On(
            UiRect::Create("Point", rt->gameObject(), UiPlace::At({0.0f, -62.0f}, {80.0f, 36.0f})),
            std::to_string(point), {.fontSize = 26});
        // RefreshCrownBar redraws the gifts through this list; one that is not added would miss
        // each change of the crown count.
        popup.taskGifts.push_back(ref);
    }
}

// Hangs on the popup's root and not on the body, so its dim covers the whole frame. PopupTask::Pay
// fills the three numbers and switches it on, and the OK button switches it off again.
void BuildRewardNotice(engine::GameObject* root, PopupTask& popup) {
    engine::RectTransform* notice = UiRect::Create("popupReward", root, UiPlace::Fill());
    UiImage::Tinted(notice, "UI/dim", {1.0f, 1.0f, 1.0f, 0.6f});
    engine::RectTransform* panel =
        UiRect::Create("Panel", notice->gameObject(), UiPlace::At({}, {760.0f, 560.0f}));
    UiImage::Add(panel, "UI/popup_frame");
    UiLabel::On(
        UiRect::Create("Title", panel->gameObject(), UiPlace::At({0.0f, 190.0f}, {600.0f, 80.0f})),
        "You got", {.fontSize = 54, .bold = true});
    popup.textRewardCrown = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardCrown", "UI/crown", {-260.0f, 40.0f}));
    popup.textRewardTicket = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardTicket", "UI/ticket", {-60.0f, 40.0f}));
    popup.textRewardCoin = engine::Ref<engine::Text>(
        Number(panel->gameObject(), "textRewardCoin", "UI/coin", {140.0f, 40.0f}));
    engine::Ref<PopupTask> ref(&popup);
    UiButton::Add(panel, "buttonRewardOk", "OK", UiPlace::At({0.0f, -170.0f}, {360.0f, 120.0f}),
                  UiButton::Compact("UI/button_primary"), [ref] {
                      if (ref) ref->HideRewardPopup();
                  });
    // Starts hidden, as there is nothing to report before the first claim.
    notice->gameObject()->SetActive(false);
    popup.popupReward = engine::Ref<engine::GameObject>(notice->gameObject());
}

}  // namespace

// Must run before the screen is requested by its path.
void PopupTaskPrefab::Register() {
    engine::Resources::RegisterPrefab(PATH, &Build);
}

// The component has to exist before the helpers run, as they write into its fields and append to
// its lists.
engine::GameObject* PopupTaskPrefab::Build(engine::GameObject* parent) {
    PopupLayout::Parts parts =
        PopupLayout::Build(parent, PopupTask::PREFAB_NAME, "Daily tasks", {980.0f, 1720.0f});
    auto* popup = parts.root->AddComponent<PopupTask>();
    engine::GameObject* body = parts.body->gameObject();
    engine::RectTransform* refresh = UiRect::Create(
        "textRefreshTime", body, UiPlace::At({0.0f, -30.0f}, {800.0f, 60.0f}).Anchor(TOP));
    popup->textRefreshTime =
        engine::Ref<engine::Text>(UiLabel::On(refresh, "Refresh in:", {.fontSize = 38}));
    BuildCrownBar(body, *popup);
    engine::RectTransform* list = UiRect::Create(
        "taskCells", body, UiPlace::At({0.0f, -260.0f}, {860.0f, 1100.0f}).Anchor(TOP));
    // Moving the pivot to the top edge changes which point of the list the position refers to, so
    // the position is set again: the list now starts at -260, below the crown bar, and reaches
    // down to -1360.
    list->SetPivot({0.5f, 1.0f});
    list->SetAnchoredPosition({0.0f, -260.0f});
    for (int i = 0; i < TASK_TYPE_COUNT; ++i) BuildRow(list->gameObject(), i, *popup);
    // Built last so that it lies above the bar and the rows.
    BuildRewardNotice(parts.root, *popup);
    return parts.root;
}
