// InputSink: where the platform input layer delivers what the player did, in
// canvas points (the 1080 x 1920 reference canvas, y down). The app connects
// it to the UI's event system; nothing here knows UI classes.
#pragma once

#include <string_view>

namespace engine {

class InputSink {
public:
    virtual ~InputSink() = default;

    // One pointer (the mouse, or the first finger on the screen).
    virtual void PointerDown(float x, float y) = 0;
    virtual void PointerMove(float x, float y) = 0;
    virtual void PointerUp(float x, float y) = 0;
    // Escape, Backspace outside a text field, the phone's back key.
    virtual void BackKey() = 0;
    // Only while a text field is being edited (SdlInput::SetTextEditing).
    virtual void TextInput(std::string_view utf8) = 0;
    virtual void Backspace() = 0;
    virtual void Submit() = 0;
    // F3: the frame-time overlay on or off.
    virtual void ToggleFrameStats() {}
};

}  // namespace engine
