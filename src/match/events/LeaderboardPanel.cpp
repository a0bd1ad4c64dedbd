/*
 * Shows a leaderboard in a scrolling list backed by a fixed pool of rows. Build creates the pool
 * with every row inactive, GenerateCells writes the entries into it and sizes the content, and
 * CullRows then activates just the rows near the view. LateUpdate repeats the culling once the
 * content has moved. Both CullRows and ScrollToOwned compute rows from ROW_STEP and PADDING, so
 * they hold only while Build places the rows by the same two values.
 */
#include "match/events/LeaderboardPanel.h"

#include <algorithm>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "match/events/EventLeaderboard.h"
#include "match/events/LeaderboardCell.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace {

// From one row's top to the next: 132 + 10 = 142.
constexpr float ROW_STEP = LeaderboardCell::HEIGHT + 10.0f;
constexpr float PADDING = 10.0f;
// The player's row: the cyan of the original highlight, softened to the palette.
constexpr engine::Color OWNED_TINT{0.55f, 0.95f, 0.95f, 1.0f};

// Returns a reference, so an index outside the list needs an empty string that outlives the call;
// a stored avatar number may be out of range.
const std::string& Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(list.size())) return none;
    return list[index];
}

}  // namespace

LeaderboardPanel* LeaderboardPanel::Build(engine::RectTransform* parent, const std::string& name,
                                          float width, float height,
                                          std::shared_ptr<AvatarSpriteConfigScriptable> avatars) {
    engine::RectTransform* root =
        UiRect::Create(name, parent, UiPlace::At({0.0f, 0.0f}, {width, height}));
    UiImage::Add(root, "")->color.a = 0.0f;  // drags anywhere scroll it
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* viewport = UiRect::Create("Viewport", root, UiPlace::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("Content", viewport->gameObject());
    // Anchored across the top edge: a width delta of 0 means as wide as the viewport, and the
    // height delta is the content's full height. With the pivot at the top, the content's y is 0
    // at the start of the list and grows as it scrolls down.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    content->SetSizeDelta({0.0f, PADDING});
    scroll->viewport = viewport;
    scroll->content = content;

    auto* panel = root->gameObject()->AddComponent<LeaderboardPanel>();
    panel->avatarConfig = std::move(avatars);
    panel->listCellsHolder = content;
    panel->scrollRect = scroll;
    for (int i = 0; i < EventLeaderboard::maxCellCount; ++i) {
        LeaderboardCell* cell = LeaderboardCell::Build(content, i, width - 2.0f * PADDING);
        // Row 0 sits at -10, row 1 at -152, row 2 at -294. Rows never move afterwards; only their
        // content and active state change.
        engine::RectTransform::Of(*cell->gameObject())
            .SetAnchoredPosition({0.0f, -PADDING - ROW_STEP * static_cast<float>(i)});
        cell->gameObject()->SetActive(false);
        panel->cells.emplace_back(cell);
    }
    return panel;
}

// Fills the pool from the list in the order given. The rank shown is the position in the list, i +
// 1, not the entry's own rank field, so the caller must pass a sorted list.
void LeaderboardPanel::GenerateCells(const std::vector<UserLeaderboardInfo>& list) {
    // Beyond the pool an entry is not drawn; a stored board has thirty.
    const int shown = std::min(static_cast<int>(list.size()), static_cast<int>(cells.size()));
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        LeaderboardCell* cell = cells[i].get();
        if (!cell) continue;
        if (i < shown) UpdateCellView(*cell, list[i], i + 1);
    }
    shown_ = shown;
    // The content may not have moved, yet shown_ may have changed; resetting the mark makes
    // CullRows run instead of returning early.
    culledAt_ = -1.0f;
    CullRows();
    // Thirty entries give 20 + 142 * 30 = 4280.
    if (engine::RectTransform* content = listCellsHolder.get())
        content->SetSizeDelta({0.0f, 2.0f * PADDING + ROW_STEP * static_cast<float>(shown)});
}

void LeaderboardPanel::LateUpdate() {
    CullRows();
}

void LeaderboardPanel::CullRows() {
    engine::RectTransform* content = listCellsHolder.get();
    if (!content) return;
    const float y = content->anchoredPosition().y;
    // Makes the call from LateUpdate cheap while the list is at rest.
    if (y == culledAt_) return;
    culledAt_ = y;
    const float viewHeight = engine::RectTransform::Of(*gameObject()).rect().height;
    // With a view 760 high and y = 1000, first is 990 / 142 = 6, less 1 = 5, and last is 1750 /
    // 142 = 12, plus 1 = 13. Near the top the result would be negative, so it is held at 0.
    const int first = std::max(0, static_cast<int>((y - PADDING) / ROW_STEP) - 1);
    const int last = static_cast<int>((y + viewHeight - PADDING) / ROW_STEP) + 1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        LeaderboardCell* cell = cells[i].get();
        if (!cell) continue;
        const bool on = i < shown_ && i >= first && i <= last;
        // Only rows whose state differs are switched, so a small scroll touches few objects.
        if (cell->gameObject()->activeSelf() != on) cell->gameObject()->SetActive(on);
    }
}

// Rows are reused, so both the owned and the plain look are written in full; otherwise a row could
// keep the highlight of an earlier list.
void LeaderboardPanel::UpdateCellView(LeaderboardCell& cell, const UserLeaderboardInfo& data,
                                      int position) {
    if (engine::Image* row = cell.imageCell.get()) {
        row->sprite = data.isOwned ? "Events/leaderboard_cell_owned" : "Events/leaderboard_cell";
        row->color = data.isOwned ? OWNED_TINT : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (engine::Text* t = cell.textName.get())
        t->text = data.isOwned ? data.name + " (You)" : data.name;
    if (engine::Text* t = cell.textReward.get()) t->text = std::to_string(data.reward);
    if (engine::Text* t = cell.textScore.get()) t->text = std::to_string(data.score);
    if (engine::Text* t = cell.textRank.get()) t->text = std::to_string(position);
    if (avatarConfig) {
        if (engine::Image* i = cell.imageAvatar.get())
            i->sprite = Pick(avatarConfig->avatarIcons, data.avatar);
        if (engine::Image* i = cell.imageAvatarBackground.get())
            i->sprite = Pick(avatarConfig->avatarBackgrounds, data.avatarBG);
    }
}

// Needs GenerateCells first, since the content height set there limits the scroll.
void LeaderboardPanel::ScrollToOwned(const std::vector<UserLeaderboardInfo>& list) {
    engine::RectTransform* content = listCellsHolder.get();
    engine::ScrollRect* scroll = scrollRect.get();
    if (!content || !scroll) return;
    // Stops leftover motion from carrying the list away from the new position.
    scroll->StopMovement();
    // With no owned entry the list goes to the top; with several, the last one counts.
    int owned = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[i].isOwned) owned = i;
    }
    const float viewHeight = engine::RectTransform::Of(*gameObject()).rect().height;
    const float maxY = std::max(0.0f, content->sizeDelta().y - viewHeight);
    // Puts the row's top near the middle of the view. For index 14 and a view of 760, 1988 - 380 =
    // 1608; index 2 would give -96 and becomes 0, while index 29 would give 3738 and becomes 4280
    // - 760 = 3520.
    const float y =
        std::clamp(ROW_STEP * static_cast<float>(owned) - viewHeight / 2.0f, 0.0f, maxY);
    content->SetAnchoredPosition({0.0f, y});
    CullRows();
}
