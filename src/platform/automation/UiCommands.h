// UiCommands: the automation driver's commands that play the interface —
// wait for an object, tap, drag, type, press back, list and describe objects,
// and take a screenshot (when the app gives a way to render one).
#pragma once

#include <functional>
#include <string>

namespace engine {

class Driver;
class Engine;

// Renders the current frame to a PNG file; returns an error text or "".
using ScreenshotFunction = std::function<std::string(const std::string& path)>;

void RegisterUiCommands(Driver& driver, Engine& engine, ScreenshotFunction screenshot = {});

}  // namespace engine
