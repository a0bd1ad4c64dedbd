// Frontend: what the player sees and touches — the SDL window (when there is
// a display and the run is not headless), the input that feeds the UI's event
// system, the real sprite and text measurements, the sandbox networks' test
// ads drawn in the window (headless runs let them end by themselves), and
// screenshots of the current frame (windowed or headless) for the driver.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Engine;
class SdlInput;
class SdlRenderBackend;
}  // namespace engine

class Frontend {
public:
    Frontend(engine::Engine& engine, bool headless, int windowWidth, int windowHeight);
    ~Frontend();

    bool hasWindow() const;
    // The current frame as a PNG; returns an error text or "".
    std::string Screenshot(const std::string& path);
    // Called by the loop while the engine is paused, so the window can
    // bring it back.
    void PollWhilePaused();

private:
    class EventSink;

    void ShowTestAds();

    engine::Engine& engine_;
    std::unique_ptr<engine::SdlRenderBackend> backend_;
    std::unique_ptr<engine::SdlInput> input_;
    std::unique_ptr<EventSink> sink_;
    int editingHook_ = 0;
};
