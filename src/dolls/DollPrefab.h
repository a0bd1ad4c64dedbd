// DollPrefab: builds the object tree of a doll picture — a rect the size of
// the doll canvas holding a DollImage and its 17 layers, stacked back to
// front as Config/DollLayout orders them, each with its wear-effect anchors.
// Registered as the prefab "Prefabs/Doll" for every screen that shows a doll.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class DollPrefab {
public:
    static constexpr const char* PATH = "Prefabs/Doll";
    static constexpr const char* LAYOUT = "Config/DollLayout";
    static constexpr const char* FACE = "Config/FaceDecore";
    static constexpr const char* DEFAULT_HAIRS = "Config/DefaultHairsForSkin";

    // Registers Build under PATH (once per run is enough; again is harmless).
    static void Register();
    // The doll tree under parent: its root carries the DollImage, with the
    // face configuration loaded and model 0's hair as the default hair.
    static engine::GameObject* Build(engine::GameObject* parent);
    // The default-hair list a doll of the model should hold: that model's
    // own hair at position 0. Empty when the model has none.
    static std::vector<std::string> HairsForModel(int model);
    // Layer names back to front: the layout's order, then any slot it left
    // out in slot order; names that are no slot, or repeated, are skipped.
    static std::vector<int> DrawingOrder(const std::vector<std::string>& layoutOrder);
};
