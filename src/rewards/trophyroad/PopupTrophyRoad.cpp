/*
 * Builds the trophy road as a scrolling column of city cells with reward nodes between them, and
 * pays what the current trophy count has earned when it opens. Build lays everything out once and
 * keeps references in trophyRoadCells and nodes, in the same order as the config lists. OnEnable
 * then calls UpdateView, which pays first, sets the marks, fog and road fill, scrolls to the
 * active segment and launches the reward pictures. Payout entries refer to cities and nodes by
 * index, so those parallel lists must stay aligned.
 */
#include "rewards/trophyroad/PopupTrophyRoad.h"

#include <algorithm>

#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "resources/Resources.h"
#include "rewards/trophyroad/RewardFlight.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace {

// Null when the service hub or its event controller is absent, so callers test the result before
// logging.
FirebaseEventController* Logger() {
    GameServiceController* hub = GameServiceController::Instance();
    return hub ? hub->firebaseEvent.get() : nullptr;
}

}  // namespace

engine::GameObject* PopupTrophyRoad::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts =
        UiPopupFrame::Build(parent, NAME, "Trophy Road", {1000.0f, 1700.0f});
    auto* popup = parts.root->AddComponent<PopupTrophyRoad>();
    popup->trophyRoadConfig =
        engine::Resources::Load<TrophyRoadConfig>(TrophyRoadConfig::RESOURCE_PATH);
    // A failed load is replaced by a default-constructed config, so the list references taken
    // below have an object to refer to.
    if (!popup->trophyRoadConfig) popup->trophyRoadConfig = std::make_shared<TrophyRoadConfig>();
    const auto& cities = popup->trophyRoadConfig->listCityUnlocks;
    const auto& nodeList = popup->trophyRoadConfig->listNodeRewards;
    const int m = static_cast<int>(cities.size());

    engine::RectTransform* root =
        UiRect::Create("Road", parts.body, UiPlace::Fill().Inset(20.0f, 20.0f, 20.0f, 90.0f));
    UiImage::Add(root, "")->color.a = 0.0f;
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* viewport = UiRect::Create("Viewport", root, UiPlace::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("Content", viewport->gameObject());
    // The content is anchored and pivoted at the bottom edge, so it grows upward and a negative y
    // position scrolls towards higher cities.
    content->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    content->SetPivot({0.5f, 0.0f});
    // One cell height per city, with at least one so that an empty city list still gives the
    // content a height.
    content->SetSizeDelta({0.0f, CELL_HEIGHT * static_cast<float>(std::max(m, 1))});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->viewport = viewport;
    scroll->content = content;
    popup->scrollRect = scroll;
    popup->contentHolder = content;

    // City c sits at rank m-1-c from the bottom.
    std::vector<engine::RectTransform*> cellRects(m, nullptr);
    for (int c = 0; c < m; ++c) {
        // The config lists the highest city first, while the road climbs from the bottom. With
        // four cities, city 0 gets rank 3 and its centre lies 3.5 cell heights above the content's
        // bottom.
        const int rank = m - 1 - c;
        engine::RectTransform* cell =
            UiRect::Create("City" + std::to_string(c), content,
                           UiPlace::At({0.0f, CELL_HEIGHT * (rank + 0.5f)}, {940.0f, CELL_HEIGHT})
                               .Anchor({0.5f, 0.0f}));
        cellRects[c] = cell;
        engine::RectTransform* road =
            UiRect::Create("RoadStrip", cell, UiPlace::At({-330.0f, 0.0f}, {60.0f, CELL_HEIGHT}));
        UiImage::Add(road, "TrophyRoad/road_segment", false);
        engine::RectTransform* fillRt = UiRect::Create("Fill", road, UiPlace::Fill());
        engine::Image* fill = UiImage::Add(fillRt, "TrophyRoad/road_fill", false);
        // A vertical fill lets UpdateView show partial progress within this cell by setting a
        // fraction from 0 to 1.
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Vertical;
        engine::RectTransform* picture =
            UiRect::Create("CityPicture", cell, UiPlace::At({170.0f, -40.0f}, {500.0f, 500.0f}));
        UiImage::Add(picture, cities[c].citySprite, false);
        engine::RectTransform* fog =
            UiRect::Create("Fog", cell, UiPlace::At({170.0f, -40.0f}, {540.0f, 540.0f}));
        UiImage::Add(fog, "TrophyRoad/fog", false);
        engine::RectTransform* namePanel =
            UiRect::Create("NamePanel", cell, UiPlace::At({175.0f, 270.0f}, {400.0f, 90.0f}));
        UiImage::Add(namePanel, "Home/city_plate", false);
        UiLabel::Fill(namePanel, "TextCityName", cities[c].cityName,
                      {.fontSize = 38, .bold = true, .color = UiPalette::WHITE});
        engine::RectTransform* locked =
            UiRect::Create("LockedPanel", cell, UiPlace::At({170.0f, -300.0f}, {380.0f, 90.0f}));
        UiImage::Add(locked, "UI/panel", false);
        engine::RectTransform* coin =
            UiRect::Create("IconCoin", locked, UiPlace::At({-120.0f, 0.0f}, {64.0f, 64.0f}));
        UiImage::Add(coin, "UI/coin", false);
        UiLabel::Add(locked, "TextDiamondUnlockReward", std::to_string(cities[c].diamondReward),
                     UiPlace::At({40.0f, 0.0f}, {220.0f, 70.0f}), {.fontSize = 44, .bold = true});
        engine::RectTransform* done =
            UiRect::Create("Done", cell, UiPlace::At({330.0f, 260.0f}, {90.0f, 90.0f}));
        UiImage::Add(done, "UI/check", false);
        // The button sits near the cell's top edge, where the next city begins, so it names the
        // count needed for the city above. City 0 has none above it and uses TOP_CITY_HINT.
        const int hintCount = c > 0 ? cities[c - 1].trophyCondition : TOP_CITY_HINT;
        engine::Button* condition =
            UiButton::Add(cell, "ButtonCondition", "",
                          UiPlace::At({-330.0f, CELL_HEIGHT / 2.0f - 10.0f}, {110.0f, 110.0f}),
                          {.sprite = "UI/trophy"},
                          [popup, hintCount] { popup->ShowHintTrophyCondition(hintCount); });
        UiLabel::Add(
            &engine::RectTransform::Of(*condition->gameObject()), "TextTrophyCondition",
            std::to_string(c > 0 ? cities[c - 1].trophyCondition : cities[0].trophyCondition),
            UiPlace::At({0.0f, -70.0f}, {140.0f, 50.0f}), {.fontSize = 34, .bold = true});
        // Pushed once per city in list order, because UpdateView and the payout entries look cells
        // up by city index.
        popup->trophyRoadCells.push_back({fog->gameObject(), done->gameObject(),
                                          locked->gameObject(), namePanel->gameObject(), fill,
                                          hintCount, coin});
    }

    // Each node sits in the cell of the city below it, by its condition.
    for (int i = 0; i < static_cast<int>(nodeList.size()); ++i) {
        const int cond = nodeList[i].trophyCondition;
        int j = -1;
        // Searching from the lowest city upward finds the nearest city whose condition is at or
        // above the node's. The node therefore belongs to the stretch of road that starts at city
        // j + 1.
        for (int k = m - 1; k >= 0; --k) {
            if (cities[k].trophyCondition >= cond) {
                j = k;
                break;
            }
        }
        // A node above the top city or not above the lowest one has no stretch to sit on. The
        // empty entry keeps the later nodes at their config indices.
        if (j < 0 || j + 1 >= m) {
            popup->nodes.push_back({});
            continue;
        }
        // The minimum of 1 prevents a division by zero when two neighbouring cities share a
        // condition.
        const int span = std::max(1, cities[j].trophyCondition - cities[j + 1].trophyCondition);
        // Maps the condition linearly onto the cell, measured from its centre. Between cities at
        // 100 and 200, a node at 150 gets y = 0, the middle, and one at 200 gets half a cell
        // height, the top edge.
        const float y = CELL_HEIGHT / static_cast<float>(span) *
                            static_cast<float>(cond - cities[j + 1].trophyCondition) -
                        CELL_HEIGHT / 2.0f;
        engine::Button* node = UiButton::Add(
            cellRects[j + 1], "Node" + std::to_string(i), "",
            UiPlace::At({-250.0f, y}, {100.0f, 100.0f}), {.sprite = nodeList[i].rewardSprite},
            [popup, cond] { popup->ShowHintTrophyCondition(cond); });
        engine::RectTransform* nodeRt = &engine::RectTransform::Of(*node->gameObject());
        UiLabel::Add(nodeRt, "TextReward", TrophyRoadConfig::Caption(nodeList[i]),
                     UiPlace::At({135.0f, 0.0f}, {170.0f, 60.0f}),
                     {.fontSize = 28, .bold = true, .alignment = engine::TextAnchor::MiddleLeft});
        engine::RectTransform* done =
            UiRect::Create("Done", nodeRt, UiPlace::At({40.0f, -40.0f}, {56.0f, 56.0f}));
        UiImage::Add(done, "UI/check", false);
        popup->nodes.push_back({done->gameObject(), nodeRt});
    }

    // The hint belongs to the popup body rather than the scrolling content, so it keeps its place
    // while the road moves.
    engine::RectTransform* hint =
        UiRect::Create("HintTrophyCondition", parts.body,
                       UiPlace::At({0.0f, 90.0f}, {520.0f, 100.0f}).Anchor({0.5f, 0.0f}));
    UiImage::Add(hint, "UI/tooltip", false);
    popup->textHintTrophyCondition =
        UiLabel::Fill(hint, "TextHint", "", {.fontSize = 40, .bold = true});

    // The balances the rewards fly to.
    engine::RectTransform* coins = &engine::RectTransform::Of(
        *UiBalanceCounter::Build(
             parts.body, "CoinCounter", UiBalanceCounter::Kind::Coin,
             UiPlace::At({-180.0f, -40.0f}, {260.0f, 72.0f}).Anchor({0.5f, 1.0f}))
             ->gameObject());
    engine::RectTransform* tickets = &engine::RectTransform::Of(
        *UiBalanceCounter::Build(
             parts.body, "TicketCounter", UiBalanceCounter::Kind::Ticket,
             UiPlace::At({180.0f, -40.0f}, {260.0f, 72.0f}).Anchor({0.5f, 1.0f}))
             ->gameObject());
    popup->flyRewardTarget = coins;
    popup->flyTicketTarget = tickets;
    // Flights use the popup's root as their layer, outside the viewport whose mask would clip them
    // on the way to the counters.
    popup->flyLayer = &engine::RectTransform::Of(*parts.root);
    return parts.root;
}

// UpdateView sets the scroll position while scrolling is disabled; EnableScroll gives control to
// the player after SCROLL_DELAY.
void PopupTrophyRoad::OnEnable() {
    if (FirebaseEventController* log = Logger()) log->LogEvent("popup_trophy_road_show");
    // The road holds still while it opens on the segment being filled.
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(false);
    UpdateView();
    Invoke([this] { EnableScroll(); }, SCROLL_DELAY);
}

void PopupTrophyRoad::EnableScroll() {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(true);
}

// More than a redraw: each call also runs the payout for the current trophy count. Without a
// config it stops before paying, with hasReward false.
void PopupTrophyRoad::UpdateView() {
    hasReward = false;
    currentTrophy = UserData::currentTrophy();
    if (!trophyRoadConfig) return;
    const TrophyRoadConfig& config = *trophyRoadConfig;
    lastPayout = TrophyRoadPayout::Pay(config, currentTrophy);
    hasReward = lastPayout.hasReward();
    FirebaseEventController* log = Logger();
    for (const TrophyRoadPayout::Paid& p : lastPayout.paid) {
        // Logging is optional. The payout has already run above, so a missing logger skips only
        // the events.
        if (!log) break;
        const int condition = p.isCity ? config.listCityUnlocks[p.index].trophyCondition
                                       : config.listNodeRewards[p.index].trophyCondition;
        log->LogEvent(p.isCity ? "trophy_road_unlock_city" : "trophy_road_unlock_reward",
                      "trophy_condition", condition);
    }
    if (hasReward) UserData::hooks().refreshTicket.Invoke();

    const auto& cities = config.listCityUnlocks;
    // Bounded by both lists, so a config with more cities than built cells cannot index past the
    // cells.
    const int m =
        std::min(static_cast<int>(cities.size()), static_cast<int>(trophyRoadCells.size()));
    int firstUnfilled = -1;
    for (int c = 0; c < m; ++c) {
        Cell& cell = trophyRoadCells[c];
        const bool reached = currentTrophy >= cities[c].trophyCondition;
        if (engine::GameObject* g = cell.fog.get()) g->SetActive(!reached);
        if (engine::GameObject* g = cell.done.get()) g->SetActive(reached);
        if (engine::GameObject* g = cell.lockedPanel.get()) g->SetActive(!reached);
        // City 0 has no road above it to measure, so its strip counts as full.
        float value = 1.0f;
        if (c > 0) {
            const int span = std::max(1, cities[c - 1].trophyCondition - cities[c].trophyCondition);
            // The fraction of the way from this city to the next one up. With cities at 100 and
            // 200, 150 trophies give 0.5; the clamp holds stretches not yet reached at 0 and
            // passed ones at 1.
            value = std::clamp(static_cast<float>(currentTrophy - cities[c].trophyCondition) /
                                   static_cast<float>(span),
                               0.0f, 1.0f);
        }
        if (engine::Image* fill = cell.fill.get()) fill->SetFillAmount(value);
        // The loop runs from the top city down and overwrites this, so it ends on the lowest
        // unfilled stretch. With cities at 300, 200, 100 and 0 and 150 trophies, both 1 and 2
        // qualify and 2 remains.
        if (value < 1.0f) firstUnfilled = c;
    }
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        if (engine::GameObject* done = nodes[i].done.get())
            done->SetActive(TrophyRoadPayout::IsNodeDone(config, i, currentTrophy));
    }
    // Scroll so the segment being filled is in view.
    if (firstUnfilled >= 0) {
        if (engine::RectTransform* content = contentHolder.get()) {
            // In that example the rank is 4 - 1 - 2 = 1, so the content moves down half a cell and
            // part of the previous stretch stays visible. At rank 0 the maximum keeps the shift at
            // zero, so no gap opens below the road.
            const int rank = static_cast<int>(cities.size()) - 1 - firstUnfilled;
            content->SetAnchoredPosition(
                {0.0f, -std::max(0.0f, CELL_HEIGHT * (static_cast<float>(rank) - 0.5f))});
        }
    }
    // Only the label is stored, so the tooltip is reached as its parent. It stays hidden until a
    // condition or node button is tapped.
    if (engine::GameObject* hint =
            textHintTrophyCondition ? textHintTrophyCondition->gameObject()->parent() : nullptr)
        hint->SetActive(false);
    // What was paid now shows its mark when its pictures set off.
    for (const TrophyRoadPayout::Paid& p : lastPayout.paid) {
        engine::GameObject* done = nullptr;
        engine::RectTransform* from = nullptr;
        std::string sprite = "UI/coin";
        // Coins are the default picture and target. A node replaces the picture with its own, and
        // only a ticket node changes the target to the ticket counter.
        engine::RectTransform* to = flyRewardTarget.get();
        if (p.isCity && p.index < static_cast<int>(trophyRoadCells.size())) {
            done = trophyRoadCells[p.index].done.get();
            from = trophyRoadCells[p.index].prize.get();
        } else if (!p.isCity && p.index < static_cast<int>(nodes.size())) {
            done = nodes[p.index].done.get();
            from = nodes[p.index].picture.get();
            sprite = config.listNodeRewards[p.index].rewardSprite;
            if (p.type == TrophyRoadRewardType::ticket) to = flyTicketTarget.get();
        }
        // Skipped before the mark is hidden, so a paid node without a place on the road, or an
        // index outside the lists, starts no flight and leaves the marks set above alone.
        if (!from || !to || !flyLayer) continue;
        if (done) done->SetActive(false);
        // The flight's callback runs later, so it holds a Ref to the mark and tests it, in case
        // the popup has been destroyed by then.
        engine::Ref<engine::GameObject> mark(done);
        RewardFlight::Fly(*this, *flyLayer, sprite, *from, *to, p.flyingPictures, [mark] {
            if (engine::GameObject* m = mark.get()) m->SetActive(true);
        });
    }
    if (hasReward) GameSound::Play(SOUND_PAID);
}

// Shared by the city and node buttons, each passing its own count; a new tap replaces the text of
// a hint already on screen.
void PopupTrophyRoad::ShowHintTrophyCondition(int trophyCount) {
    engine::Text* text = textHintTrophyCondition.get();
    if (!text) return;
    text->text = "Reach " + std::to_string(trophyCount) + " trophies";
    if (engine::GameObject* hint = text->gameObject()->parent()) hint->SetActive(true);
}
