/*
 * Builds small UI pieces under a parent and returns raw pointers to them, which callers then
 * adjust or keep. Rect places a box, AddImage puts a picture on it, and Label and SpriteButton go
 * through the UI kit; IconButton, BuildPrompt and BuildNotice are assembled from these. Prompts
 * and notices are returned for the caller to show. A notice carries a NoticeTimer, whose count
 * lets Flash tell its latest call from earlier ones still waiting.
 */
#include "decor/view/DecoreUi.h"

#include "core/ui/SpriteBorders.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiChoice.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr engine::Vec2 PROMPT_SIZE{920.0f, 700.0f};

// Hides the notice once its time is up; a later Flash restarts the count.
class NoticeTimer : public engine::Component {
public:
    int generation = 0;
};

}  // namespace

// Both anchors are the same point, so size is the real width and height and pos is an offset from
// that point. A caller that wants the rect to stretch with its parent must set the anchors and the
// size delta again afterwards.
engine::RectTransform* DecoreUi::Rect(engine::GameObject* parent, const std::string& name,
                                      engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::Image* DecoreUi::AddImage(engine::RectTransform* rt, const std::string& sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // A sprite listed in SpriteBorders is set up through Use; the rest are assigned as a plain
    // sprite name.
    if (SpriteBorders::Find(sprite)) {
        SpriteBorders::Use(*image, sprite);
    } else {
        image->sprite = sprite;
    }
    return image;
}

engine::Text* DecoreUi::Label(engine::GameObject* parent, const std::string& name,
                              const std::string& text, int fontSize, engine::Vec2 anchor,
                              engine::Vec2 pos, engine::Vec2 size) {
    engine::Text* label =
        UiLabel::Add(&engine::RectTransform::Of(*parent), name, text,
                     UiPlace::At(pos, size).Anchor(anchor), {.fontSize = fontSize});
    // Texts the player writes can be long: they shrink to fit.
    label->resizeTextForBestFit = true;
    // The font ranges from 14 up to the requested size, so fontSize is the upper limit and not a
    // fixed size.
    label->resizeTextMinSize = 14;
    label->resizeTextMaxSize = fontSize;
    return label;
}

engine::Button* DecoreUi::SpriteButton(engine::GameObject* parent, const std::string& name,
                                       const std::string& sprite, const std::string& text,
                                       engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size,
                                       std::function<void()> onClick) {
    UiButton::Style style;
    style.sprite = sprite;
    // The text follows the button's height: a button 132 high gets 47 (47.52 cut down to a whole
    // number).
    style.fontSize = static_cast<int>(size.y * 0.36f);
    return UiButton::Add(&engine::RectTransform::Of(*parent), name, text,
                         UiPlace::At(pos, size).Anchor(anchor), style, std::move(onClick));
}

engine::Button* DecoreUi::IconButton(engine::GameObject* parent, const std::string& name,
                                     const std::string& icon, const std::string& caption,
                                     engine::Vec2 anchor, engine::Vec2 pos,
                                     std::function<void()> onClick) {
    // The empty text leaves the button without a label of its own; the caption is a separate label
    // hung below the bottom edge. Its centre lies 22 under that edge and it is 40 high, so it
    // covers 2 to 42 below the button, and rows of these buttons need that much extra room.
    engine::Button* button = SpriteButton(parent, name, "UI/button_secondary", "", anchor, pos,
                                          {132.0f, 132.0f}, std::move(onClick));
    engine::RectTransform* iconRect =
        Rect(button->gameObject(), "Icon", {0.5f, 0.5f}, {0.0f, 4.0f}, {96.0f, 96.0f});
    auto* image = AddImage(iconRect, icon);
    image->preserveAspect = true;
    image->raycastTarget = false;
    if (!caption.empty()) {
        engine::Text* label = Label(button->gameObject(), "Caption", caption, 26, {0.5f, 0.0f},
                                    {0.0f, -22.0f}, {170.0f, 40.0f});
        label->bold = true;
    }
    return button;
}

// No gets a listener here that hides the prompt. Yes gets none, so the caller's own handler has to
// hide the root as well as act on the answer.
DecoreUi::Prompt DecoreUi::BuildPrompt(engine::GameObject* parent, const std::string& name,
                                       const std::string& title, const std::string& message,
                                       const std::string& yesText, const std::string& noText) {
    Prompt prompt;
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, name, title, PROMPT_SIZE);
    prompt.root = parts.root;
    prompt.close = parts.closeButton;
    engine::RectTransform* area = UiRect::Create(
        "MessageArea", parts.body, UiPlace::Fill().Anchors({0.0f, 0.42f}, {1.0f, 1.0f}));
    prompt.message = UiLabel::Fill(area, "TextMessage", message, {.fontSize = 48});
    // The listener outlives this call, so it holds a Ref and tests it before use instead of
    // keeping the raw pointer.
    engine::Ref<engine::GameObject> root(prompt.root);
    auto [no, yes] = UiChoice::Add(parts.body, UiChoice::BOTTOM_EDGE,
                                   {"ButtonNo", noText, "UI/button_secondary",
                                    [root] {
                                        if (root) root->SetActive(false);
                                    }},
                                   {"ButtonYes", yesText, "UI/button_primary"});
    prompt.yes = yes;
    prompt.no = no;
    return prompt;
}

engine::GameObject* DecoreUi::BuildNotice(engine::GameObject* parent, const std::string& name,
                                          const std::string& text, engine::Color tint) {
    // Wide enough for the longest notice ("Photo saved to your Pictures") on one line.
    engine::RectTransform* rt = Rect(parent, name, {0.5f, 0.5f}, {0.0f, 300.0f}, {900.0f, 150.0f});
    auto* back = AddImage(rt, "UI/tooltip");
    back->color = tint;
    back->raycastTarget = false;
    Label(rt->gameObject(), "Text", text, 48, {0.5f, 0.5f}, {0.0f, 0.0f}, {840.0f, 120.0f})->bold =
        true;
    rt->gameObject()->AddComponent<NoticeTimer>();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// Can be called again while the notice is still showing: the new call takes over and the earlier
// one no longer hides it. A null notice is ignored, and one not made by BuildNotice gets its timer
// here.
void DecoreUi::Flash(engine::GameObject* notice, float seconds) {
    if (!notice) return;
    auto* timer = notice->GetComponent<NoticeTimer>();
    if (!timer) timer = notice->AddComponent<NoticeTimer>();
    notice->SetActive(true);
    // Each call takes the next number, and its callback hides the notice only if that number is
    // still the latest. With 1.5 seconds, a Flash at 0.0 takes 1 and another at 1.0 takes 2; the
    // callback at 1.5 finds 2 and does nothing, and the one at 2.5 hides the notice.
    int generation = ++timer->generation;
    engine::Ref<engine::GameObject> ref(notice);
    engine::Ref<NoticeTimer> owner(timer);
    timer->InvokeRealtime(
        [ref, owner, generation] {
            if (ref && owner && owner->generation == generation) ref->SetActive(false);
        },
        seconds);
}
