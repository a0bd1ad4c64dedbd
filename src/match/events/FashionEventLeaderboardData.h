// One event's leaderboard as stored ("keynameFashionEventDataLeaderboard" +
// the event's name): thirty entries, the player's marked isOwned.
#pragma once

#include <string>
#include <vector>

struct UserLeaderboardInfo {
    int avatarBG = 0;
    int avatar = 0;
    std::string name;
    int score = 0;
    int reward = 0;
    int rank = 0;
    bool isOwned = false;

    template <class V>
    void Fields(V& v) {
        v("avatarBG", avatarBG);
        v("avatar", avatar);
        v("name", name);
        v("score", score);
        v("reward", reward);
        v("rank", rank);
        v("isOwned", isOwned);
    }
};

struct FashionEventLeaderboardData {
    std::vector<UserLeaderboardInfo> listUserInfo;

    template <class V>
    void Fields(V& v) {
        v("listUserInfo", listUserInfo);
    }
};
