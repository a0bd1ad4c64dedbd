// NorvNoVideoToast: the "no video available" notice of the plug-in canvas.
// Each time a screen enables it, it fades in at (0, 200), drifts up to
// y 600 while fading out, and disables itself when the drift ends.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class NorvNoVideoToast : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> text;

    void OnEnable() override;

    // Builds the toast under `parent`, disabled.
    static NorvNoVideoToast* Build(engine::GameObject* parent);
};
