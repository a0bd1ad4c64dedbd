#include "dolls/makeup/EditUICharacterScene.h"

#include "core/ui/MainCanvas.h"
#include "runtime/GameObject.h"

void EditUICharacterScene::DressUpMode() {
    Apply(false);
}

void EditUICharacterScene::MakeUpMode() {
    Apply(true);
}

void EditUICharacterScene::Apply(bool makeUp) {
    makeUp_ = makeUp;
    for (auto* button : {settingButton.get(), backButton.get()})
        if (button) button->SetActive(!makeUp);
    MainCanvas* main = MainCanvas::Current();
    if (!main) return;
    // Overlay panels read this to know where to leave the layer when they close.
    main->isMakeUpMode = makeUp;
    if (makeUp) {
        main->ChangeToOverlay();
    } else {
        main->ChangeToCameraRenderMode();
    }
}
