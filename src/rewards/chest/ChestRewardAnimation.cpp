/*
 * Shows trophy progress as a filled bar with a label, and adds one trophy when the step is asked
 * for. Begin must come first: it stores the range that the step later divides by and allows one
 * step. The step saves the trophy at once and only then animates, so the stored count does not
 * depend on the tween finishing.
 */
#include "rewards/chest/ChestRewardAnimation.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "core/popups/GameSound.h"
#include "log/Debug.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// The defaults stand in when there is no game manager: an empty bar, 0 of 30.
struct Segment {
    int process = 0;
    int range = 30;
    int target = 30;
};

Segment CurrentSegment() {
    Segment s;
    if (GameManagerData* m = GameManagerData::Instance()) {
        s.process = m->currentProcessValue;
        s.range = m->currentTrophyRange;
        s.target = m->currentTrophyTarget;
    }
    return s;
}

}  // namespace

void ChestRewardAnimation::Begin() {
    stepDone_ = false;
    Segment s = CurrentSegment();
    if (s.range <= 0)
        engine::Debug::LogWarning(
            "Trophy bar: the segment's range is not positive; the bar shows full.");
    total = static_cast<float>(s.range);
    // A process of 12 in a range of 30 fills 0.4. The range test avoids dividing by zero.
    SetFill(s.range > 0 ? static_cast<float>(s.process) / total : 1.0f);
    ShowLabel();
}

void ChestRewardAnimation::OnUpdateProcess() {
    if (stepDone_) return;
    stepDone_ = true;
    int trophies = UserData::currentTrophy();
    // At INT_MAX the count stays put, as adding one would overflow.
    if (trophies < INT_MAX) UserData::currentTrophy(trophies + 1);
    Segment s = CurrentSegment();
    int v = s.process < INT_MAX ? s.process + 1 : s.process;
    // With a range of 30 and a process of 29, v is 30 and the segment is marked full. The
    // manager's process value itself is not changed here.
    if (static_cast<float>(v) == total) {
        if (GameManagerData* m = GameManagerData::Instance()) m->isFullTrophyBar = true;
    }
    float end = total > 0.0f ? std::clamp(static_cast<float>(v) / total, 0.0f, 1.0f) : 1.0f;
    engine::Image* image = imageProcess.get();
    if (!image) {
        // With no image there is no tween to wait for, so the label changes now instead of when
        // the fill ends.
        ShowLabel();
        return;
    }
    // The tween belongs to the image, which may outlive this component, so the completion callback
    // holds a handle.
    engine::Ref<ChestRewardAnimation> self(this);
    engine::To<float>(
        image, [image] { return image->fillAmount(); },
        [image](float f) { image->SetFillAmount(f); }, end, STEP_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->ShowLabel();
        });
}

void ChestRewardAnimation::PlaySoundTrophy() {
    GameSound::Play(SOUND_TROPHY);
}

void ChestRewardAnimation::SetFill(float value) {
    if (imageProcess) imageProcess->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

// The label shows the stored trophy count against the target, not the segment's values: it may
// read 42/60 while the bar stands at 12 of 30.
void ChestRewardAnimation::ShowLabel() {
    int target = 30;
    if (GameManagerData* m = GameManagerData::Instance()) target = m->currentTrophyTarget;
    if (textProcessValue)
        textProcessValue->text =
            std::to_string(UserData::currentTrophy()) + "/" + std::to_string(target);
}
