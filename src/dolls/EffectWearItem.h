// EffectWearItem: the sparkle that flies from a tapped item button to the
// doll and bursts where the item lands. One per scene, reached as the single
// instance; DollImage plays it when an item is put on, and the item buttons
// read IsEffectPlaying to ignore taps until the item is drawn.
#pragma once

#include <functional>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/Singleton.h"

class EffectWearItem : public engine::SingleInstance<EffectWearItem> {
public:
    // Makes a new effect object under parent and returns it (inactive).
    using EffectTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static constexpr float FLY_SECONDS = 0.35f;
    static constexpr float EXPLODE_SECONDS = 1.0f;

    // True from an item tap until the worn item has been drawn.
    bool IsEffectPlaying = false;
    // World position of the last tapped item button; flights start there.
    engine::Vec3 PosButtonItem;
    EffectTemplate effectFlyTemplate = BuildFlyEffect;
    EffectTemplate effectExplodeTemplate = BuildExplodeEffect;
    // Every effect object made so far; an inactive one is free for reuse.
    std::vector<engine::Ref<engine::GameObject>> poolFlies;
    std::vector<engine::Ref<engine::GameObject>> poolExplodes;

    // A full-canvas object under parent carrying the effect (the effects are
    // drawn where it sits in the drawing order, so put it above the doll).
    static EffectWearItem* Create(engine::GameObject* parent);

    void Awake() override;

    // Flies a sparkle from PosButtonItem to posItem (world position) in
    // FLY_SECONDS; on arrival runs action, then bursts at posItem for
    // EXPLODE_SECONDS.
    void ShowEffect(engine::Vec3 posItem, std::function<void()> action);

    // The built-in looks: a star with a trail of sparkles, and a burst of stars.
    static engine::GameObject* BuildFlyEffect(engine::GameObject* parent);
    static engine::GameObject* BuildExplodeEffect(engine::GameObject* parent);

private:
    engine::GameObject* Take(std::vector<engine::Ref<engine::GameObject>>& pool,
                             const EffectTemplate& make);
    void Explode(engine::Vec3 at);
};
