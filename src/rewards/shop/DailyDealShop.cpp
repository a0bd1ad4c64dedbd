/*
 * Draws, stores and shows the six daily cards. Build lays out the section and fills four parallel
 * lists, one entry per card. On each enable, Refresh draws and saves a new deal if one is due, the
 * countdown text is set, and after a short delay LoadAndFill reads the stored deal back and paints
 * the cards. Only rarities are stored; prices come from the configuration or the built-in list at
 * the time of filling.
 */
#include "rewards/shop/DailyDealShop.h"

#include <algorithm>
#include <cstdio>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "device/DeviceClock.h"
#include "dolls/DollUtilities.h"
#include "dolls/ServiceCalls.h"
#include "json/RecordJson.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

const std::vector<std::string>& DailyDealShop::typeName() {
    static const std::vector<std::string> names{"Common", "Rare", "Epic", "Legendary"};
    return names;
}

std::string DailyDealShop::CountdownText(int resetHour, int hour, int minute) {
    // Minutes from now to the reset hour; a negative result means today's reset has passed, so a
    // day is added. For a reset at 7, 23:30 gives -990, then 450, shown as 07h30m. At 07:00 sharp
    // the result is 0 and stays 00h00m.
    int r = (resetHour - hour) * 60 - minute;
    if (r < 0) r += 1440;
    char text[32];
    std::snprintf(text, sizeof text, " %02dh%02dm", r / 60, r % 60);
    return std::string("Refresh in:") + text;
}

DailyDealShop* DailyDealShop::Build(engine::RectTransform* parent, float width) {
    engine::RectTransform* root =
        engine::RectTransform::Create("DailyDealShop", parent->gameObject());
    root->SetSizeDelta({width, 900.0f});
    auto* shop = root->gameObject()->AddComponent<DailyDealShop>();
    UiImage::Add(root, "Shop/section", false);
    UiLabel::Add(
        root, "TextTitle", "Daily deals",
        UiPlace::At({30.0f, -50.0f}, {400.0f, 70.0f}).Anchor({0.0f, 1.0f}).Pivot({0.0f, 0.5f}),
        {.fontSize = 50, .bold = true, .alignment = engine::TextAnchor::MiddleLeft});
    shop->txtRefreshTime = UiLabel::Add(
        root, "txtRefreshTime", "",
        UiPlace::At({-30.0f, -50.0f}, {400.0f, 60.0f}).Anchor({1.0f, 1.0f}).Pivot({1.0f, 0.5f}),
        {.fontSize = 36,
         .color = UiPalette::TEXT_SOFT,
         .alignment = engine::TextAnchor::MiddleRight});
    engine::RectTransform* cards = UiRect::Create("dailyDealCards", root, UiPlace::Fill());
    for (int i = 0; i < DailyDealItemInfo::CARD_COUNT; ++i) {
        // Three cards to a row: x is -262, 0 or 262, and y is -290 for the first row and -670 for
        // the second. Card 4 lands at (0, -670), measured from the section's top centre.
        const float x = (static_cast<float>(i % 3) - 1.0f) * 262.0f;
        const float y = -290.0f - 380.0f * static_cast<float>(i / 3);
        engine::RectTransform* card = UiRect::Create(
            std::to_string(i), cards, UiPlace::At({x, y}, {245.0f, 350.0f}).Anchor({0.5f, 1.0f}));
        // The sprite and the tag below are placeholders in the Common look until LoadAndFill sets
        // the drawn rarity. Each list gets one entry per pass, which keeps index i the same card
        // in all of them.
        shop->backgroundItemImgs.emplace_back(UiImage::Add(card, "Shop/card_common", false));
        engine::RectTransform* tag = UiRect::Create(
            "tagItemImgs", card, UiPlace::At({0.0f, -40.0f}, {200.0f, 64.0f}).Anchor({0.5f, 1.0f}));
        shop->tagItemImgs.emplace_back(UiImage::Add(tag, "Shop/tag_common", false));
        shop->tagItemTxts.emplace_back(
            UiLabel::Fill(tag, "tagItemTxts", "Common", {.fontSize = 32, .bold = true}));
        // The first card is the day's free one; the others show their price.
        shop->txtPrices.emplace_back(
            UiLabel::Add(card, "txtPrices", i == 0 ? "FREE" : "",
                         UiPlace::At({0.0f, 50.0f}, {240.0f, 60.0f}).Anchor({0.5f, 0.0f}),
                         {.fontSize = 40, .bold = true}));
    }
    return shop;
}

void DailyDealShop::OnEnable() {
    // The store stays cached for the run, so every opening runs the check.
    Refresh();
    // Must follow Refresh, which sets the timeToReset that the text is worked out from.
    RefreshCountdown();
    // Each opening takes a new token, and a delayed fill runs only if its token is still the
    // latest. If the section is enabled twice within half a second, the first timer finds 2 where
    // it kept 1 and leaves the fill to the second.
    const int token = ++fillToken_;
    engine::Ref<DailyDealShop> self(this);
    Invoke(
        [self, token] {
            if (self && self->fillToken_ == token) self->LoadAndFill();
        },
        FILL_DELAY);
}

void DailyDealShop::Refresh() {
    // Read before the early returns, so the countdown follows the configured hour even when no
    // deal is drawn.
    timeToReset = ServiceCalls::Config().dailydeal_reset_time;
    const std::string today = DollUtilities::GetTodayString();
    const std::string marker = KEY_LAST_DAY_DEAL.Get();
    if (today == marker) return;
    const engine::DateTime now = engine::DeviceClock::Current().Local();
    // Before the reset hour yesterday's deal stays: with a reset at 7, a look at 05:00 returns
    // here and one at 07:00 draws. An empty marker means no deal was ever drawn, so the first one
    // does not wait for the hour.
    if (now.hour < timeToReset && !marker.empty()) return;
    DrawDeal();
    // The marker is what stops a second draw today; the deal saved beside it is what LoadAndFill
    // reads back.
    KEY_LAST_DAY_DEAL.Set(today);
    KEY_LAST_DAILY_ITEM.Set(engine::ToJson(dailyDealItemInfo));
}

void DailyDealShop::DrawDeal() {
    const DollConfigValues& config = ServiceCalls::Config();
    // A configured price list is taken only if it covers all four rarities; a shorter one leaves
    // the current prices in place.
    if (config.dailydeal_coin_prices.size() >= static_cast<std::size_t>(RARITY_COUNT))
        coinPrices = config.dailydeal_coin_prices;
    dailyDealItemInfo.itemInfos.assign(DailyDealItemInfo::CARD_COUNT, ItemInfo{});
    dailyDealItemInfo.itemTypes.assign(DailyDealItemInfo::CARD_COUNT, 0);
    // Weights by rarity, Common first, for a card whose configured list is missing or empty. They
    // add up to 100, so Legendary comes up about 5 times in 100.
    static const std::vector<float> defaults{40.0f, 35.0f, 20.0f, 5.0f};
    for (int i = 0; i < DailyDealItemInfo::CARD_COUNT; ++i) {
        const auto& percents = config.dailydeal_percents;
        const std::vector<float>& weights =
            static_cast<std::size_t>(i) < percents.size() &&
                    !percents[static_cast<std::size_t>(i)].item_percent.empty()
                ? percents[static_cast<std::size_t>(i)].item_percent
                : defaults;
        // The clamp keeps the index within 0 to 3, even if a configured list holds more than four
        // weights.
        dailyDealItemInfo.itemTypes[static_cast<std::size_t>(i)] =
            std::clamp(DollUtilities::ChooseRandom(weights), 0, RARITY_COUNT - 1);
    }
}

void DailyDealShop::RefreshCountdown() {
    const engine::DateTime now = engine::DeviceClock::Current().Local();
    if (engine::Text* text = txtRefreshTime.get())
        text->text = CountdownText(timeToReset, now.hour, now.minute);
}

void DailyDealShop::LoadAndFill() {
    // Parsing goes into a local copy, so a failed read cannot leave the current deal half
    // overwritten.
    DailyDealItemInfo loaded;
    const std::string json = KEY_LAST_DAILY_ITEM.Get();
    if (!json.empty() && engine::FromJson(json, loaded, KEY_LAST_DAILY_ITEM.key()))
        dailyDealItemInfo = loaded;
    const DollConfigValues& config = ServiceCalls::Config();
    // Repeated from DrawDeal because on most openings no draw takes place, and the prices must
    // still follow the configuration.
    if (config.dailydeal_coin_prices.size() >= static_cast<std::size_t>(RARITY_COUNT))
        coinPrices = config.dailydeal_coin_prices;
    for (std::size_t i = 0; i < static_cast<std::size_t>(DailyDealItemInfo::CARD_COUNT); ++i) {
        // A stored rarity out of range (an edited profile) reads as Common.
        int type = i < dailyDealItemInfo.itemTypes.size() ? dailyDealItemInfo.itemTypes[i] : 0;
        if (type < 0 || type >= RARITY_COUNT) type = 0;
        const auto t = static_cast<std::size_t>(type);
        if (i < tagItemImgs.size() && tagItemImgs[i]) tagItemImgs[i]->sprite = tagSprites[t];
        if (i < backgroundItemImgs.size() && backgroundItemImgs[i])
            backgroundItemImgs[i]->sprite = backgroundSprites[t];
        if (i < tagItemTxts.size() && tagItemTxts[i]) tagItemTxts[i]->text = typeName()[t];
        // Card 0 is skipped so that it keeps the FREE label set in Build.
        if (i >= 1 && i < txtPrices.size() && txtPrices[i] && t < coinPrices.size())
            txtPrices[i]->text = std::to_string(coinPrices[t]);
    }
}
