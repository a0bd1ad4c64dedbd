/*
 * Decides one load's fill: at rate 30, draws of 0 to 29 fill and higher ones do not.
 */
#include "adsandbox/FillDraw.h"

#include <algorithm>

#include "runtime/Random.h"

namespace engine::adsandbox {

bool DrawFill(int fillRate) {
    int fill = std::clamp(fillRate, 0, 100);
    return fill >= 100 || (fill > 0 && Random::Range(0, 100) < fill);
}

}  // namespace engine::adsandbox
