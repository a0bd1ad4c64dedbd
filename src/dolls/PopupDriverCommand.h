// PopupDriverCommand: the driver's "popup" command — opens a registered
// popup by its file name, as a screen's button would:
//   {"cmd":"popup","name":"PopupWardrobe"}           (optional "halloween": true)
// It uses the popup bridge's holder for the popup, or makes one beside them.
#pragma once

namespace engine {
class Driver;
class Engine;
}  // namespace engine

class PopupDriverCommand {
public:
    static void Register(engine::Driver& driver, engine::Engine& engine);
};
