// ModelSelector: scene 3, where the player picks the body model. The choice
// is stored at once ("keySelectedModel") and becomes the skin of every new
// match's starting look; Save goes back home.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Button;
}

class DollImage;
struct DefaultModelDecoreScriptable;

class ModelSelector : public engine::Component {
public:
    static constexpr const char* NAME = "ModelSelector";
    static constexpr const char* COLLAPSIBLE_KEY = "show_collapsible_banner_model_scene";

    engine::Ref<DollImage> dollImage;
    std::vector<engine::Ref<engine::Button>> listButtonItems;
    std::shared_ptr<DefaultModelDecoreScriptable> defaultModelDecore;
    int lastIndex = -1;

    // The scene's screen, with a button per model of the default looks.
    static void BuildScene();

    void Start() override;
    void OnItemTapped(int index);
    void LoadSkin(int index);
    void OnSaveTapped();
    int modelCount() const;
};
