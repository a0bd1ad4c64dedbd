/*
 * Shows the icon that matches the number in the selected character's MODEL_SLOT, once at start and
 * again on each call to Refresh.
 */
#include "core/ui/UpdateIconDefaultHair.h"

#include "core/GameManagerData.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"

void UpdateIconDefaultHair::Start() {
    Refresh();
}

void UpdateIconDefaultHair::Refresh() {
    // An icon set by hand wins; otherwise the image on this same object is used.
    engine::Image* image = icon ? icon.get() : gameObject()->GetComponent<engine::Image>();
    GameManagerData* manager = GameManagerData::Instance();
    if (!image || !manager) return;
    const std::vector<int>& look = manager->selectedCharacter().listSelectedItemId;
    if (look.size() <= static_cast<std::size_t>(MODEL_SLOT)) return;
    int model = look[MODEL_SLOT];
    // The number is used directly as an index: with three icons 0 to 2 are accepted, while -1 or 3
    // leaves the present sprite unchanged.
    if (model < 0 || static_cast<std::size_t>(model) >= listIcons.size()) return;
    image->sprite = listIcons[static_cast<std::size_t>(model)];
}
