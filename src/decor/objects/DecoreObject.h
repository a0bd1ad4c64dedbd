// DecoreObject: one item or doll placed in the decor view. The player drags
// it with one finger, scales and rotates it with the handles of its control
// panel, flips it, moves it up or down the drawing order, deletes it and,
// on a speech bubble, types its text. It keeps the fields the photo record
// stores; its transform (position, scale, rotation) is the rest.
#pragma once

#include <string>

#include "core/SavedCollections.h"
#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "ui/IBeginDragHandler.h"
#include "ui/IDragHandler.h"
#include "ui/IPointerClickHandler.h"
#include "ui/PointerEventData.h"

namespace engine {
class Camera;
class GameObject;
class InputField;
}  // namespace engine

class DecoreSceneController;

class DecoreObject : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IPointerClickHandler {
public:
    static constexpr float MIN_ZOOM_SCALE = 0.35f;
    static constexpr float MAX_ZOOM_SCALE = 1.5f;
    static constexpr float SCALE_SPEED = 0.001f;  // scale units per screen pixel
    static constexpr float PANEL_GRACE_SECONDS = 0.2f;
    static constexpr float DRAG_DEPTH = 90.0f;
    // The angle of the rotate handle at rest, up and to the left.
    static constexpr float ROTATE_HANDLE_ANGLE = 130.0f;
    // A bubble's text as typed; longer stored texts are shown cut.
    static constexpr int MESSAGE_CHARACTER_LIMIT = 200;

    engine::Vec3 distance;
    int characterId = -1;
    std::string messageText;
    int decoreId = 1;
    int itemId = 0;
    std::string paintImagePath;
    std::string iconImageName;
    engine::Ref<engine::GameObject> itemSettingUI;
    engine::Ref<engine::GameObject> characterSettingUI;
    engine::Ref<engine::GameObject> characterControlImage;
    engine::Ref<engine::InputField> inputText;
    engine::Ref<engine::GameObject> settingUI;
    bool isScale = false;
    bool isSelected = false;
    engine::Vec3 minScalePosition;
    float xFlip = 1.0f;
    bool isDragged = false;
    float initTime = 0.0f;
    bool showControlPanelOnInit = false;
    engine::Ref<DecoreSceneController> imageDecore;

    bool isDoll() const { return characterId != -1; }
    bool IsControlPanelShown() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void OnBeginDrag(engine::PointerEventData& event) override {
        OnStartDragging(event.screenPosition);
    }
    void OnDrag(engine::PointerEventData& event) override { OnDragged(event.screenPosition); }
    void OnPointerClick(engine::PointerEventData&) override { OnTapped(); }

    // Pointer positions are screen pixels (y down).
    void OnStartDragging(engine::Vec2 pointer);
    void OnDragged(engine::Vec2 pointer);
    void OnTapped();
    void OnBeginScale(engine::Vec2 pointer);
    void OnScale(engine::Vec2 pointer);
    void OnScaleEnd();
    void OnRotate(engine::Vec2 pointer);
    void OnFlip();
    void OnDeleteTapped();
    // One step up or down the drawing order.
    void OnLayerUp();
    void OnLayerDown();
    void OnDeselect();
    void ShowControlPanel() { showControlPanelOnInit = true; }
    void SetInitTime();
    // The text field's edits.
    void OnMessageChanged(const std::string& text);

    // The object as a photo record entry, and back.
    ImageDecoreItemData ToData() const;
    // Scale and rotation from a record, made safe to draw (finite, bounded).
    static engine::Vec3 SafeScale(float scaleX, float scaleY);
    static float AngleOf(const DecoreRotation& rotation);
    static DecoreRotation RotationOf(float angleDegrees);

    // The object's centre in screen pixels.
    engine::Vec2 ScreenPosition() const;

private:
    void SetPanelShown(bool shown);
    void KeepPanelUpright();
    void MarkChanged();

    bool started_ = false;
};
