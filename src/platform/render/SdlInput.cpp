#include "render/SdlInput.h"

#include <SDL.h>

#include "render/Letterbox.h"
#include "runtime/Engine.h"

namespace engine {

SdlInput::SdlInput(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Poll(); });
    // Desktop SDL starts with text input on; no field has the keyboard yet.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    if (Engine::Exists() && &Engine::Get() == &engine_) engine_.RemovePhaseHook(hook_);
}

void SdlInput::SetCanvasSize(float width, float height) {
    if (width > 0.0f) canvasWidth_ = width;
    if (height > 0.0f) canvasHeight_ = height;
}

void SdlInput::SetTextEditing(bool editing) {
    textEditing_ = editing;
    // On phones this shows or hides the on-screen keyboard.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (editing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

void SdlInput::Poll() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // Touches arrive a second time as mouse events; the finger ones count.
            Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
            if (which == SDL_TOUCH_MOUSEID || !sink_) return;
            if (event.type == SDL_MOUSEMOTION) {
                // Only drags: the game is played by touch and has no hover.
                if (pointer_ != Pointer::Mouse) return;
                Vec2 p = ToCanvas(event.motion.windowID, static_cast<float>(event.motion.x),
                                  static_cast<float>(event.motion.y), false);
                sink_->PointerMove(p.x, p.y);
                return;
            }
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Vec2 p = ToCanvas(event.button.windowID, static_cast<float>(event.button.x),
                              static_cast<float>(event.button.y), false);
            if (event.type == SDL_MOUSEBUTTONDOWN && pointer_ == Pointer::None) {
                pointer_ = Pointer::Mouse;
                sink_->PointerDown(p.x, p.y);
            } else if (event.type == SDL_MOUSEBUTTONUP && pointer_ == Pointer::Mouse) {
                pointer_ = Pointer::None;
                sink_->PointerUp(p.x, p.y);
            }
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Mouse clicks made into touches (a hint some platforms set) are
            // already handled as the mouse.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || !sink_) return;
            Vec2 p = ToCanvas(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true);
            if (event.type == SDL_FINGERDOWN) {
                if (pointer_ != Pointer::None) return;  // one pointer: later fingers wait
                pointer_ = Pointer::Finger;
                finger_ = event.tfinger.fingerId;
                sink_->PointerDown(p.x, p.y);
            } else if (pointer_ == Pointer::Finger && event.tfinger.fingerId == finger_) {
                if (event.type == SDL_FINGERMOTION) {
                    sink_->PointerMove(p.x, p.y);
                } else {
                    pointer_ = Pointer::None;
                    sink_->PointerUp(p.x, p.y);
                }
            }
            return;
        }
        case SDL_KEYDOWN:
            Key(event);
            return;
        case SDL_TEXTINPUT:
            if (textEditing_ && sink_) sink_->TextInput(event.text.text);
            return;
        case SDL_WINDOWEVENT:
            Window(event);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false);
            return;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            engine_.Quit();
            return;
        default:
            return;
    }
}

Vec2 SdlInput::ToCanvas(std::uint32_t windowId, float x, float y, bool fractions) const {
    // Some touch screens report no window: the one with the focus is meant.
    // With no window at all (events made up by tests or tools) the window
    // is taken to be the canvas itself.
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window && SDL_WasInit(SDL_INIT_VIDEO))
        window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    float w = canvasWidth_, h = canvasHeight_;
    if (window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            w = static_cast<float>(ww);
            h = static_cast<float>(wh);
        }
    }
    // Touches come as fractions of the window.
    if (fractions) {
        x *= w;
        y *= h;
    }
    return Letterbox(w, h, canvasWidth_, canvasHeight_).ToCanvas({x, y});
}

void SdlInput::Key(const SDL_Event& event) {
    if (!sink_) return;
    bool repeat = event.key.repeat != 0;
    switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            // A held key must not close one popup after another.
            if (!repeat) sink_->BackKey();
            return;
        case SDL_SCANCODE_BACKSPACE:
            if (textEditing_) {
                sink_->Backspace();
            } else if (!repeat) {
                sink_->BackKey();
            }
            return;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            if (textEditing_ && !repeat) sink_->Submit();
            return;
        case SDL_SCANCODE_F3:
            if (!repeat) sink_->ToggleFrameStats();
            return;
        default:
            return;
    }
}

void SdlInput::Window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SetFocus(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.SetFocus(false);
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Pause(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            Pause(false);
            return;
        default:
            return;
    }
}

void SdlInput::Pause(bool paused) {
    // Resume only what the window paused; a pause asked for by the game or
    // the automation driver is not ours to lift.
    if (paused) {
        if (!engine_.paused()) {
            pausedByUs_ = true;
            engine_.SetPaused(true);
        }
    } else if (pausedByUs_) {
        pausedByUs_ = false;
        engine_.SetPaused(false);
    }
    // A lifted finger or button may never arrive while hidden.
    if (paused && pointer_ != Pointer::None) pointer_ = Pointer::None;
}

}  // namespace engine
