/*
 * Assembles the common popup: a dimming sheet, and a content box holding frame, header, body and
 * close button. The root is switched off first and stays off when Build returns. The animator
 * comes last, when the parts it needs exist, and the returned Parts let the caller fill the body
 * and reach the rest.
 */
#include "core/ui/kit/UiPopupFrame.h"

#include "core/popups/AnimationPopup.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPalette.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

UiPopupFrame::Parts UiPopupFrame::Build(engine::GameObject* parent, const std::string& name,
                                        const std::string& title, engine::Vec2 size) {
    Parts parts;
    engine::RectTransform* root = UiRect::Create(name, parent, UiPlace::Fill());
    // Off before the animator is added, or adding it would open the popup.
    root->gameObject()->SetActive(false);
    parts.root = root->gameObject();

    engine::RectTransform* dim = UiRect::Create("Background", root, UiPlace::Fill());
    parts.background = UiImage::Add(dim, "UI/dim");
    parts.background->color.a = 0.0f;  // blocks taps behind even while faded

    engine::RectTransform* content = UiRect::Create("Content", root, UiPlace::At({}, size));
    parts.content = content;
    UiImage::Add(UiRect::Create("Frame", content, UiPlace::Fill()), "UI/popup_frame");

    // Centred 20 above the content's top edge and 180 tall, so the header reaches 110 above the
    // edge and 70 below it.
    engine::RectTransform* header = UiRect::Create(
        "Header", content, UiPlace::At({0.0f, 20.0f}, {760.0f, 180.0f}).Anchor({0.5f, 1.0f}));
    UiImage::Add(header, "UI/popup_header", false);
    parts.title = UiLabel::Fill(header, "TextTitle", title, {.fontSize = 56, .bold = true});

    // The larger top margin keeps the body below the header: a 900 by 1200 popup leaves a body of
    // 760 by 920.
    parts.body =
        UiRect::Create("Body", content, UiPlace::Fill().Inset(70.0f, 80.0f, 70.0f, 200.0f));

    engine::RectTransform* close =
        UiRect::Create("ButtonClose", content,
                       UiPlace::At({-30.0f, -30.0f}, {128.0f, 128.0f}).Anchor({1.0f, 1.0f}));
    UiImage::Add(close, "UI/button_close");
    parts.closeButton = close->gameObject()->AddComponent<engine::Button>();
    parts.closeButton->pressedScale = 0.92f;

    auto* animator = parts.root->AddComponent<AnimationPopup>();
    animator->background = parts.background;
    animator->content = content;
    animator->animationType = PopupAnimationType::scale;
    animator->backgroundEndAlpha = UiPalette::DIM_ALPHA;
    parts.animator = animator;
    // The animator is both the listener's owner and its target, so closing goes through OnHide
    // rather than switching the root off directly.
    parts.closeButton->onClick.Connect(animator, [animator] { animator->OnHide(); });
    return parts;
}
