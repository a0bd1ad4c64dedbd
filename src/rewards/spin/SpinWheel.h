// SpinWheel: the daily wheel's draw and motion, with no screen. The result
// is drawn by weight before the wheel moves; then one Step per frame
// accelerates, turns, homes to angle 0 and slows down over just the turn
// that leaves the drawn segment under the pointer. Angles are in degrees,
// positive anticlockwise; the wheel only ever turns clockwise.
#pragma once

#include <vector>

class SpinWheel {
public:
    static constexpr int SEGMENT_COUNT = 6;

    int configCountId = SEGMENT_COUNT;
    std::vector<float> percentRewards = {10, 10, 10, 10, 10, 10};  // from segment 1
    float rotationSpeed = 100.0f;  // degrees per frame at full speed
    int configRoundStart = 0;
    int configRoundEnd = 20;

    int rewardId = 1;
    float angleStop = 0.0f;
    bool rotate = false;
    bool rotationEffectBegin = false;
    bool rotationRoundEnd = false;
    float rotationAngle = 0.0f;
    float rotationRound = 0.0f;  // turns counted, then the slow-down's length in degrees

    // The wheel's angle, in [0, 360).
    float angle() const { return angle_; }
    void SetAngle(float degrees);

    // Draws the segment from u in [0, 1] (the engine's generator's value),
    // sets rewardId and angleStop, and returns rewardId.
    int DrawResult(float u);
    // Starts turning toward the drawn segment; false while a spin runs.
    bool Begin();
    // One frame of motion; true on the frame the wheel stops.
    bool Step();

    // Coins of a segment (0 for the ticket segment 1).
    static int CoinsOf(int segment);
    // The analytics value of a segment's reward ("ticket_x1", "coin_x30", ...).
    static const char* RewardName(int segment);

private:
    void Turn(float degrees);  // clockwise
    float segmentAngle() const {
        return configCountId > 0 ? static_cast<float>(360 / configCountId) : 0.0f;
    }

    float angle_ = 0.0f;
};
