/*
 * Keeps a tutorial panel pointed at its targets while the screen around it changes. Aim runs once
 * on enable and then every frame: it looks the targets up afresh, tells the spotlight when the
 * list differs from the last one, and passes the spotlight's hole to Place, which puts hand, arrow
 * and bubble around it. The spotlight's hole is thus the one source of the layout, and aimed_ is
 * the memory that keeps it from being restarted each frame. A panel without targets darkens the
 * whole screen and centres its bubble instead.
 */
#include "dolls/tutorial/TutorialPanel.h"

#include <algorithm>

#include "core/UserData.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/ScrollListItemBase.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiScreen.h"
#include "ui/UiTween.h"

namespace {

// These two match the picture (170) and arrow (110) sizes laid out by TutorialPanelBuilder; change
// them together, as Place works out its offsets from them.
constexpr float HAND_SIZE = 170.0f;
constexpr float ARROW_SIZE = 110.0f;
constexpr float GAP = 12.0f;

// One unit of slack on each side lets a cell flush with the edge still count as inside.
bool Inside(const engine::CanvasRect& r, const engine::CanvasRect& view) {
    return r.x >= view.x - 1 && r.y >= view.y - 1 && r.x + r.w <= view.x + view.w + 1 &&
           r.y + r.h <= view.y + view.h + 1;
}

// The first cell of the grid the player can wear now: shown, free, not
// worn already, wholly in view. Any shown item cell when none is.
engine::RectTransform* FreeGridItem() {
    DollSkinController* skin = DollSkinController::Instance();
    ScrollListItemBase* tabs = skin ? skin->decoreController.get() : nullptr;
    DollDecorePage* page = tabs ? tabs->decorePage.get() : nullptr;
    if (!page) return nullptr;
    auto& panel = engine::RectTransform::Of(*page->gameObject());
    panel.SyncChain();
    engine::CanvasRect view = panel.CanvasBounds();
    engine::RectTransform* fallback = nullptr;
    for (ItemButton* cell : page->CellsInOrder()) {
        // The "none" cell is passed over even as a fallback, since choosing it puts nothing on.
        if (!cell->gameObject()->activeInHierarchy() || cell->isNoneItem) continue;
        auto& rt = engine::RectTransform::Of(*cell->gameObject());
        rt.SyncChain();
        if (!fallback) fallback = &rt;
        if (!cell->isAvailable || skin->Selected(cell->decoreId) == cell->decoreItemIndex) continue;
        if (Inside(rt.CanvasBounds(), view)) return &rt;
    }
    return fallback;
}

engine::GameObject* CanvasRoot(engine::GameObject* go) {
    while (go && go->parent()) go = go->parent();
    return go;
}

}  // namespace

void TutorialPanel::OnEnable() {
    aimed_.clear();
    // The bob loops without end, so the old tween is killed and the picture put back at rest
    // before a new one starts. It moves the picture, not the hand, because Place rewrites the
    // hand's position every frame; being a child, the picture also bobs the other way when the
    // hand is turned round.
    if (handPicture) {
        engine::KillTweensOf(handPicture.get());
        handPicture->SetAnchoredPosition({0.0f, 0.0f});
        engine::DOAnchorPos(*handPicture, {0.0f, -HAND_BOB}, HAND_BOB_SECONDS)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    Aim();
}

void TutorialPanel::LateUpdate() {
    Aim();
}

// Hidden objects count as absent. Path targets come first in their listed order and the grid cell
// last, so TargetName names the cell only when no path target is there.
std::vector<engine::RectTransform*> TutorialPanel::FindTargets() const {
    std::vector<engine::RectTransform*> found;
    engine::GameObject* root = searchRoot ? searchRoot.get() : CanvasRoot(gameObject());
    for (const std::string& path : targetPaths) {
        engine::GameObject* go = nullptr;
        if (root && path.starts_with("*/")) {
            // "*/a/b": b under the first a found anywhere (a part a screen may move).
            std::string rest = path.substr(2);
            std::size_t slash = rest.find('/');
            engine::GameObject* first = root->FindInChildren(rest.substr(0, slash));
            go = first && slash != std::string::npos ? first->Find(rest.substr(slash + 1)) : first;
        } else if (root) {
            go =
                path.find('/') == std::string::npos ? root->FindInChildren(path) : root->Find(path);
        }
        if (go && go->activeInHierarchy()) found.push_back(&engine::RectTransform::Of(*go));
    }
    if (targetGridItem) {
        if (engine::RectTransform* cell = FreeGridItem()) found.push_back(cell);
    }
    return found;
}

std::string TutorialPanel::TargetName() const {
    std::vector<engine::RectTransform*> found = FindTargets();
    return found.empty() ? std::string() : found.front()->gameObject()->Path();
}

void TutorialPanel::Aim() {
    TutorialBlur* spot = blur.get();
    if (!spot) return;
    if (onlyAtCounter >= 0 && UserData::currentTutorial() != onlyAtCounter) {
        // Forgetting the targets here makes the spotlight aim again once the counter returns to
        // the panel's value.
        if (spot->IsShowing()) spot->HideBlur();
        aimed_.clear();
        Place({});
        return;
    }
    if (TalksOnly()) {
        // Asked for only when the spotlight is off or still has a hole, so a darkened screen is
        // not darkened anew each frame.
        if (!spot->IsShowing() || spot->HoleRect().w > 0) spot->ShowFull();
        const engine::Vec2 canvas = engine::UiScreen::Get().canvasSize();
        Place({canvas.x / 2, canvas.y / 2, 0.0f, 0.0f});
        return;
    }
    std::vector<engine::RectTransform*> targets = FindTargets();
    // Compared by pointer and order, so a target that only moves does not count as a change. The
    // stored pointers may outlive their objects; they are for comparing and must not be
    // dereferenced.
    if (targets != aimed_) {
        aimed_ = targets;
        spot->ShowToTargets(targets);
    }
    Place(spot->HoleRect());
}

// Takes the hole in canvas coordinates, with y growing downwards, and converts each point to the
// panel's own space before setting a position.
void TutorialPanel::Place(const engine::CanvasRect& hole) {
    const engine::Vec2 canvas = engine::UiScreen::Get().canvasSize();
    const float width = canvas.x, height = canvas.y;
    auto& root = engine::RectTransform::Of(*gameObject());
    root.SyncChain();
    const bool talks = TalksOnly();
    // A talking panel has a hole of zero width by design, so the width test applies to pointing
    // panels alone; the counter test hides both kinds.
    const bool none = (!talks && hole.w <= 0) ||
                      (onlyAtCounter >= 0 && UserData::currentTutorial() != onlyAtCounter);
    // Nothing to point at (not there yet, or gone): no hand, no words.
    if (hand) hand->gameObject()->SetActive(showHand && !talks && !none);
    if (arrow) arrow->gameObject()->SetActive(!talks && !none);
    if (bubble) bubble->gameObject()->SetActive(!none);
    if (none) return;
    auto local = [&root](float x, float y) { return root.CanvasPointToLocal({x, y}); };
    const float cx = hole.x + hole.w / 2, cy = hole.y + hole.h / 2;
    // A target in the lower half is pointed at from above, else from below;
    // the bubble sits beyond the hand, clear of the target.
    const bool fromAbove = cy > height * 0.5f;
    if (hand && !talks) {
        // The tip reaches 12 units into the target: a hole at y 1500, 200 high, on a canvas 1920
        // high has its centre at 1600, so the hand comes from above with its tip at 1512.
        float tipY = fromAbove ? hole.y + GAP : hole.y + hole.h - GAP;
        hand->SetAnchoredPosition(local(cx, tipY));
        hand->transform().SetLocalEulerAngles({0.0f, 0.0f, fromAbove ? 180.0f : 0.0f});
    }
    if (arrow && !talks) {
        // From the side with more room, pointing across at the target.
        const bool fromLeft = cx > width * 0.5f;
        float ax =
            fromLeft ? hole.x - GAP - ARROW_SIZE / 2 : hole.x + hole.w + GAP + ARROW_SIZE / 2;
        // Beside a very wide target the arrow is held on the canvas and may overlap the target.
        ax = std::clamp(ax, ARROW_SIZE / 2, width - ARROW_SIZE / 2);
        arrow->SetAnchoredPosition(local(ax, cy));
        arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, fromLeft ? 90.0f : -90.0f});
    }
    if (bubble) {
        engine::Vec2 size = bubble->sizeDelta();
        // The clamp needs a canvas at least 40 units wider than the bubble, and the one below the
        // same in height.
        float bx = std::clamp(cx, size.x / 2 + 20, width - size.x / 2 - 20);
        float by = talks       ? cy
                   : fromAbove ? hole.y - HAND_SIZE - HAND_BOB - size.y / 2
                               : hole.y + hole.h + HAND_SIZE + HAND_BOB + size.y / 2;
        by = std::clamp(by, size.y / 2 + 20, height - size.y / 2 - 20);
        bubble->SetAnchoredPosition(local(bx, by));
    }
}
