/*
 * Builds a doll's object tree from the layout configuration: a root with the DollImage, and under
 * it one hidden image layer per slot. Layers are created in drawing order but stored by slot
 * number, so stacking and item-id indexing stay independent. The layer names tie the parts
 * together: the layout's order, its anchors and the face placements all find a layer by its name.
 * The catalogue is left for the owner to set, and until then a draw changes no sprites.
 */
#include "dolls/DollPrefab.h"

#include <algorithm>

#include "core/ui/kit/UiPlace.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

// The comparison is exact and case-sensitive; -1 tells DrawingOrder to skip the name.
int SlotNamed(const std::string& name) {
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        if (DollItemTypeName(s) == name) return s;
    }
    return -1;
}

// Anchors sit at a fixed point of the picture, as a share of the layer's
// rect, so they follow the layer when a face placement resizes it.
void AddAnchors(RectTransform& layer, const DollLayoutScriptable& layout) {
    const std::string& name = layer.gameObject()->name();
    auto it = std::find_if(layout.anchors.begin(), layout.anchors.end(),
                           [&](const DollLayoutAnchors& a) { return a.partName == name; });
    if (it == layout.anchors.end()) return;
    for (std::size_t i = 0; i < it->points.size(); ++i) {
        const auto& point = it->points[i];
        if (point.size() < 2) continue;
        // Layout points count y downwards from the top, anchors upwards from the bottom, hence the
        // flip. On a 600 x 1000 canvas the point (150, 250) becomes (0.25, 0.75). Build has
        // already replaced a canvas size of zero or less, so the divisions hold.
        Vec2 at{static_cast<float>(point[0]) / layout.canvasWidth,
                1.0f - static_cast<float>(point[1]) / layout.canvasHeight};
        UiRect::Create("Anchor" + std::to_string(i), &layer, UiPlace::At({}, {}).Anchor(at));
    }
}

}  // namespace

void DollPrefab::Register() {
    engine::Resources::RegisterPrefab(PATH, Build);
}

// The result holds every slot exactly once, whatever the layout says. For "skin", "hat", "skin" it
// starts 1, 10, skips the repeat, and goes on with 0, 2, 3 and so on.
std::vector<int> DollPrefab::DrawingOrder(const std::vector<std::string>& layoutOrder) {
    std::vector<int> order;
    std::vector<bool> placed(static_cast<std::size_t>(DOLL_SLOT_COUNT), false);
    for (const auto& name : layoutOrder) {
        int slot = SlotNamed(name);
        if (slot < 0 || placed[static_cast<std::size_t>(slot)]) continue;
        placed[static_cast<std::size_t>(slot)] = true;
        order.push_back(slot);
    }
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        if (!placed[static_cast<std::size_t>(s)]) order.push_back(s);
    }
    return order;
}

std::vector<std::string> DollPrefab::HairsForModel(int model) {
    auto hairs = engine::Resources::Load<DefaultHairsForSkinScriptable>(DEFAULT_HAIRS);
    if (!hairs || model < 0 || model >= static_cast<int>(hairs->listDefaultHairsForSkin.size()))
        return {};
    return {hairs->listDefaultHairsForSkin[static_cast<std::size_t>(model)]};
}

engine::GameObject* DollPrefab::Build(engine::GameObject* parent) {
    DollLayoutScriptable layout;
    // Works on a copy, so the fallback size below does not alter the loaded resource. If loading
    // fails, the default-constructed layout goes through the same size check.
    if (auto loaded = engine::Resources::Load<DollLayoutScriptable>(LAYOUT)) layout = *loaded;
    if (layout.canvasWidth <= 0.0f || layout.canvasHeight <= 0.0f) {
        engine::Debug::LogWarning(
            "DollPrefab: the doll layout has no canvas size; using 600 x 1000");
        layout.canvasWidth = 600.0f;
        layout.canvasHeight = 1000.0f;
    }
    Vec2 size{layout.canvasWidth, layout.canvasHeight};

    RectTransform* root = UiRect::Create("Doll", parent, UiPlace::At({}, size));
    auto* doll = root->gameObject()->AddComponent<DollImage>();
    doll->faceDecore = engine::Resources::Load<FaceDecoreScriptable>(FACE);
    doll->listDefaultHairsForSkin = HairsForModel(0);
    // Sized before the loop because the layers arrive in drawing order and are stored by slot
    // index.
    doll->listDecoreObjects.resize(static_cast<std::size_t>(DOLL_SLOT_COUNT));

    // Creation order is sibling order, and later siblings are drawn over earlier ones.
    for (int slot : DrawingOrder(layout.drawingOrder)) {
        RectTransform* layer =
            UiRect::Create(std::string(DollItemTypeName(slot)), root, UiPlace::At({}, size));
        auto* image = layer->gameObject()->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->SetEnabled(false);  // nothing shows until the first draw
        AddAnchors(*layer, layout);
        doll->listDecoreObjects[static_cast<std::size_t>(slot)] = engine::Ref<engine::Image>(image);
    }
    return root->gameObject();
}
