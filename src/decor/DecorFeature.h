// DecorFeature: plugs the decor screens into the game — the decor view in
// the home scene (with the button that opens it from today's home screen),
// the room-decor scene, the placed-object prefab, the gallery, photo
// preview and screenshot-flash popups, and the driver's "decor" and "room"
// commands.
#pragma once

namespace engine {
class Driver;
class SceneManager;
}  // namespace engine

class DecorFeature {
public:
    static constexpr const char* OPEN_BUTTON = "OpenDecorViewButton";

    static void Register(engine::SceneManager& scenes);
    static void RegisterDriverCommands(engine::Driver& driver);
};
