// DecorePartAnimation: one side's part-by-part score reveal. The doll's
// layers are in three groups (clothes, hair and hat and bag, jewellery and
// glasses); a group with something worn bursts a particle from each worn
// layer, flies them to the score text and counts the score up to its step.
#pragma once

#include <array>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Sequence.h"

namespace engine {
class Text;
}

class DollImage;
class MatchEffects;

class DecorePartAnimation : public engine::Component {
public:
    static constexpr float PUNCH = 0.2f;
    static constexpr float PUNCH_SECONDS = 0.2f;
    static constexpr float PART_WAIT = 0.5f;
    static constexpr float FLY_WAIT = 0.5f;
    static constexpr float FLY_SECONDS = 0.5f;
    static constexpr float COUNT_STEP = 0.02f;
    static constexpr int SOUND_PART = 8;
    static constexpr int SOUND_FLY = 21;

    // The slots of each group.
    static const std::array<std::vector<int>, 3>& Groups();

    bool isPlayer = true;
    engine::Ref<MatchEffects> effectManager;
    engine::Ref<engine::Text> textScore;
    engine::Ref<DollImage> doll;

    // Groups with at least one layer worn or missing (0 to 3).
    int GetCountPartAvailable() const;
    bool IsPartHasItem(const std::vector<int>& slots) const;
    engine::Sequence StartAnimation(int group, int score);
    engine::Sequence AnimationAppear(std::vector<int> slots, int score);
    engine::Sequence UpdateScoreText(int score);
    int ShownScore() const;
    void SetScoreText(int score);

private:
    bool LayerCounts(int slot) const;
};
