// DollDecoreController's view of the dressing: the zoom of each tab set, the
// tab bar's snapping, the preselected tab and the preview.
#include <algorithm>

#include "core/GameManagerData.h"
#include "core/popups/GameSound.h"
#include "match/fashion/DollDecoreController.h"
#include "rewards/chest/RewardHub.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiTween.h"

namespace {

constexpr int SOUND_TAP = 0;

// Scale and height run linearly over the same time, so the doll grows and shifts in step. Running
// tweens on the rect and its object are killed first, so quick mode changes don't fight each
// other. With unscaled set, the tweens ignore the game's time scale.
void ZoomTo(engine::RectTransform* rt, float scale, float y, float seconds, bool unscaled) {
    if (!rt) return;
    engine::KillTweensOf(rt);
    engine::KillTweensOf(rt->gameObject());
    engine::DOScale(rt->transform(), engine::Vec3{scale, scale, 1.0f}, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(unscaled);
    engine::DOAnchorPosY(*rt, y, seconds).SetEase(engine::Ease::Linear).SetUpdate(unscaled);
}

}  // namespace

void DollDecoreController::CheckZoom() {
    ZoomSet(!selectedDressUp);
}

// Takes the mode as an argument instead of reading selectedDressUp, so submitting and previewing
// can show the whole doll while the makeup set stays selected.
void DollDecoreController::ZoomSet(bool makeUp) {
    ZoomTo(characterZoom.get(), makeUp ? MAKE_UP_ZOOM_SCALE : 1.0f,
           makeUp ? MAKE_UP_ZOOM_Y : DRESS_UP_ZOOM_Y, zoomAnimationDuration, false);
}

void DollDecoreController::ZoomCharacter(bool isZoom) {
    // Runs on real time: the preview must answer even while the game is slowed.
    ZoomTo(characterTransform.get(), isZoom ? zoomScale : normalScale,
           isZoom ? zoomPositionY : normalPositionY, zoomAnimationDuration, true);
}

void DollDecoreController::SnapToFirstTab() {
    SnapToTab(selectedDressUp ? DRESS_TAB : HAIR_TAB);
}

void DollDecoreController::SnapToDressTarget() {
    engine::ScrollRect* bar = itemScroll.get();
    engine::RectTransform* target = dressTarget.get();
    if (!bar || !bar->content || !target) return;
    // The layout is brought up to date first; measuring before that could use old tab positions
    // and widths.
    engine::LayoutRebuilder::RebuildSubtree(*bar->gameObject());
    engine::RectTransform& content = *bar->content;
    // Measured in canvas space, so the marker may sit anywhere under the content.
    float targetLeft = target->CanvasBounds().x;
    float view = engine::RectTransform::Of(*bar->gameObject()).size().x;
    // The furthest left the content may go: a view of 1000 over content of 2500 gives -1500.
    // Content narrower than the view gives 0, which pins it in place and keeps the clamp's bounds
    // in order.
    float lowest = std::min(0.0f, view - content.size().x);
    // Stops any leftover scrolling, which would carry the bar away from the position set below.
    bar->StopMovement();
    float barLeft = engine::RectTransform::Of(*bar->gameObject()).CanvasBounds().x;
    // Shifts the content by the marker's distance from the bar's left edge: marker at 900, bar at
    // 100 and content at -200 give -1000.
    float x = content.anchoredPosition().x - (targetLeft - barLeft);
    content.SetAnchoredPosition({std::clamp(x, lowest, 0.0f), content.anchoredPosition().y});
}

void DollDecoreController::TabToSelected() {
    GameManagerData* manager = GameManagerData::Instance();
    if (!manager) return;
    int tab = manager->selectedCharacterItemTab;
    // Reset as soon as it is read, so a request counts once, even when the tab turns out to be
    // locked or out of range.
    manager->selectedCharacterItemTab = DRESS_TAB;
    if (tab < 0 || tab >= static_cast<int>(decoreBarButtons.size()) || IsTabLocked(tab)) return;
    // A tab of the other set is shown by switching to that set first.
    bool dressUpTab = tab >= FIRST_DRESS_UP_SLOT;
    if (dressUpTab != selectedDressUp) {
        selectedDressUp = dressUpTab;
        UpdateTabType();
    }
    // Comes after UpdateTabType, which selects the set's first tab and would otherwise replace the
    // requested one.
    OnDecoreTabClicked(tab);
    SnapToTab(tab);
}

// Hiding records the parts that are active and showing brings back just those, so each show relies
// on the hide before it. With nothing recorded, showing changes nothing.
void DollDecoreController::ShowDressingUi(bool on) {
    if (!on) {
        // Only what was shown comes back: a closed popup stays closed.
        hiddenForPreview_.clear();
        for (auto& part : dressingUi)
            if (part && part->activeSelf()) hiddenForPreview_.push_back(part);
        for (auto* button : {submitButton.get(), switchButton.get()})
            if (button && button->gameObject()->activeSelf())
                hiddenForPreview_.emplace_back(button->gameObject());
    }
    for (auto& part : hiddenForPreview_)
        if (part) part->SetActive(on);
    if (on) hiddenForPreview_.clear();
}

void DollDecoreController::OnPreviewTapped() {
    if (stage != Stage::Dressing || previewing_) return;
    previewing_ = true;
    GameSound::Play(SOUND_TAP);
    ShowDressingUi(false);
    if (buttonCancelPreview) buttonCancelPreview->gameObject()->SetActive(true);
    // The inner doll goes back to whole while the outer transform grows to zoomScale, so a preview
    // opened in makeup mode shows the full look.
    ZoomSet(false);
    ZoomCharacter(true);
    RewardHub::Log("level_preview");
}

void DollDecoreController::OnCancelPreviewTapped() {
    if (!previewing_) return;
    previewing_ = false;
    GameSound::Play(SOUND_TAP);
    if (buttonCancelPreview) buttonCancelPreview->gameObject()->SetActive(false);
    ShowDressingUi(true);
    ZoomCharacter(false);
    // Brings back the face zoom if the preview was opened from the makeup set.
    CheckZoom();
    RewardHub::Log("level_preview_back");
}
