// MatchResult: what a finished match writes: the daily task counters, the
// profile totals ("keyTotalGames", "keyTotalWins", "keyHighScore") and, for
// an event match, the event's score. The trophy of a win is the chest's to
// grant, not this.
#pragma once

#include "runtime/Signal.h"

class MatchResult {
public:
    // Raised with (FashionEventType value, score) for an event match; the
    // fashion events add the score to that event.
    static engine::Signal<int, int>& fashionEventScore();

    static void UpdateScoreData(int currentScore, bool isWin);
};
