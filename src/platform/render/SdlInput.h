// SdlInput: turns SDL's events into the game's input — one pointer from the
// mouse or the first finger, in canvas points; Escape, Backspace (outside a
// text field) and the phone's back key as the back key; typed text while a
// field is edited — and the window's life into the engine's: focus, pause
// when minimised or sent to the background, quit. Polls in the engine's
// input phase.
#pragma once

#include <cstdint>

#include "render/InputSink.h"
#include "runtime/Math.h"

union SDL_Event;

namespace engine {

class Engine;

class SdlInput {
public:
    explicit SdlInput(Engine& engine);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Where input goes; null drops it (window and quit events still count).
    void SetSink(InputSink* sink) { sink_ = sink; }
    // The canvas letterboxed into the window (the display list's).
    void SetCanvasSize(float width, float height);
    // A text field took or lost the keyboard: typed text is delivered only
    // while one has it, and Backspace then deletes instead of going back.
    void SetTextEditing(bool editing);
    bool textEditing() const { return textEditing_; }

    // Drains SDL's event queue. The input phase calls it; a paused engine
    // runs no phases, so the app's loop calls it itself while paused.
    void Poll();
    // One event. Mouse positions come in window coordinates and touches as
    // fractions of the window; both leave as canvas points, through the
    // same letterbox the window is drawn with.
    void Handle(const SDL_Event& event);

private:
    enum class Pointer { None, Mouse, Finger };

    Vec2 ToCanvas(std::uint32_t windowId, float x, float y, bool fractions) const;
    void Key(const SDL_Event& event);
    void Window(const SDL_Event& event);
    void Pause(bool paused);

    Engine& engine_;
    int hook_ = 0;
    InputSink* sink_ = nullptr;
    float canvasWidth_ = 1080.0f;
    float canvasHeight_ = 1920.0f;
    bool textEditing_ = false;
    Pointer pointer_ = Pointer::None;
    std::int64_t finger_ = 0;
    bool pausedByUs_ = false;
};

}  // namespace engine
