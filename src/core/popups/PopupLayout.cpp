#include "core/popups/PopupLayout.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/SpriteBorders.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

engine::RectTransform* Stretched(const std::string& name, engine::GameObject* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->Stretch();
    return rt;
}

engine::Image* AddImage(engine::RectTransform* rt, const std::string& sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    SpriteBorders::Use(*image, sprite);
    return image;
}

}  // namespace

PopupLayout::Parts PopupLayout::Build(engine::GameObject* parent, const std::string& name, const std::string& title,
                                      engine::Vec2 size) {
    Parts parts;
    engine::RectTransform* root = Stretched(name, parent);
    // Off before the animator is added, or adding it would open the popup.
    root->gameObject()->SetActive(false);
    parts.root = root->gameObject();

    engine::RectTransform* dim = Stretched("Background", parts.root);
    parts.background = AddImage(dim, "UI/dim");
    parts.background->color.a = 0.0f;  // blocks taps behind even while faded

    engine::RectTransform* content = engine::RectTransform::Create("Content", parts.root);
    content->SetSizeDelta(size);
    parts.content = content;
    AddImage(Stretched("Frame", content->gameObject()), "UI/popup_frame");

    engine::RectTransform* header = engine::RectTransform::Create("Header", content->gameObject());
    header->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    header->SetSizeDelta({760.0f, 180.0f});
    header->SetAnchoredPosition({0.0f, 20.0f});
    AddImage(header, "UI/popup_header")->raycastTarget = false;
    parts.title = AddText(header, "TextTitle", title, 56);
    parts.title->bold = true;

    engine::RectTransform* body = Stretched("Body", content->gameObject());
    body->SetOffsetMin({70.0f, 80.0f});
    body->SetOffsetMax({-70.0f, -200.0f});
    parts.body = body;

    engine::RectTransform* close = engine::RectTransform::Create("ButtonClose", content->gameObject());
    close->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    close->SetSizeDelta({128.0f, 128.0f});
    close->SetAnchoredPosition({-30.0f, -30.0f});
    AddImage(close, "UI/button_close");
    parts.closeButton = close->gameObject()->AddComponent<engine::Button>();
    parts.closeButton->pressedScale = 0.92f;

    auto* animator = parts.root->AddComponent<AnimationPopup>();
    animator->background = parts.background;
    animator->content = content;
    animator->animationType = PopupAnimationType::scale;
    animator->backgroundEndAlpha = DIM_ALPHA;
    parts.animator = animator;
    engine::Ref<AnimationPopup> ref(animator);
    parts.closeButton->onClick.AddListener([ref] {
        if (ref) ref->OnHide();
    });
    return parts;
}

engine::Text* PopupLayout::AddText(engine::RectTransform* parent, const std::string& name, const std::string& text,
                                   int fontSize) {
    auto* label = Stretched(name, parent->gameObject())->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = TEXT_COLOR;
    label->raycastTarget = false;
    return label;
}

engine::Button* PopupLayout::AddButton(engine::RectTransform* parent, const std::string& name,
                                       const std::string& sprite, const std::string& label, engine::Vec2 pos,
                                       engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent->gameObject());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    AddImage(rt, sprite);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    engine::Text* text = AddText(rt, "Text", label, 48);
    text->bold = true;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    return button;
}
