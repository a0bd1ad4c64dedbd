// DailyDealShop: the store's daily deal section. Six cards each draw a
// rarity once a day, at the first look at or after the reset hour (7:00);
// the drawn deal is kept as JSON and the day of the draw under a day marker
// of the shop's own. The section counts down to the next reset.
#pragma once

#include <string>
#include <vector>

#include "rewards/shop/DailyDealItemInfo.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "storage/StoreKey.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class DailyDealShop : public engine::Component {
public:
    static constexpr int RARITY_COUNT = 4;
    static constexpr engine::StoreKey<std::string> KEY_LAST_DAILY_ITEM{"keynameLastDailyItem", ""};
    static constexpr engine::StoreKey<std::string> KEY_LAST_DAY_DEAL{"keynameLastDayDailyDeal", ""};
    static constexpr float FILL_DELAY = 0.5f;

    std::vector<engine::Ref<engine::Text>> txtPrices;
    std::vector<engine::Ref<engine::Image>> tagItemImgs;
    std::vector<engine::Ref<engine::Text>> tagItemTxts;
    std::vector<engine::Ref<engine::Image>> backgroundItemImgs;
    std::vector<std::string> tagSprites{"Shop/tag_common", "Shop/tag_rare", "Shop/tag_epic",
                                        "Shop/tag_legendary"};
    std::vector<std::string> backgroundSprites{"Shop/card_common", "Shop/card_rare",
                                               "Shop/card_epic", "Shop/card_legendary"};
    engine::Ref<engine::Text> txtRefreshTime;
    DailyDealItemInfo dailyDealItemInfo;
    std::vector<int> coinPrices{350, 750, 1500, 3500};
    int timeToReset = 7;

    // The rarity names shown to players (only the index is stored).
    static const std::vector<std::string>& typeName();
    // "Refresh in: 02h00m" at 05:00 for a reset at 7.
    static std::string CountdownText(int resetHour, int hour, int minute);

    // The section (six cards and the countdown) under parent, `width` wide.
    static DailyDealShop* Build(engine::RectTransform* parent, float width);

    void OnEnable() override;

    // The daily check: draws a new deal when one is due.
    void Refresh();
    void RefreshCountdown();
    // Loads the stored deal (an unreadable one keeps the deal in memory) and
    // fills the cards.
    void LoadAndFill();
    void DrawDeal();

private:
    int fillToken_ = 0;
};
