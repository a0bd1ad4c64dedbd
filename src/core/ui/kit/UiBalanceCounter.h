// UiBalanceCounter: a currency's icon and its stored balance (coins,
// tickets, keys, trophies). It shows the balance when it starts and again
// each time the balance is stored; the refresh is tied to the counter, so a
// counter that is gone is never called.
//   UiBalanceCounter::Build(header, "CoinCounter", UiBalanceCounter::Kind::Coin, UiPlace::At({-300,
//   0}, {260, 96}));
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Text;
}

class UiBalanceCounter : public engine::Component {
public:
    enum class Kind { Coin, Ticket, Key, Trophy };

    // A panel with the kind's icon on the left and the value ("TextValue").
    static UiBalanceCounter* Build(engine::RectTransform* parent, const std::string& name,
                                   Kind kind, const UiPlace& place);

    static const char* IconOf(Kind kind);
    // The stored balance of `kind`.
    static int Balance(Kind kind);

    Kind kind = Kind::Coin;
    engine::Ref<engine::Text> value;

    void Awake() override;
    // Shown again: the balance may have been stored while it was off screen.
    void OnEnable() override { Refresh(); }
    void Refresh();
    int shown() const { return shown_; }

private:
    int shown_ = 0;
};
