// DecorFeature: the registration entry of the decor view, decor objects,
// photos and room decor — the decor view in the home scene (reached through
// the home screen's gallery), the room-decor scene, the
// placed-object prefab, the gallery, photo preview and screenshot-flash
// popups, the driver's "decor" and "room" commands, and the content check of
// the decor catalogue and the room.
#pragma once

namespace engine {
class Scene;
}

class GameRegistry;

class DecorFeature {
public:
    static void Register(GameRegistry& registry);
    // Builds the decor view into a home scene just loaded (the install step
    // connects it to every scene load).
    static void OnSceneLoaded(engine::Scene& scene);
};
