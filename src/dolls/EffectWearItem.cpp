/*
 * Plays the wear effect in two stages, a star flying to the doll and then a burst where it lands.
 * ShowEffect takes a fly object from its pool and tweens it; on arrival the caller's action runs,
 * the star is hidden and Explode does the same with the second pool. Being inactive is what marks
 * a pooled object as free, so each stage must hide its object when done. IsEffectPlaying is
 * neither set nor cleared by this code.
 */
#include "dolls/EffectWearItem.h"

#include <utility>

#include "log/Debug.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/ParticleBurst.h"
#include "ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::ParticleBurst;
using engine::RectTransform;
using engine::Vec3;

const char* STAR_SPRITE = "UI/star";
constexpr int EXPLODE_COUNT = 24;

// Puts an effect object at a world position, whatever its RectTransform held.
void PlaceAt(GameObject& go, Vec3 world) {
    // Synced first so that the world position is the last thing written.
    RectTransform::Of(go).SyncChain();
    go.transform().SetPosition(world);
}

ParticleBurst* Particles(GameObject& go) {
    return go.GetComponent<ParticleBurst>();
}

}  // namespace

EffectWearItem* EffectWearItem::Create(GameObject* parent) {
    RectTransform* rt = RectTransform::Create("EffectWearItem", parent);
    rt->Stretch();
    return rt->gameObject()->AddComponent<EffectWearItem>();
}

void EffectWearItem::Awake() {
    ClaimInstance(false);
}

GameObject* EffectWearItem::BuildFlyEffect(GameObject* parent) {
    RectTransform* root = RectTransform::Create("EffectFly", parent);
    root->SetSizeDelta({70.0f, 70.0f});
    auto* trail = root->gameObject()->AddComponent<ParticleBurst>();
    trail->sprite = STAR_SPRITE;
    trail->particleSize = {26.0f, 26.0f};
    trail->speedMin = 20.0f;
    trail->speedMax = 80.0f;
    trail->lifetimeMin = 0.25f;
    trail->lifetimeMax = 0.45f;
    trail->endScale = 0.2f;
    RectTransform* head = RectTransform::Create("Star", root->gameObject());
    head->SetSizeDelta({70.0f, 70.0f});
    auto* star = head->gameObject()->AddComponent<engine::Image>();
    star->sprite = STAR_SPRITE;
    // The star passes over buttons in flight and must not catch their taps.
    star->raycastTarget = false;
    // Handed over hidden, as Take expects of a free object; ShowEffect activates it once it is
    // placed.
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

GameObject* EffectWearItem::BuildExplodeEffect(GameObject* parent) {
    RectTransform* root = RectTransform::Create("EffectExplode", parent);
    root->SetSizeDelta({10.0f, 10.0f});
    auto* burst = root->gameObject()->AddComponent<ParticleBurst>();
    burst->sprite = STAR_SPRITE;
    burst->particleSize = {34.0f, 34.0f};
    burst->speedMin = 150.0f;
    burst->speedMax = 450.0f;
    burst->lifetimeMin = 0.45f;
    burst->lifetimeMax = 0.85f;  // gone before the object is hidden
    burst->drag = 3.0f;
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// Returns a free object from the pool, or makes one under this object and adds it. A pool grows
// only when all its objects are in use: two overlapping flights leave it with two. Gives null when
// the template is empty or makes nothing.
GameObject* EffectWearItem::Take(std::vector<engine::Ref<GameObject>>& pool,
                                 const EffectTemplate& make) {
    // Drops references whose object is gone, so the loop below can dereference each one.
    std::erase_if(pool, [](const engine::Ref<GameObject>& r) { return !r; });
    for (const auto& ref : pool) {
        if (!ref->activeSelf()) return ref.get();
    }
    GameObject* made = make ? make(gameObject()) : nullptr;
    if (!made) {
        engine::Debug::LogWarning("EffectWearItem: the effect template made nothing");
        return nullptr;
    }
    made->SetActive(false);
    pool.emplace_back(made);
    return made;
}

void EffectWearItem::ShowEffect(Vec3 posItem, std::function<void()> action) {
    GameObject* fly = Take(poolFlies, effectFlyTemplate);
    if (!fly) {
        // No effect to show: the item must still be put on.
        if (action) action();
        return;
    }
    PlaceAt(*fly, PosButtonItem);
    // A reused object may still hold sparkles from its last flight, which would show up at the new
    // start.
    if (auto* trail = Particles(*fly)) trail->Clear();
    // Ends any tween left on the reused object, so that two tweens do not pull it to different
    // targets.
    engine::KillTweensOf(fly);
    fly->SetActive(true);
    // The callbacks run over later frames, when either object may be gone, so they hold references
    // that can be tested instead of raw pointers.
    engine::Ref<GameObject> flyRef(fly);
    engine::Ref<EffectWearItem> self(this);
    engine::DOMove(fly->transform(), posItem, FLY_SECONDS)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([flyRef] {
            // One sparkle a frame leaves a trail behind the star.
            if (flyRef) {
                if (auto* trail = Particles(*flyRef)) trail->Burst(1);
            }
        })
        .OnComplete([flyRef, self, posItem, action = std::move(action)] {
            // Runs first and without testing the references, so the item is put on even if the
            // star or this object has gone meanwhile.
            if (action) action();
            if (flyRef) flyRef->SetActive(false);
            if (self) self->Explode(posItem);
        });
}

void EffectWearItem::Explode(Vec3 at) {
    GameObject* explode = Take(poolExplodes, effectExplodeTemplate);
    if (!explode) return;
    PlaceAt(*explode, at);
    explode->SetActive(true);
    if (auto* burst = Particles(*explode)) {
        burst->Clear();
        burst->Burst(EXPLODE_COUNT);
    }
    engine::Ref<GameObject> ref(explode);
    // The burst stays active for its full second, so Take cannot hand it out again before this
    // hides it. Its particles live 0.85 seconds at most and have faded by then.
    Invoke(
        [ref] {
            if (ref) ref->SetActive(false);
        },
        EXPLODE_SECONDS);
}
