/*
 * Reveals one side's score group by group as nested coroutines. StartAnimation picks a group,
 * AnimationAppear sends a particle from each counted layer to the score text, and UpdateScoreText
 * counts the number up when the first one lands. The running total lives in the text itself, so
 * each group goes on from the number the last one left there, and the caller has to set it to 0
 * before the first group.
 */
#include "match/fashion/DecorePartAnimation.h"

#include <memory>
#include <string>

#include "core/popups/GameSound.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "match/fashion/MatchEffects.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using T = DollItemType;
constexpr int S(T t) {
    return static_cast<int>(t);
}

}  // namespace

const std::array<std::vector<int>, 3>& DecorePartAnimation::Groups() {
    static const std::array<std::vector<int>, 3> groups{
        std::vector<int>{S(T::dress), S(T::skirtbikini), S(T::shoe)},
        std::vector<int>{S(T::hair), S(T::hat), S(T::bag)},
        std::vector<int>{S(T::earring), S(T::neckbow), S(T::bracelet), S(T::glass)}};
    return groups;
}

// Only a layer that exists and is inactive fails to count. A missing doll, a slot outside the list
// or an empty reference gives true, so with no doll all three groups count as available.
bool DecorePartAnimation::LayerCounts(int slot) const {
    DollImage* d = doll.get();
    if (!d || slot < 0 || slot >= static_cast<int>(d->listDecoreObjects.size())) return true;
    engine::Image* layer = d->listDecoreObjects[static_cast<std::size_t>(slot)].get();
    return !layer || layer->gameObject()->activeSelf();
}

bool DecorePartAnimation::IsPartHasItem(const std::vector<int>& slots) const {
    for (int s : slots)
        if (LayerCounts(s)) return true;
    return false;
}

int DecorePartAnimation::GetCountPartAvailable() const {
    int n = 0;
    for (const auto& g : Groups()) n += IsPartHasItem(g) ? 1 : 0;
    return n;
}

int DecorePartAnimation::ShownScore() const {
    if (!textScore) return 0;
    // stoi throws on text that doesn't start with a number or doesn't fit an int; both read as 0.
    try {
        return std::stoi(textScore->text);
    } catch (...) {
        return 0;
    }
}

void DecorePartAnimation::SetScoreText(int score) {
    if (textScore) textScore->text = std::to_string(score);
}

engine::Sequence DecorePartAnimation::StartAnimation(int group, int score) {
    if (group < 0 || group >= static_cast<int>(Groups().size())) co_return;
    co_await AnimationAppear(Groups()[static_cast<std::size_t>(group)], score);
}

// The slots come by value so that the coroutine keeps its own copy across its waits.
engine::Sequence DecorePartAnimation::AnimationAppear(std::vector<int> slots, int score) {
    std::vector<engine::Ref<engine::GameObject>> particles;
    DollImage* d = doll.get();
    for (int slot : slots) {
        if (!LayerCounts(slot)) continue;
        engine::Image* layer = d && slot < static_cast<int>(d->listDecoreObjects.size())
                                   ? d->listDecoreObjects[static_cast<std::size_t>(slot)].get()
                                   : nullptr;
        if (layer) {
            engine::Transform& t = layer->transform();
            // The resting scale is read before the punch so the second tween can return to it: 1.0
            // goes to 1.2 and back in 0.4 seconds, inside the 0.5 second PART_WAIT.
            engine::Vec3 rest = t.localScale();
            engine::DOScale(t, engine::Vec3{rest.x + PUNCH, rest.y + PUNCH, rest.z}, PUNCH_SECONDS)
                .SetEase(engine::Ease::Linear)
                .OnComplete([&t, rest] {
                    engine::DOScale(t, rest, PUNCH_SECONDS).SetEase(engine::Ease::Linear);
                });
        }
        // A counted slot may have no layer; its particle then starts at the doll, or at this
        // object if there is no doll.
        engine::Vec3 at = layer ? layer->transform().position()
                                : (d ? d->transform().position() : transform().position());
        if (MatchEffects* fx = effectManager.get())
            particles.emplace_back(isPlayer ? fx->SpawnPartMyFx(at) : fx->SpawnPartEnemyFx(at));
        GameSound::Play(SOUND_PART);
        co_await engine::WaitForSeconds(PART_WAIT);
    }
    // With no effectManager nothing was collected, and the sequence ends with the score text
    // unchanged.
    if (particles.empty()) co_return;
    co_await engine::WaitForSeconds(FLY_WAIT);
    GameSound::Play(SOUND_FLY);
    engine::Vec3 target = textScore ? textScore->transform().position() : transform().position();
    // Shared by this coroutine and each tween's callback, so the flag lives until the last of them
    // lets go of it.
    auto firstArrived = std::make_shared<bool>(false);
    for (auto& ref : particles) {
        engine::GameObject* p = ref.get();
        // A particle that is gone has no tween to report its arrival. Setting the flag here keeps
        // the wait below from lasting forever when all of them are gone.
        if (!p) {
            *firstArrived = true;
            continue;
        }
        engine::Vec3 from = p->transform().position();
        // The middle point bends the path sideways by a random -5 to 4: from x 0 to target x 4 it
        // lies between -3 and 6.
        engine::Vec3 mid{
            (from.x + target.x) / 2.0f + static_cast<float>(engine::Random::Range(-5, 5)),
            (from.y + target.y) / 2.0f, 0.0f};
        engine::DOPath(p->transform(), {from, mid, target}, FLY_SECONDS)
            .SetEase(engine::Ease::Linear)
            .OnComplete([p, firstArrived] {
                *firstArrived = true;
                engine::Engine::Get().Destroy(p);
            });
    }
    // Polled by frames: a co_await on a temporary holding a lambda with
    // captures is miscompiled by this compiler (the capture is released twice).
    while (!*firstArrived) co_await engine::NextFrame();
    co_await UpdateScoreText(score);
}

engine::Sequence DecorePartAnimation::UpdateScoreText(int score) {
    if (engine::Text* text = textScore.get()) {
        engine::Transform& t = text->transform();
        engine::DOScale(t, engine::Vec3{1.5f, 1.5f, 1.0f}, PUNCH_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([&t] {
                engine::DOScale(t, engine::Vec3{1.0f, 1.0f, 1.0f}, PUNCH_SECONDS);
            });
    }
    int shown = ShownScore();
    // Counts upward only, one point per step: 26 to 52 takes 26 steps, about half a second. A
    // score at or below the shown one changes nothing.
    while (shown < score) {
        ++shown;
        SetScoreText(shown);
        co_await engine::WaitForSeconds(COUNT_STEP);
    }
}
