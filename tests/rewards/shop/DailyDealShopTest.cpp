/*
 * Checks the daily deal shop inside the store popup, along with the free coin popup. The fixture
 * sets a local time, the store is switched off and on, and the shop then either keeps the stored
 * deal or draws a new one. Two stored keys steer this: the day of the last deal and the deal
 * itself as JSON. Tests write or read those keys around an opening and compare them with the
 * shop's memory and its card labels.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "dolls/premium/ScreenFixture.h"
#include "json/RecordJson.h"
#include "rewards/shop/DailyDealShop.h"
#include "rewards/shop/MoreCoinPopup.h"
#include "rewards/shop/StorePopup.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The store is built once per test and opened again for each time of day. The shop pointer belongs
// to the store's tree, so it is valid as long as root is.
class DailyDealShopTest : public ScreenFixture {
protected:
    DailyDealShopTest() {
        root = StorePopup::Build(canvas->gameObject());
        store = root->GetComponent<StorePopup>();
        shop = store->dailyDealShop.get();
    }
    // Opens the store at a local time and lets the cards fill.
    void OpenAt(const std::string& iso) {
        SetDay(iso);
        // Switching off first makes the second call a real opening even when the store was already
        // showing. The shop looks at the date on that opening.
        root->SetActive(false);
        root->SetActive(true);
        engine.Advance(0.6f);
    }
    // Parses what was saved rather than the shop's own copy, so a deal that was drawn but not
    // stored would be noticed.
    std::vector<int> StoredTypes() {
        DailyDealItemInfo info;
        EXPECT_TRUE(engine::FromJson(DailyDealShop::KEY_LAST_DAILY_ITEM.Get(), info, "deal"));
        return info.itemTypes;
    }

    engine::GameObject* root = nullptr;
    StorePopup* store = nullptr;
    DailyDealShop* shop = nullptr;
};

TEST(DailyDealCountdown, CountsDownToTheResetHour) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // Hours and minutes are counted to the next 07:00. From 10:30 that is 20 h 30 min, past
    // midnight; from 23:59 it is 1 min plus 7 h. At exactly 07:00 the text is zero, not 24 hours.
    for (const Case& c : {Case{5, 0, "Refresh in: 02h00m"}, Case{10, 30, "Refresh in: 20h30m"},
                          Case{7, 0, "Refresh in: 00h00m"}, Case{6, 59, "Refresh in: 00h01m"},
                          Case{23, 59, "Refresh in: 07h01m"}}) {
        EXPECT_EQ(DailyDealShop::CountdownText(7, c.hour, c.minute), c.text)
            << c.hour << ":" << c.minute;
    }
}

TEST_F(DailyDealShopTest, RaritiesFollowTheDefaultWeights) {
    // A fixed seed makes the sample the same on every run.
    engine::Random::InitState(5);
    const int draws = 20000;
    int common = 0, legendary = 0;
    // Each deal draws six cards, and 20000 / 6 gives 3333 deals in whole numbers, so the sample is
    // 19998 cards. The divisor n below repeats that rounding.
    for (int i = 0; i < draws / 6; ++i) {
        shop->DrawDeal();
        for (int t : shop->dailyDealItemInfo.itemTypes) {
            common += t == 0 ? 1 : 0;
            legendary += t == 3 ? 1 : 0;
        }
    }
    const double n = static_cast<double>(draws / 6 * 6);
    // Both tolerances are about four standard deviations for this sample size, so a fair draw fits
    // and a clearly shifted weight does not.
    EXPECT_NEAR(common / n, 0.40, 0.015);
    EXPECT_NEAR(legendary / n, 0.05, 0.006);
}

TEST_F(DailyDealShopTest, CardsShowTheirRarityAndPriceAndLegendaryIsSpelledRight) {
    DailyDealItemInfo deal;
    deal.itemTypes = {3, 3, 2, 1, 0, 7};  // the last one broken in storage
    // The day key is year, month and day joined without leading zeros, so 5 March 2026 is
    // "202635". It matches the opening day below, and the shop therefore shows this deal instead
    // of drawing one.
    DailyDealShop::KEY_LAST_DAY_DEAL.Set("202635");
    DailyDealShop::KEY_LAST_DAILY_ITEM.Set(engine::ToJson(deal));
    OpenAt("2026-03-05T10:30:00");
    EXPECT_EQ(shop->tagItemTxts[1]->text, "Legendary");
    EXPECT_EQ(shop->txtPrices[1]->text, "3500");
    EXPECT_EQ(shop->backgroundItemImgs[1]->sprite, "Shop/card_legendary");
    EXPECT_EQ(shop->txtPrices[0]->text, "FREE");  // card 0 keeps its own label
    EXPECT_EQ(shop->tagItemTxts[2]->text, "Epic");
    EXPECT_EQ(shop->txtPrices[3]->text, "750");
    EXPECT_EQ(shop->txtPrices[4]->text, "350");
    // The stored type 7 is no known rarity and is shown as Common.
    EXPECT_EQ(shop->tagItemTxts[5]->text, "Common");
    EXPECT_EQ(shop->txtRefreshTime->text, "Refresh in: 20h30m");
}

TEST_F(DailyDealShopTest, TheDealChangesOncePerDayAtTheFirstLookFromSevenOn) {
    OpenAt("2026-03-05T05:00:00");  // a fresh profile draws at once
    EXPECT_EQ(DailyDealShop::KEY_LAST_DAY_DEAL.Get(), "202635");
    const std::string first = DailyDealShop::KEY_LAST_DAILY_ITEM.Get();
    OpenAt("2026-03-05T09:00:00");
    EXPECT_EQ(DailyDealShop::KEY_LAST_DAILY_ITEM.Get(), first);
    OpenAt("2026-03-06T06:59:00");  // next day, before the reset hour
    // At 06:59 the date has changed but the reset hour has not come, so the old deal and its day
    // key both stay. One minute later the key moves on.
    EXPECT_EQ(DailyDealShop::KEY_LAST_DAY_DEAL.Get(), "202635");
    OpenAt("2026-03-06T07:00:00");
    EXPECT_EQ(DailyDealShop::KEY_LAST_DAY_DEAL.Get(), "202636");
    EXPECT_EQ(StoredTypes().size(), 6u);
    EXPECT_EQ(shop->txtRefreshTime->text, "Refresh in: 00h00m");
}

TEST_F(DailyDealShopTest, AnUnreadableDealKeepsTheOneInMemory) {
    OpenAt("2026-03-05T09:00:00");
    const std::vector<int> drawn = shop->dailyDealItemInfo.itemTypes;
    // The day key still names today, so no new draw hides the parse failure and the deal in memory
    // has to survive it.
    DailyDealShop::KEY_LAST_DAILY_ITEM.Set("{not json");
    OpenAt("2026-03-05T10:00:00");
    EXPECT_EQ(shop->dailyDealItemInfo.itemTypes, drawn);
}

TEST_F(DailyDealShopTest, FreeCoinsShowTwoHundredAndPayOnReward) {
    engine::GameObject* popupRoot = MoreCoinPopup::Build(canvas->gameObject());
    popupRoot->SetActive(true);
    engine.StepFrames(1);
    auto* popup = popupRoot->GetComponent<MoreCoinPopup>();
    EXPECT_EQ(popup->txtCoinReward->text, "+200");
    // The store is open when the reward arrives, so its own coin label has to follow the new
    // balance.
    root->SetActive(true);
    popup->OnRewarded();
    EXPECT_EQ(UserData::coin(), 200);
    EXPECT_EQ(store->txtCoin->text, "200");
}

}  // namespace
