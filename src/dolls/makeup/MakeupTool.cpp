/*
 * Drags a tool with the pointer and sends it home on release. A press records the grab offset and
 * sets isSelected, Update moves the tool while the flag is set and the pointer is held, and a
 * release tweens it back to the position Awake stored. In a tutorial the release also reads the
 * card chosen by UpdateToolType, to either advance or show the hint again.
 */
#include "dolls/makeup/MakeupTool.h"

#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/DressUpLog.h"
#include "dolls/makeup/PaintCard.h"
#include "dolls/makeup/TutorialMakeup.h"
#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/UiScreen.h"

bool& MakeupTool::tutorialRunning() {
    static bool running = false;
    return running;
}

std::function<void()>& MakeupTool::onTutorialNext() {
    static std::function<void()> next;
    return next;
}

void MakeupTool::Awake() {
    engine::Vec3 p = transform().localPosition();
    initPosition_x = p.x, initPosition_y = p.y, initPosition_z = p.z;
    if (!imageTool)
        imageTool = engine::Ref<engine::Image>(gameObject()->GetComponent<engine::Image>());
}

void MakeupTool::OnPointerDown(engine::PointerEventData& event) {
    OnMouseTapBegin(event.position);
}

void MakeupTool::OnPointerUp(engine::PointerEventData&) {
    OnMouseTapEnd();
}

void MakeupTool::OnMouseTapBegin(engine::Vec2 pointer) {
    engine::Vec3 world = engine::UiScreen::Get().CanvasToWorld(pointer);
    engine::Vec3 here = transform().position();
    // Offset from pointer to tool, so the grab causes no jump: with the tool at x 300 and the
    // pointer at 280 it is 20, and a pointer at 400 then puts the tool at 420.
    distance_x = here.x - world.x, distance_y = here.y - world.y, distance_z = here.z - world.z;
    isSelected = true;
    // A return glide from the last release may still be running and would pull against the
    // positions Update writes.
    engine::KillTweensOf(gameObject());
    engine::DOLocalRotate(transform(), {0.0f, 0.0f, TILT_DEGREES}, TILT_SECONDS);
    if (TutorialMakeup* hint = TutorialMakeup::Instance()) hint->Hide();
    DressUpLog::Event("makeup_tool_start");
}

void MakeupTool::Update() {
    if (!isSelected) return;
    engine::EventSystem& events = engine::EventSystem::Get();
    if (!events.IsPointerHeld()) return;
    engine::Vec3 world = engine::UiScreen::Get().CanvasToWorld(events.pointerPosition());
    transform().SetPosition({world.x + distance_x, world.y + distance_y, world.z + distance_z});
}

void MakeupTool::OnMouseTapEnd() {
    isSelected = false;
    BackToInitPosition();
    if (tutorialRunning()) {
        PaintCard* card = eraseProgress.get();
        // A progress of 0.4 means 60% of the counted cover is wiped, so the step advances; exactly
        // 0.5, or no card at all, leads to the hint.
        if (card && card->Progress() < TUTORIAL_DONE_PROGRESS) {
            if (auto& next = onTutorialNext()) next();
            if (gameObject()->parent()) gameObject()->parent()->SetActive(false);
        } else if (TutorialMakeup* hint = TutorialMakeup::Instance()) {
            hint->Show();
        }
    }
    DressUpLog::Event("makeup_tool_end");
}

void MakeupTool::BackToInitPosition() {
    engine::KillTweensOf(gameObject());
    engine::DOLocalMove(transform(), {initPosition_x, initPosition_y, initPosition_z},
                        RETURN_SECONDS);
    engine::DOLocalRotate(transform(), {0.0f, 0.0f, 0.0f}, TILT_SECONDS);
}

void MakeupTool::UpdateToolType(int type) {
    // The type indexes toolSprites, so a value such as the -1 from MakeupToolOfTab leaves picture
    // and card as they were.
    if (type < 0 || type >= MAKEUP_TOOL_COUNT) return;
    toolType = type;
    if (imageTool) imageTool->sprite = toolSprites[static_cast<std::size_t>(type)];
    DollSkinController* skin = DollSkinController::Instance();
    eraseProgress = engine::Ref<PaintCard>(skin ? skin->GetScratch(type) : nullptr);
}
