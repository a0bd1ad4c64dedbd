/*
 * Polls the balance and rewrites the text on the first pass or a change.
 */
#include "dolls/dressup/CoinLabel.h"

#include "core/UserData.h"
#include "ui/Text.h"

void CoinLabel::LateUpdate() {
    int coins = UserData::coin();
    if (!first_ && coins == shown_) return;
    first_ = false;
    shown_ = coins;
    if (text) text->text = std::to_string(coins);
}
