// TrophySegment: where a trophy count stands on the road — the current city
// (the one reached last), the segment up to the next city, the bar's fill
// and text, and the next reward node inside the segment for the hint.
// The home screen's trophy bar and the post-match bar read these values.
#pragma once

#include <string>

struct TrophyRoadConfig;

struct TrophySegment {
    static constexpr float BAR_HALF_WIDTH = 260.0f;

    int cityIndex = 0;     // into listCityUnlocks
    int range = 1;         // trophies from the current city to the next; at least 1
    int processValue = 0;  // trophies past the current city
    int target = 0;        // the next city's condition (the top city's at the top)
    bool isTop = false;    // at or above the top city: a full bar, no hint
    float fill = 0.0f;     // 0..1
    std::string text;      // "{trophies}/{target}"

    int hintNode = -1;     // into listNodeRewards; -1 hides the hint
    std::string hintText;  // three spaces for a single non-ticket reward, else the count
    float hintX = 0.0f;    // on the bar, -260..260

    // `previousCity` is kept when no city is above the count (the screen's
    // value before, 0 at start), as the screen always did.
    static TrophySegment Compute(const TrophyRoadConfig& config, int trophies,
                                 int previousCity = 0);
};
