/*
 * Replays a single effect object at the pointer each time a press begins, so a new tap cuts short
 * the sparkle of the last one.
 */
#include "core/ui/TapFX.h"

#include "ui/EventSystem.h"
#include "ui/ParticleBurst.h"
#include "ui/UiScreen.h"

void TapFX::Update() {
    engine::GameObject* fx = effect.get();
    engine::EventSystem& events = engine::EventSystem::Get();
    if (!fx || !events.WasPressedThisFrame()) return;
    fx->SetActive(false);
    engine::Vec3 world = engine::UiScreen::Get().CanvasToWorld(events.pointerPosition());
    fx->transform().SetPosition({world.x, world.y, 0.0f});
    fx->SetActive(true);
    if (auto* burst = fx->GetComponent<engine::ParticleBurst>()) {
        // Cleared first, so that particles left from the previous tap do not mix with the new
        // burst.
        burst->Clear();
        burst->Burst(burstCount);
    }
}
