// CoinImage: the coin balance shown on a screen — the kit's balance counter
// with a "+" that opens the free-coins popup. It shows the stored balance
// when it starts and whenever coins are stored; the last one made is the
// registered instance.
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

class UiBalanceCounter;

class CoinImage : public engine::Component {
public:
    engine::Ref<UiBalanceCounter> counter;

    static CoinImage* Build(engine::RectTransform* parent, const std::string& name,
                            const UiPlace& place);
    static CoinImage* Instance();

    void Awake() override;
    void OnDestroy() override;
    void RefreshCoinView();
    void AddCoinTapped();
};
