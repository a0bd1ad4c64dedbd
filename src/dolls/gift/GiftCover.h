// GiftCover: marks a screen the drifting gift must keep away from (the home
// guide, say). While an active cover is up the gift does not drift: one on
// its way is put away, and one that comes due waits.
#pragma once

#include <functional>

#include "runtime/Component.h"

class GiftCover : public engine::Component {
public:
    // The cover is up only while this holds; none: whenever it is active.
    std::function<bool()> upWhile;

    // Whether any active cover is up right now, game-wide.
    static bool AnyUp();

    void OnEnable() override;
    void OnDisable() override;
};
