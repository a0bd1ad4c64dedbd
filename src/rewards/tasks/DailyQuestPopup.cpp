/*
 * Builds the quest list in code and runs it. Register gives Build to the resource system, Build
 * assembles the frame, the gift bar and one row for each task type, and OnEnable redraws rows, bar
 * and countdown from the rows' current fields. A row's taps travel through its QuestCell back to
 * this popup, to OpenFeature for go and to RefreshGiftBar after a collect. The tables below are
 * indexed by the enum's numeric value, so their order and the enum's have to change together.
 */
#include "rewards/tasks/DailyQuestPopup.h"

#include <array>

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/popups/AnimationPopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/popups/PopupLayout.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "device/DeviceClock.h"
#include "resources/Resources.h"
#include "rewards/tasks/PopupTask.h"
#include "rewards/tasks/QuestCell.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

// Entry i belongs to enum value i. A list that is one entry short still compiles and leaves a null
// pointer at the end, which TypeName must not turn into a string_view. QuestCell sends these words
// as the quest_type of its claim event, so renaming one changes what is logged.
constexpr std::array<const char*, DAILY_TASK_TYPE_COUNT> NAMES = {
    "login", "photo", "addDoll", "spin",     "ads",      "share",
    "hair",  "dress", "subface", "wardrobe", "dailyDeal"};
// Spin and ads, at indices 3 and 4, are the two that need 3. An entry left out at the end would
// compile as 0 and its row would read "(0/0)".
constexpr std::array<int, DAILY_TASK_TYPE_COUNT> TARGETS = {1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 1};
// Build copies these into the rows, and QuestCell::UpdateView adds the count behind them, as in
// "Spin the wheel (0/3)".
constexpr std::array<const char*, DAILY_TASK_TYPE_COUNT> DESCRIPTIONS = {
    "Collect the daily reward", "Decorate a photo",       "Save a new doll",
    "Spin the wheel",           "Watch videos",           "Share a photo",
    "Try a new hairstyle",      "Try a new dress",        "Make up a face",
    "Visit the wardrobe",       "Look at the daily deals"};

// A negative tab leaves the manager's selected tab as it was, which is what the types without a
// tab of their own ask for with -1. The tab is stored before the load is requested, so it is
// already in place when the scene comes up. Without a manager nothing is loaded.
void OpenCharacterScene(int tab) {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    if (tab >= 0) manager->selectedCharacterItemTab = tab;
    manager->LoadToScene(GameScenes::CHARACTER_SCENE, 1.0f);
}

}  // namespace

// The value is checked as an int because a cast can put a number outside the enumerators into the
// type: -1 or 11 gives an empty view instead of a read past the table. The views point at string
// literals, so they stay valid however long the caller keeps them.
std::string_view DailyQuestPopup::TypeName(DailyTaskType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < DAILY_TASK_TYPE_COUNT ? NAMES[static_cast<std::size_t>(i)] : "";
}

// Uses the same range check as TypeName: spin has value 3 and gets TARGETS[3], while a value of 11
// skips the table and takes the fallback.
int DailyQuestPopup::Target(DailyTaskType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < DAILY_TASK_TYPE_COUNT ? TARGETS[static_cast<std::size_t>(i)] : 3;
}

// Each reference is tested before use, so a popup with unset fields passes through here without
// effect. The countdown is worked out once per enable, not on a timer.
void DailyQuestPopup::OnEnable() {
    for (auto& cell : questCells) {
        if (cell) cell->UpdateView();
    }
    RefreshGiftBar();
    engine::DateTime now = engine::DeviceClock::Current().Local();
    // The reset hour is 0 here, so the label counts to local midnight and not to the task screen's
    // 7:00. At 21:30 it reads "Refresh in: 02h30m"; the space after the colon comes from
    // TimeLeftText.
    if (textRefreshTime)
        textRefreshTime->text = "Refresh in:" + PopupTask::TimeLeftText(now.hour, now.minute, 0);
    // Movement is stopped before the content is put back, as a glide left over from an earlier
    // drag could carry the list away from its top again.
    if (scrollRect) {
        // The list's top at the view's top (its pivot and anchors are at the top).
        scrollRect->StopMovement();
        if (scrollRect->content) scrollRect->content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// Counts from the cells' status fields, not from what they display, so it can run before or after
// their UpdateView. A null cell is not counted as completed but still counts in the size, which
// keeps the share below 1.
void DailyQuestPopup::RefreshGiftBar() {
    int completed = 0;
    for (auto& cell : questCells)
        completed += cell && cell->status == TaskCellStatus::completed ? 1 : 0;
    // An empty list gives 0 and avoids 0/0. Both counts become float first, since integer division
    // would give 0 until the last row is done; 3 of 11 gives about 0.27.
    float share = questCells.empty()
                      ? 0.0f
                      : static_cast<float>(completed) / static_cast<float>(questCells.size());
    if (imageGiftBar) imageGiftBar->SetFillAmount(share);
    // A count divided by itself is exactly 1, so the comparison needs no tolerance; 10 of 11 gives
    // about 0.91 and keeps the bar. The bar and the button are set to opposite states because they
    // occupy the same place.
    bool full = share >= 1.0f;
    if (buttonFullReward) buttonFullReward->SetActive(full);
    if (objGiftBar) objGiftBar->SetActive(!full);
}

// The hide is requested before the switch, so it happens for each type, also for ads, which opens
// no screen here. Types that go through the bridge do nothing more when it is null; the character
// scene types use GameManagerData and don't depend on it. There is no default case, so a compiler
// that checks enum switches can point out a new type that was not handled.
void DailyQuestPopup::OpenFeature(DailyTaskType type) {
    if (auto* animator = gameObject()->GetComponent<AnimationPopup>()) animator->OnHide();
    MainPopupBridge* bridge = MainPopupBridge::Instance();
    switch (type) {
        case DailyTaskType::login:
            if (bridge) bridge->ShowDaily();
            break;
        case DailyTaskType::photo:
        case DailyTaskType::share:
            if (bridge) bridge->ShowGallery(true);
            break;
        case DailyTaskType::addDoll:
        case DailyTaskType::subface:
            OpenCharacterScene(-1);
            break;
        case DailyTaskType::hair:
            OpenCharacterScene(2);
            break;
        case DailyTaskType::dress:
            OpenCharacterScene(14);
            break;
        case DailyTaskType::spin:
            if (bridge) bridge->ShowSpin();
            break;
        case DailyTaskType::wardrobe:
            if (bridge) bridge->OnShowWardrobe();
            break;
        case DailyTaskType::dailyDeal:
            if (bridge) bridge->ShowStore();
            break;
        case DailyTaskType::ads:
            break;
    }
}

// Has to run before the path is asked for, because the prefab exists just as this link between
// path and function.
void DailyQuestPopup::Register() {
    engine::Resources::RegisterPrefab(PREFAB_PATH, &Build);
}

// The component is added to the root first, so that each part can be stored in its field as soon
// as it is made. Texts set here are placeholders until OnEnable and UpdateView write the real
// ones.
engine::GameObject* DailyQuestPopup::Build(engine::GameObject* parent) {
    PopupLayout::Parts parts =
        PopupLayout::Build(parent, PREFAB_NAME, "Daily quests", {980.0f, 1720.0f});
    auto* popup = parts.root->AddComponent<DailyQuestPopup>();
    engine::GameObject* body = parts.body->gameObject();
    engine::RectTransform* refresh = UiRect::Create(
        "textRefreshTime", body, UiPlace::At({0.0f, -30.0f}, {800.0f, 60.0f}).Anchor({0.5f, 1.0f}));
    popup->textRefreshTime =
        engine::Ref<engine::Text>(UiLabel::On(refresh, "Refresh in:", {.fontSize = 38}));
    engine::RectTransform* bar = UiRect::Create(
        "objGiftBar", body, UiPlace::At({0.0f, -110.0f}, {760.0f, 44.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(bar, "UI/Tasks/crown_bar_track");
    engine::Image* fill =
        UiImage::Add(UiRect::Create("imageGiftBar", bar->gameObject(), UiPlace::Fill()),
                     "UI/Tasks/crown_bar_fill");
    // RefreshGiftBar drives this image through its fill amount, so it has to be of the filled type
    // and grow along the horizontal axis.
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    popup->imageGiftBar = engine::Ref<engine::Image>(fill);
    popup->objGiftBar = engine::Ref<engine::GameObject>(bar->gameObject());
    // Parented to the body and not to the bar: RefreshGiftBar switches the bar off at the moment
    // this button appears, and a child would vanish with it.
    engine::Button* full =
        UiButton::Add(&engine::RectTransform::Of(*body), "buttonFullReward", "",
                      UiPlace::At({0.0f, -110.0f}, {120.0f, 120.0f}).Anchor({0.5f, 1.0f}),
                      UiButton::Compact("UI/Tasks/gift_closed"), {});
    full->gameObject()->SetActive(false);
    popup->buttonFullReward = engine::Ref<engine::GameObject>(full->gameObject());

    engine::RectTransform* view = engine::RectTransform::Create("ScrollView", body);
    // The view fills the body, then its top edge comes down by 170 to leave room for the countdown
    // and the gift bar.
    view->Stretch();
    view->SetOffsetMax({0.0f, -170.0f});
    view->gameObject()->AddComponent<engine::RectMask>();
    UiImage::Tinted(view, "", {1.0f, 1.0f, 1.0f, 0.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* content =
        engine::RectTransform::Create("questCells", view->gameObject());
    // Anchored along the view's top edge with the pivot at its own top, the content takes the
    // view's width and grows downward as rows are added. OnEnable's reset to position 0 means
    // "scrolled to the top" only with these settings.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    // The group stacks the rows and the fitter gives the content their total height, which the
    // scroll range depends on: 11 rows of 150 with ten gaps of 16 make 1810, more than the whole
    // popup's 1720.
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16.0f;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::FitMode::PreferredSize;
    scroll->content = engine::Ref<engine::RectTransform>(content);
    popup->scrollRect = engine::Ref<engine::ScrollRect>(scroll);

    engine::Ref<DailyQuestPopup> popupRef(popup);
    // The index serves as object name, enum value and description index at once, which works
    // because the enumerators run from 0 without gaps.
    for (int i = 0; i < DAILY_TASK_TYPE_COUNT; ++i) {
        engine::RectTransform* row = UiRect::Create(std::to_string(i), content->gameObject(),
                                                    UiPlace::At({}, {840.0f, 150.0f}));
        UiImage::Add(row, "UI/Tasks/quest_row");
        auto* cell = row->gameObject()->AddComponent<QuestCell>();
        cell->taskType = static_cast<DailyTaskType>(i);
        cell->description = DESCRIPTIONS[static_cast<std::size_t>(i)];
        cell->popup = popupRef;
        engine::GameObject* go = row->gameObject();
        engine::RectTransform* text =
            UiRect::Create("textDescription", go, UiPlace::At({-150.0f, 0.0f}, {470.0f, 110.0f}));
        cell->textDescription =
            engine::Ref<engine::Text>(UiLabel::On(text, "", {.fontSize = 34, .bold = true}));
        cell->textDescription->alignment = engine::TextAnchor::MiddleLeft;
        cell->imageReward = engine::Ref<engine::Image>(UiImage::Add(
            UiRect::Create("imageReward", go, UiPlace::At({130.0f, 0.0f}, {56.0f, 56.0f})),
            "UI/coin"));
        cell->textReward = engine::Ref<engine::Text>(UiLabel::On(
            UiRect::Create("textReward", go, UiPlace::At({205.0f, 0.0f}, {90.0f, 56.0f})), "200",
            {.fontSize = 32, .bold = true}));
        // The button handlers outlive this loop, so they copy a Ref and test it at the tap instead
        // of holding the bare cell pointer.
        engine::Ref<QuestCell> ref(cell);
        cell->buttonGo = engine::Ref<engine::GameObject>(
            UiButton::Add(&engine::RectTransform::Of(*go), "buttonGo", "Go",
                          UiPlace::At({330.0f, 0.0f}, {150.0f, 90.0f}),
                          UiButton::Compact("UI/button_go"),
                          [ref] {
                              if (ref) ref->OnGoTapped();
                          })
                ->gameObject());
        cell->buttonCollect = engine::Ref<engine::GameObject>(
            UiButton::Add(&engine::RectTransform::Of(*go), "buttonCollect", "Collect",
                          UiPlace::At({330.0f, 0.0f}, {150.0f, 90.0f}),
                          UiButton::Compact("UI/button_primary"),
                          [ref] {
                              if (ref) ref->OnCollectTapped();
                          })
                ->gameObject());
        // The done mark lies exactly where the two buttons are; UpdateView decides by status which
        // of the three is active.
        engine::RectTransform* done =
            UiRect::Create("objCompleted", go, UiPlace::At({330.0f, 0.0f}, {150.0f, 90.0f}));
        UiImage::Add(done, "UI/Tasks/task_done");
        cell->objCompleted = engine::Ref<engine::GameObject>(done->gameObject());
        // Rows never change state, so a skip by video would change nothing:
        // the list offers none.
        popup->questCells.push_back(ref);
    }
    return parts.root;
}
