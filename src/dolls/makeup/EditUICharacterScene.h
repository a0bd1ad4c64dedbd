// EditUICharacterScene: the character scene's two modes. Dress-up mode shows
// the settings and back buttons and draws the main UI layer through the
// camera; makeup mode hides both buttons and draws the layer as an overlay,
// so the paint cards sit above everything the camera draws.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
}

class EditUICharacterScene : public engine::Component {
public:
    engine::Ref<engine::GameObject> settingButton, backButton;

    void DressUpMode();
    void MakeUpMode();
    bool isMakeUpMode() const { return makeUp_; }

private:
    void Apply(bool makeUp);
    bool makeUp_ = false;
};
