/*
 * Switches whichever main UI layer is current at the moment the panel is enabled or disabled, and
 * does nothing when there is none.
 */
#include "core/ui/OverlayPanel.h"

#include "core/ui/MainCanvas.h"

void OverlayPanel::OnEnable() {
    if (MainCanvas* main = MainCanvas::Current()) main->ChangeToOverlay();
}

void OverlayPanel::OnDisable() {
    MainCanvas* main = MainCanvas::Current();
    if (main && !main->isMakeUpMode) main->ChangeToCameraRenderMode();
}
