#include "core/PlaceholderScreen.h"

#include "core/GameManagerData.h"
#include "core/GameScenes.h"
#include "core/ui/SpriteBorders.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

constexpr engine::Color TEXT_COLOR{0.42f, 0.27f, 0.31f, 1.0f};

engine::Text* AddLabel(engine::RectTransform* parent, const std::string& name, const std::string& text, int fontSize,
                       engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent->gameObject());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = TEXT_COLOR;
    label->raycastTarget = false;
    return label;
}

}  // namespace

engine::RectTransform* PlaceholderScreen::Build(const std::string& canvasName, const std::string& screenName,
                                                const std::string& title, const std::string& description) {
    engine::RectTransform* canvas = engine::RectTransform::Create(canvasName);
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* screen = engine::RectTransform::Create(screenName, canvas->gameObject());
    screen->Stretch();
    screen->gameObject()->AddComponent<engine::Image>()->sprite = "UI/bg_sky";

    engine::Text* heading = AddLabel(screen, "TextTitle", title, 84, {0.0f, 560.0f}, {960.0f, 160.0f});
    heading->bold = true;
    AddLabel(screen, "TextDescription", description, 46, {0.0f, 300.0f}, {900.0f, 300.0f});
    return screen;
}

engine::Button* PlaceholderScreen::AddButton(engine::RectTransform* screen, const std::string& name,
                                             const std::string& label, engine::Vec2 pos,
                                             std::function<void()> onClick) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, screen->gameObject());
    rt->SetSizeDelta(BUTTON_SIZE);
    rt->SetAnchoredPosition(pos);
    SpriteBorders::Use(*rt->gameObject()->AddComponent<engine::Image>(), "UI/button_primary");
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->onClick.AddListener(std::move(onClick));
    engine::Text* text = AddLabel(rt, "Text", label, 52, {0.0f, 0.0f}, BUTTON_SIZE);
    text->bold = true;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    return button;
}

engine::Button* PlaceholderScreen::AddHomeButton(engine::RectTransform* screen) {
    return AddButton(screen, "HomeButton", "Home", {0.0f, -600.0f}, [] {
        if (GameManagerData* manager = GameManagerData::Instance()) manager->LoadToScene(GameScenes::HOME_SCENE, 1.0f);
    });
}
