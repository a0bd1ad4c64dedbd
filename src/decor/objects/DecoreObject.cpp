/*
 * Turns pointer gestures on a placed object into changes of its transform and keeps its control
 * panel in step. Start picks the item or doll panel, the gesture methods change the object and
 * report it to the scene controller, and LateUpdate hides the panel when a release belonged to
 * neither the object nor its controls. isSelected, isDragged and isScale carry the state between
 * these calls. ToData writes the result into a photo record; SafeScale and AngleOf serve the way
 * back.
 */
#include "decor/objects/DecoreObject.h"

#include <algorithm>
#include <cmath>

#include "decor/view/DecoreSceneController.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace {

constexpr float PI = 3.14159265358979f;
// Scales read from a stored record are kept within these, so a hostile
// document cannot ask for a picture the size of a city.
constexpr float MIN_STORED_SCALE = 0.01f;
constexpr float MAX_STORED_SCALE = 10.0f;

engine::Vec3 WorldUnder(engine::Vec2 screenPixel) {
    auto& screen = engine::UiScreen::Get();
    return screen.CanvasToWorld(screen.ScreenToCanvas(screenPixel));
}

float Sign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

bool DecoreObject::IsControlPanelShown() const {
    return settingUI && settingUI->activeSelf();
}

void DecoreObject::Awake() {
    SetInitTime();
}

void DecoreObject::Start() {
    started_ = true;
    settingUI = isDoll() ? characterSettingUI : itemSettingUI;
    if (itemSettingUI && itemSettingUI.get() != settingUI.get()) itemSettingUI->SetActive(false);
    if (characterSettingUI && characterSettingUI.get() != settingUI.get())
        characterSettingUI->SetActive(false);
    SetPanelShown(showControlPanelOnInit);
    if (characterControlImage) characterControlImage->SetActive(isDoll());
    if (isDoll()) {
        // A doll moves only through its touch area.
        if (auto* own = gameObject()->GetComponent<engine::Graphic>()) own->raycastTarget = false;
    }
    if (inputText) {
        bool shown = decoreId == 2 || !messageText.empty();
        inputText->gameObject()->SetActive(shown && !isDoll());
        inputText->characterLimit = MESSAGE_CHARACTER_LIMIT;
        // The stored text goes in silently, so loading a photo does not mark it as changed.
        inputText->SetTextWithoutNotify(messageText);
        engine::Ref<DecoreObject> self(this);
        inputText->onValueChanged.AddListener([self](const std::string& text) {
            if (self) self->OnMessageChanged(text);
        });
    }
}

void DecoreObject::LateUpdate() {
    auto& events = engine::EventSystem::Get();
    // isDragged lasts until the next press, so it still holds when the release and the tap that
    // end a drag are handled.
    if (events.WasPressedThisFrame()) isDragged = false;
    if (events.WasReleasedThisFrame()) {
        // The release that ends a drag of this object keeps its panel too.
        if (!isSelected && !isDragged && engine::Time::time() > initTime) SetPanelShown(false);
        isSelected = false;
    }
    KeepPanelUpright();
}

void DecoreObject::OnStartDragging(engine::Vec2 pointer) {
    if (isScale) return;
    engine::Vec2 here = ScreenPosition();
    // Keeps the gap between pointer and centre, so the object does not jump to the finger: grabbed
    // at (520, 300) with the centre at (500, 310) it is (20, -10), and a pointer at (620, 300)
    // then puts the centre at (600, 310).
    distance = {pointer.x - here.x, pointer.y - here.y, 0.0f};
    if (inputText && inputText->isFocused()) inputText->DeactivateInputField();
}

void DecoreObject::OnDragged(engine::Vec2 pointer) {
    if (isScale) return;
    engine::Vec3 world = WorldUnder({pointer.x - distance.x, pointer.y - distance.y});
    world.z = DRAG_DEPTH;
    transform().SetPosition(world);
    MarkChanged();
    isDragged = true;
}

void DecoreObject::OnTapped() {
    isSelected = true;
    if (isScale) return;
    SetPanelShown(true);
    gameObject()->SetAsLastSibling();
    if (!isDragged && inputText && inputText->gameObject()->activeInHierarchy())
        inputText->ActivateInputField();
}

// Finds the point from which OnScale measures, placed so that the first drag does not make the
// scale jump. At scale 1.0, d is 0.65 and the point lies 650 pixels from the pointer in the
// direction of the centre; OnScale at the same pointer then gives 0.35 + 0.001 * 650 = 1.0.
void DecoreObject::OnBeginScale(engine::Vec2 pointer) {
    isScale = true;
    engine::Vec2 c = ScreenPosition();
    engine::Vec2 toward = c - pointer;
    float length = std::sqrt(toward.x * toward.x + toward.y * toward.y);
    engine::Vec2 u = length > 1e-4f ? toward * (1.0f / length) : engine::Vec2{};
    float d = std::fabs(transform().localScale().x) - MIN_ZOOM_SCALE;
    engine::Vec2 p = pointer + u * (d / SCALE_SPEED);
    minScalePosition = {p.x, p.y, 0.0f};
}

void DecoreObject::OnScale(engine::Vec2 pointer) {
    float dx = pointer.x - minScalePosition.x, dy = pointer.y - minScalePosition.y;
    float s = MIN_ZOOM_SCALE + SCALE_SPEED * std::sqrt(dx * dx + dy * dy);
    // A scale of 1.5 or more is ignored and the last one stays; the sign of x carries the flip.
    if (s < MAX_ZOOM_SCALE) transform().SetLocalScale({s * xFlip, s, 1.0f});
    MarkChanged();
}

void DecoreObject::OnScaleEnd() {
    isScale = false;
}

void DecoreObject::OnRotate(engine::Vec2 pointer) {
    engine::Vec3 v = WorldUnder(pointer) - transform().position();
    v.z = 0.0f;
    float length = v.Magnitude();
    // At the centre there is no direction to measure, so the angle counts as 0. A pointer straight
    // above gives 90 - 130 = -40 degrees.
    float angle = length > 1e-3f ? std::atan2(v.y, v.x) * 180.0f / PI : 0.0f;
    engine::Vec3 euler = transform().localEulerAngles();
    euler.z = angle - ROTATE_HANDLE_ANGLE;
    transform().SetLocalEulerAngles(euler);
    MarkChanged();
}

void DecoreObject::OnFlip() {
    xFlip = -xFlip;
    engine::Vec3 s = transform().localScale();
    transform().SetLocalScale({xFlip * std::fabs(s.x), s.y, 1.0f});
    KeepPanelUpright();
    MarkChanged();
}

void DecoreObject::OnDeleteTapped() {
    // Deleting is a change the player would expect the save prompt for.
    MarkChanged();
    engine::Engine::Get().Destroy(gameObject());
}

void DecoreObject::OnLayerUp() {
    engine::GameObject* go = gameObject();
    if (!go->parent()) return;
    int index = go->GetSiblingIndex();
    // With three siblings, index 1 moves to 2, and index 2 stays.
    if (index + 1 < go->parent()->childCount()) go->SetSiblingIndex(index + 1);
    MarkChanged();
}

void DecoreObject::OnLayerDown() {
    engine::GameObject* go = gameObject();
    int index = go->GetSiblingIndex();
    if (index > 0) go->SetSiblingIndex(index - 1);
    MarkChanged();
}

void DecoreObject::OnDeselect() {
    SetPanelShown(false);
}

void DecoreObject::SetInitTime() {
    // Until this time LateUpdate lets releases pass without hiding the panel.
    initTime = engine::Time::time() + PANEL_GRACE_SECONDS;
}

void DecoreObject::OnMessageChanged(const std::string& text) {
    if (text == messageText) return;
    messageText = text;
    MarkChanged();
}

ImageDecoreItemData DecoreObject::ToData() const {
    ImageDecoreItemData data;
    data.messageText = messageText;
    data.characterId = characterId;
    data.decoreId = decoreId;
    data.itemId = itemId;
    data.paintImagePath = paintImagePath;
    data.iconImageName = iconImageName;
    engine::RectTransform::Of(*gameObject()).SyncTransform();
    engine::Vec3 p = transform().localPosition();
    // Truncated towards zero; a position beyond int's range is pinned to it.
    auto truncate = [](float v) {
        if (!std::isfinite(v)) return 0;
        // These bounds fit a 32-bit int, so the cast is defined; -3.7 becomes -3.
        return static_cast<int>(std::clamp(v, -2.0e9f, 2.0e9f));
    };
    data.posX = truncate(p.x);
    data.posY = truncate(p.y);
    engine::Vec3 s = transform().localScale();
    data.scaleX = s.x;
    data.scaleY = s.y;
    data.localRotation = RotationOf(transform().localEulerAngles().z);
    return data;
}

// Zero and non-finite scales become 1; others are bounded, so 25 gives 10 and -0.001 gives -0.01.
// Only x may stay negative, as that is how a flip is stored.
engine::Vec3 DecoreObject::SafeScale(float scaleX, float scaleY) {
    auto safe = [](float v) {
        if (!std::isfinite(v) || v == 0.0f) return 1.0f;
        return Sign(v) * std::clamp(std::fabs(v), MIN_STORED_SCALE, MAX_STORED_SCALE);
    };
    return {safe(scaleX), std::fabs(safe(scaleY)), 1.0f};
}

// Takes just the turn about z from the quaternion, in degrees from -180 to 180. With z and w both
// 0.7071, siny is 1 and cosy 0, which gives 90.
float DecoreObject::AngleOf(const DecoreRotation& q) {
    float siny = 2.0f * (q.w * q.z + q.x * q.y);
    float cosy = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    if (!std::isfinite(siny) || !std::isfinite(cosy) || (siny == 0.0f && cosy == 0.0f)) return 0.0f;
    return std::atan2(siny, cosy) * 180.0f / PI;
}

DecoreRotation DecoreObject::RotationOf(float angleDegrees) {
    if (!std::isfinite(angleDegrees)) angleDegrees = 0.0f;
    // A quaternion holds half the angle, hence 360 and not 180: 90 degrees gives z and w of
    // 0.7071.
    float half = angleDegrees * PI / 360.0f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

engine::Vec2 DecoreObject::ScreenPosition() const {
    engine::RectTransform::Of(*gameObject()).SyncChain();
    auto& screen = engine::UiScreen::Get();
    return screen.CanvasToScreen(screen.WorldToCanvas(transform().position()));
}

void DecoreObject::SetPanelShown(bool shown) {
    if (!settingUI) return;
    if (settingUI->activeSelf() != shown) settingUI->SetActive(shown);
    if (shown) KeepPanelUpright();
}

// The panel is a child of the object, so it would be mirrored and scaled
// with it: undo the flip on the panel, and keep the handles at their own
// size whatever the object's scale.
void DecoreObject::KeepPanelUpright() {
    if (!settingUI || !settingUI->activeSelf()) return;
    engine::Vec3 s = transform().localScale();
    // A flipped object at -1.2 gets a panel at -1, and the two signs cancel.
    settingUI->transform().SetLocalScale({Sign(s.x), 1.0f, 1.0f});
    // The floor avoids dividing by zero and limits the counter-scale to 100.
    float sx = std::max(std::fabs(s.x), 0.01f), sy = std::max(std::fabs(s.y), 0.01f);
    for (int i = 0; i < settingUI->childCount(); ++i) {
        engine::GameObject* child = settingUI->GetChild(i);
        // Matches names that start with "button", the way the prefab names its controls; the
        // selection frame does not match and so grows with the object.
        if (child->name().rfind("button", 0) == 0)
            child->transform().SetLocalScale({1.0f / sx, 1.0f / sy, 1.0f});
    }
}

void DecoreObject::MarkChanged() {
    if (imageDecore) imageDecore->SetChanged();
}
