// DollConfigValues: the game-wide tunables held by RemoteConfigController.
// They are compiled in (no remote key changes them); daily quests, the daily
// reset, the random gift, the more-coins popup and the daily deals read them.
#pragma once

#include <vector>

struct DollConfigValues {
    // The chance of each of a daily deal's four items.
    struct ItemPercent {
        std::vector<float> item_percent{40.0f, 35.0f, 20.0f, 5.0f};
    };

    int rewarded_inter_percent = 0;
    int quest_coinReward = 200;
    int daily_freeWish = 2;
    int daily_freeSpin = 1;
    int wish_price = 500;
    int spin_price = 500;
    int random_gift_timestep = 45;
    int random_gift_move_duration = 15;
    int random_gift_coin_reward = 200;
    int popup_moreCoin_reward = 200;
    std::vector<float> spin_percent{5.0f, 30.0f, 9.0f, 40.0f, 5.0f, 5.0f, 5.0f, 1.0f};
    std::vector<ItemPercent> dailydeal_percents = std::vector<ItemPercent>(6);
    std::vector<int> dailydeal_coin_prices{350, 750, 1500, 3500};
    int dailydeal_reset_time = 7;
    int open_app_ad_timestep = 20;
};
