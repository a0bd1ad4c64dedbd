/*
 * Draws a weighted result and moves the wheel to it step by step. DrawResult must come before
 * Begin, as it sets the segment and the stop angle that Step reads. Step then speeds up, turns
 * full rounds, returns to angle 0 and slows down onto the segment, keeping its progress in
 * rotationAngle and rotationRound, whose meaning changes with the phase.
 */
#include "rewards/spin/SpinWheel.h"

#include <algorithm>
#include <cmath>

// Brings the angle into the range from 0 up to but not including 360: -30 becomes 330.
void SpinWheel::SetAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // fmod of a tiny negative can round to exactly 360.
    angle_ = a >= 360.0f ? 0.0f : a;
}

void SpinWheel::Turn(float degrees) {
    SetAngle(angle_ - degrees);
}

int SpinWheel::DrawResult(float u) {
    float total = 0.0f;
    for (float w : percentRewards) total += w;
    // Weights need not add up to 100. With weights 1 and 3 and u = 0.5, r is 2; the first weight
    // is passed, leaving 1, which falls within the second.
    float r = total * std::clamp(u, 0.0f, 1.0f);
    // The last entry is the fallback for u = 1, where r equals the total and may pass every
    // weight.
    int index = percentRewards.empty() ? 0 : static_cast<int>(percentRewards.size()) - 1;
    for (std::size_t i = 0; i < percentRewards.size(); ++i) {
        if (r < percentRewards[i]) {
            index = static_cast<int>(i);
            break;
        }
        r -= percentRewards[i];
    }
    rewardId = index + 1;
    if (configCountId != 0 && rewardId > configCountId) rewardId %= configCountId;
    angleStop = segmentAngle() * static_cast<float>(rewardId);
    return rewardId;
}

bool SpinWheel::Begin() {
    if (rotate) return false;
    rotate = true;
    return true;
}

bool SpinWheel::Step() {
    if (!rotate) return false;
    if (!rotationEffectBegin) {
        if (rotationAngle < 120.0f) {
            float s = rotationAngle * rotationSpeed / 120.0f;
            Turn(s);
            // The first step is 0 because rotationAngle is 0, so 1 is added instead to get the
            // speed-up going.
            rotationAngle += s > 0.0f ? s : 1.0f;
            return false;
        }
        rotationEffectBegin = true;
        rotationAngle = 0.0f;
    }
    if (rotationRound < static_cast<float>(configRoundStart)) {
        Turn(rotationSpeed);
        if (rotationAngle >= 360.0f) {
            rotationRound += 1.0f;
            rotationAngle = 0.0f;
        }
        rotationAngle += rotationSpeed;
        return false;
    }
    if (!rotationRoundEnd) {
        if (angle_ > 0.0f) {
            // Never turns past 0, so the final phase starts from a known angle.
            Turn(std::min(rotationSpeed, angle_));
            return false;
        }
        rotationAngle = 0.0f;
        // From here rotationRound holds the degrees to travel, no longer a count of rounds.
        rotationRound = static_cast<float>(configRoundEnd) * 360.0f -
                        segmentAngle() * static_cast<float>(rewardId);
        rotationRoundEnd = true;
    }
    const float b = static_cast<float>(configRoundEnd) * 360.0f - rotationAngle;
    if (angleStop >= b || rotationRound <= 0.0f) {
        // Progress is cleared for the next spin, but angle_ and rewardId stay: the wheel rests
        // where it stopped and the caller can read the result.
        rotationRound = 0.0f;
        rotationAngle = 0.0f;
        rotationRoundEnd = false;
        rotationEffectBegin = false;
        rotate = false;
        return true;
    }
    // Speed falls with the distance left; the floor of 0.1 keeps the wheel from creeping ever more
    // slowly without arriving. The clamp needs rotationSpeed to be at least 0.1.
    float step = std::clamp(rotationSpeed * (b - angleStop) / rotationRound, 0.1f, rotationSpeed);
    // The last step lands on the segment instead of passing it by a fraction.
    step = std::min(step, b - angleStop);
    Turn(step);
    rotationAngle += step;
    return false;
}

// These amounts are paid and printed on the wheel, while RewardName repeats them for the log, so
// change both together.
int SpinWheel::CoinsOf(int segment) {
    switch (segment) {
        case 1:
            return 0;
        case 2:
            return 30;
        case 3:
            return 25;
        case 4:
            return 120;
        case 5:
            return 45;
        default:
            return 50;
    }
}

// Segments above 5 share the default, as in CoinsOf.
const char* SpinWheel::RewardName(int segment) {
    switch (segment) {
        case 1:
            return "ticket_x1";
        case 2:
            return "coin_x30";
        case 3:
            return "coin_x25";
        case 4:
            return "coin_x120";
        case 5:
            return "coin_x45";
        default:
            return "coin_x50";
    }
}
