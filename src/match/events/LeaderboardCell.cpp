/*
 * Builds one leaderboard row and stores references to the parts that vary, leaving their content
 * empty. LeaderboardPanel makes the rows once, places them and later fills them through these
 * references.
 */
#include "match/events/LeaderboardCell.h"

#include <string>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

LeaderboardCell* LeaderboardCell::Build(engine::RectTransform* content, int index, float width) {
    // Anchor and pivot are both at the top centre, so the row hangs down from its y position and
    // the panel can stack rows by their top edges.
    engine::RectTransform* row = UiRect::Create(
        "Cell" + std::to_string(index), content,
        UiPlace::At({0.0f, 0.0f}, {width, HEIGHT}).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}));
    auto* cell = row->gameObject()->AddComponent<LeaderboardCell>();
    cell->imageCell = UiImage::Add(row, "Events/leaderboard_cell", false);
    // Children are placed from the row's centre, so x is counted from an edge: a width of 880
    // gives left = -440 and puts the rank at -370.
    const float left = -width / 2.0f;
    cell->textRank =
        UiLabel::Add(row, "TextRank", "", UiPlace::At({left + 70.0f, 0.0f}, {110.0f, 90.0f}),
                     {.fontSize = 44, .bold = true});
    engine::RectTransform* bg = UiRect::Create(
        "AvatarBackground", row, UiPlace::At({left + 190.0f, 0.0f}, {104.0f, 104.0f}));
    cell->imageAvatarBackground = UiImage::Add(bg, "", false);
    engine::RectTransform* icon =
        UiRect::Create("Avatar", bg, UiPlace::Fill().Inset(8.0f, 8.0f, 8.0f, 8.0f));
    cell->imageAvatar = UiImage::Add(icon, "", false);
    // Without wrapping, a long name stays on one line and off the score below.
    cell->textName = UiLabel::Add(
        row, "TextName", "", UiPlace::At({left + 420.0f, 16.0f}, {330.0f, 60.0f}),
        {.fontSize = 38, .bold = true, .alignment = engine::TextAnchor::MiddleLeft, .wrap = false});
    cell->textScore =
        UiLabel::Add(row, "TextScore", "", UiPlace::At({left + 420.0f, -30.0f}, {330.0f, 50.0f}),
                     {.fontSize = 32,
                      .color = UiPalette::TEXT_SOFT,
                      .alignment = engine::TextAnchor::MiddleLeft});
    // Counted from the right edge: at width 880 the coin is at 185 and the reward at 290.
    engine::RectTransform* coin =
        UiRect::Create("IconCoin", row, UiPlace::At({width / 2.0f - 255.0f, 0.0f}, {56.0f, 56.0f}));
    UiImage::Add(coin, "UI/coin", false);
    cell->textReward = UiLabel::Add(
        row, "TextReward", "", UiPlace::At({width / 2.0f - 150.0f, 0.0f}, {150.0f, 60.0f}),
        {.fontSize = 38, .bold = true, .alignment = engine::TextAnchor::MiddleLeft});
    return cell;
}
