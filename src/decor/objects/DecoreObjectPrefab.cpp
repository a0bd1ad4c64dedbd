/*
 * Builds the object tree of a placed item or doll in code and wires its controls to the
 * DecoreObject on the root. Build makes the picture, touch area and text field, then the two
 * panels, and hands back the tree inactive for the caller to fill in; DecoreObject::Start later
 * switches on the parts that apply. FitToDoll is a separate step for dolls, run on a finished
 * tree.
 */
#include "decor/objects/DecoreObjectPrefab.h"

#include "decor/objects/DecoreHandle.h"
#include "decor/objects/DecoreObject.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr float BUTTON_SIDE = 96.0f;
constexpr engine::Color TEXT_COLOR{0.36f, 0.22f, 0.27f, 1.0f};

engine::RectTransform* Child(engine::GameObject* parent, const char* name) {
    return engine::RectTransform::Create(name, parent);
}

// A round control at a corner (or edge middle) of the panel.
engine::GameObject* Control(engine::GameObject* panel, const char* name, const char* sprite,
                            engine::Vec2 anchor) {
    engine::RectTransform* rt = Child(panel, name);
    // Both anchors meet in one point, so the control keeps its 96-unit size however large the
    // panel is.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta({BUTTON_SIDE, BUTTON_SIDE});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->sprite = sprite;
    // Pixels fainter than a tenth take no presses, so the empty corners around a round control do
    // not count as part of it.
    image->alphaHitTestMinimumThreshold = 0.1f;
    return rt->gameObject();
}

// Adds a button that runs a DecoreObject method. The target is looked up at the tap, so a button
// that outlives its object does nothing, and isSelected is set first, so that LateUpdate does not
// take the release for one outside the object.
template <class Action>
void Tappable(engine::GameObject* go, engine::Ref<DecoreObject> target, Action action) {
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.92f;
    button->onClick.AddListener([target, action] {
        if (DecoreObject* o = target.get()) {
            o->isSelected = true;
            (o->*action)();
        }
    });
}

void Handle(engine::GameObject* go, engine::Ref<DecoreObject> target, DecoreHandle::Kind kind) {
    auto* handle = go->AddComponent<DecoreHandle>();
    handle->kind = kind;
    handle->target = target;
}

// Builds one panel over the whole root. The names of the controls must start with "button":
// DecoreObject::KeepPanelUpright finds them by that prefix to hold them at their own size.
engine::GameObject* Panel(engine::GameObject* root, const char* name, DecoreObject* object,
                          bool withLayers) {
    engine::RectTransform* panel = Child(root, name);
    panel->Stretch();
    engine::Ref<DecoreObject> target(object);
    engine::RectTransform* frame = Child(panel->gameObject(), "selectionFrame");
    frame->Stretch();
    auto* outline = frame->gameObject()->AddComponent<engine::Image>();
    outline->sprite = "Decor/UI/selection";
    outline->type = engine::ImageType::Sliced;
    outline->border = {40, 40, 40, 40};
    // The outline covers the whole object and would otherwise take the presses meant for it.
    outline->raycastTarget = false;
    Handle(Control(panel->gameObject(), "buttonScale", "Decor/UI/handle_scale", {1.0f, 0.0f}),
           target, DecoreHandle::Kind::Scale);
    // The upper left corner agrees with DecoreObject::ROTATE_HANDLE_ANGLE, which OnRotate
    // subtracts; moving this handle means changing that angle.
    Handle(Control(panel->gameObject(), "buttonRotate", "Decor/UI/handle_rotate", {0.0f, 1.0f}),
           target, DecoreHandle::Kind::Rotate);
    Tappable(Control(panel->gameObject(), "buttonFlip", "Decor/UI/button_flip", {1.0f, 1.0f}),
             target, &DecoreObject::OnFlip);
    Tappable(Control(panel->gameObject(), "buttonDelete", "Decor/UI/button_delete", {0.0f, 0.0f}),
             target, &DecoreObject::OnDeleteTapped);
    if (withLayers) {
        Tappable(
            Control(panel->gameObject(), "buttonLayerUp", "Decor/UI/button_layer_up", {1.0f, 0.5f}),
            target, &DecoreObject::OnLayerUp);
        Tappable(Control(panel->gameObject(), "buttonLayerDown", "Decor/UI/button_layer_down",
                         {0.0f, 0.5f}),
                 target, &DecoreObject::OnLayerDown);
    }
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

void DecoreObjectPrefab::Register() {
    engine::Resources::RegisterPrefab(
        PATH, [](engine::GameObject* parent) { return Build(parent)->gameObject(); });
}

DecoreObject* DecoreObjectPrefab::Build(engine::GameObject* parent) {
    engine::RectTransform* root = Child(parent, "DecoreObject");
    engine::GameObject* go = root->gameObject();
    go->SetActive(false);  // woken once the view has filled it in
    auto* picture = go->AddComponent<engine::Image>();
    picture->alphaHitTestMinimumThreshold = 0.1f;
    auto* object = go->AddComponent<DecoreObject>();

    engine::RectTransform* touch = Child(go, "characterControlImage");
    auto* touchImage = touch->gameObject()->AddComponent<engine::Image>();
    // Fully transparent: the area is there to be touched, not seen.
    touchImage->color = {1.0f, 1.0f, 1.0f, 0.0f};
    touch->gameObject()->SetActive(false);
    object->characterControlImage = engine::Ref<engine::GameObject>(touch->gameObject());

    engine::RectTransform* field = Child(go, "inputText");
    field->SetSizeDelta({300.0f, 140.0f});
    field->SetAnchoredPosition({0.0f, 24.0f});
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->lineType = engine::InputLineType::MultiLine;
    engine::RectTransform* textRect = Child(field->gameObject(), "Text");
    textRect->Stretch();
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = TEXT_COLOR;
    text->bold = true;
    // Long messages shrink to fit, between sizes 16 and 44.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 16;
    text->resizeTextMaxSize = 44;
    text->raycastTarget = false;
    input->textComponent = engine::Ref<engine::Text>(text);
    field->gameObject()->SetActive(false);
    object->inputText = engine::Ref<engine::InputField>(input);

    // Both panels are built for each object, since characterId, which decides between them, is
    // still at its default here.
    object->itemSettingUI =
        engine::Ref<engine::GameObject>(Panel(go, "itemSettingUI", object, true));
    object->characterSettingUI =
        engine::Ref<engine::GameObject>(Panel(go, "characterSettingUI", object, true));
    return object;
}

// Gives the doll's panel 540 x 900 units, the size of the picture, and the touch area 432 x 855, a
// little smaller, so that presses near the picture's edge miss the doll. Both are centred on the
// picture.
void DecoreObjectPrefab::FitToDoll(DecoreObject& object) {
    // The doll picture is 600 x 1000 at 0.9, its centre 100 below the object's.
    const engine::Vec2 size{600.0f * DOLL_SCALE, 1000.0f * DOLL_SCALE};
    for (engine::GameObject* go :
         {object.characterSettingUI.get(), object.characterControlImage.get()}) {
        if (!go) continue;
        auto& rt = engine::RectTransform::Of(*go);
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt.SetSizeDelta(go == object.characterControlImage.get()
                            ? engine::Vec2{size.x * 0.8f, size.y * 0.95f}
                            : size);
        rt.SetAnchoredPosition({0.0f, DOLL_OFFSET_Y});
    }
}
