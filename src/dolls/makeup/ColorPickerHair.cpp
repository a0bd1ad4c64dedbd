/*
 * Puts a swatch's colour straight on the hair layer of the doll held by DollSkinController, or
 * shows that controller's hair colour popup.
 */
#include "dolls/makeup/ColorPickerHair.h"

#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/dressup/DollSkinController.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"

void ColorPickerHair::OnColorTapped(int index) {
    DollSkinController* skin = DollSkinController::Instance();
    if (!skin || index < 0 || index >= static_cast<int>(listHairColors.size())) return;
    // Set before the doll is looked up, so the look counts as changed even when the hair layer is
    // missing.
    skin->hasChangeData = true;
    DollImage* doll = skin->characterImage.get();
    constexpr auto HAIR = static_cast<std::size_t>(DollItemType::hair);
    if (doll && HAIR < doll->listDecoreObjects.size() && doll->listDecoreObjects[HAIR])
        doll->listDecoreObjects[HAIR]->color = listHairColors[static_cast<std::size_t>(index)];
}

void ColorPickerHair::OnShowRGB() {
    DollSkinController* skin = DollSkinController::Instance();
    if (skin && skin->objPopupHairColor) skin->objPopupHairColor->SetActive(true);
}
