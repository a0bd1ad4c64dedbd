// ChestRewardAnimation: the chest screen's trophy bar. It shows how far the
// player is inside the current road segment (the values the home screen left
// in GameManagerData) and, on a win, takes the one trophy step: the trophy is
// stored, the bar fills by one, and a bar that reaches its range marks the
// segment full for the home screen.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ChestRewardAnimation : public engine::Component {
public:
    static constexpr float STEP_SECONDS = 0.3f;
    static constexpr int SOUND_TROPHY = 11;

    engine::Ref<engine::Image> imageProcess;  // filled 0..1
    engine::Ref<engine::Text> textProcessValue;
    float total = 10.0f;

    // Reads the segment from GameManagerData and shows it.
    void Begin();
    // The trophy step; it runs once per Begin, a second call does nothing.
    void OnUpdateProcess();
    void PlaySoundTrophy();
    bool stepDone() const { return stepDone_; }

private:
    void SetFill(float value);
    void ShowLabel();
    bool stepDone_ = false;
};
