#include "framestats/FrameStatsOverlay.h"

#include <cstdio>
#include <string>

#include "framestats/FrameStats.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {

namespace {

constexpr Color PANEL_COLOR{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color TEXT_COLOR{0.6f, 1.0f, 0.6f, 1.0f};
constexpr Vec2 PANEL_SIZE{720.0f, 130.0f};

}  // namespace

std::string FrameStatsOverlay::Describe() {
    const FrameStats::Figures f = FrameStats::Get().Read();
    char line[160];
    std::snprintf(line, sizeof line, "frame %.1f ms  p99 %.1f ms\n%.0f fps  %d draw calls  %.0f MB",
                  f.frameMs, f.p99Ms, f.fps, f.drawCalls, f.memoryMb);
    return line;
}

FrameStatsOverlay* FrameStatsOverlay::Find() {
    GameObject* root = Engine::Get().scenes().keptScene().FindRoot(OBJECT_NAME);
    return root ? root->GetComponent<FrameStatsOverlay>() : nullptr;
}

FrameStatsOverlay* FrameStatsOverlay::Make() {
    RectTransform* root = RectTransform::Create(OBJECT_NAME);
    DontDestroyOnLoad(root->gameObject());
    auto* overlay = root->gameObject()->AddComponent<FrameStatsOverlay>();
    root->gameObject()->AddComponent<Canvas>()->sortingOrder = SORTING_ORDER;

    RectTransform* panel = RectTransform::Create("FrameStatsPanel", root->gameObject());
    panel->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    panel->SetSizeDelta(PANEL_SIZE);
    panel->SetAnchoredPosition({20.0f + PANEL_SIZE.x / 2.0f, -20.0f - PANEL_SIZE.y / 2.0f});
    auto* backdrop = panel->gameObject()->AddComponent<Image>();
    backdrop->color = PANEL_COLOR;
    backdrop->raycastTarget = false;  // the game stays playable under it

    RectTransform* label = RectTransform::Create("FrameStatsText", panel->gameObject());
    label->Stretch();
    label->SetOffsetMin({24.0f, 0.0f});
    label->SetOffsetMax({-24.0f, 0.0f});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 38;
    text->wrap = false;
    text->alignment = TextAnchor::MiddleLeft;
    text->color = TEXT_COLOR;
    text->raycastTarget = false;
    overlay->text_ = text;
    overlay->Refresh();
    return overlay;
}

bool FrameStatsOverlay::IsShown() {
    FrameStatsOverlay* overlay = Find();
    return overlay && overlay->gameObject()->activeSelf();
}

void FrameStatsOverlay::SetShown(bool shown) {
    FrameStatsOverlay* overlay = Find();
    if (!overlay) {
        if (!shown) return;
        overlay = Make();
    }
    overlay->gameObject()->SetActive(shown);
    if (shown) overlay->Refresh();
}

bool FrameStatsOverlay::Toggle() {
    SetShown(!IsShown());
    return IsShown();
}

// Real time: the figures matter most when the game's time stands still.
void FrameStatsOverlay::LateUpdate() {
    sinceRefresh_ += Engine::Get().time().unscaledDeltaTime;
    if (sinceRefresh_ >= REFRESH_SECONDS) Refresh();
}

void FrameStatsOverlay::Refresh() {
    sinceRefresh_ = 0.0f;
    if (Text* text = text_.get()) text->text = Describe();
}

}  // namespace engine
