// CoinLabel: a label that shows the coin balance, brought up to date each
// frame the balance differs from what it shows.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Text;
}

class CoinLabel : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void LateUpdate() override;

private:
    int shown_ = -1;
    bool first_ = true;
};
