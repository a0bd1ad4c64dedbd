// DecorColorPicker: the RGB colour panel of the plain background. Builds the
// dolls' ColorPickerPanel in its background mode inside the decor view and
// answers the view's request to open it: the panel starts from the edited
// picture's colour and its Apply hands the choice back to the view.
#pragma once

namespace engine {
class GameObject;
}

class ColorPickerPanel;
class DecoreSceneController;

class DecorColorPicker {
public:
    static constexpr const char* NAME = "popupColorPicker";

    // Built under parent, closed; the view's popupColorPicker is its root.
    static ColorPickerPanel* Build(engine::GameObject* parent, DecoreSceneController* view);
};
