/*
 * Builds a full-screen panel once, then redraws it from whatever the sources report. Each refresh
 * rebuilds the shown state from nothing: it drops dead sources, takes the first full-screen ad
 * found and gathers the smaller views of all sources. It then passes the results to the texts, the
 * view layer, the back key and the panel's visibility. The close button goes to the source
 * recorded beside the shown ad, and the refresh that follows reads the outcome back from the
 * sources.
 */
#include "testad/TestAdOverlay.h"

#include <cmath>
#include <iterator>
#include <string>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "testad/TestAdViewLayer.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace engine {

namespace {

constexpr Color BACKDROP_COLOR{0.07f, 0.07f, 0.09f, 1.0f};
constexpr Color TEXT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DETAIL_COLOR{0.72f, 0.74f, 0.80f, 1.0f};
constexpr Color HINT_COLOR{1.0f, 0.82f, 0.40f, 1.0f};
constexpr Color BUTTON_COLOR{0.93f, 0.93f, 0.95f, 1.0f};
constexpr Color BUTTON_TEXT_COLOR{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Vec2 LINE_SIZE{980.0f, 120.0f};
constexpr Vec2 CLOSE_SIZE{260.0f, 120.0f};

Text* AddText(GameObject* parent, const std::string& name, int fontSize, Vec2 pos, Vec2 size,
              Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    // Taps land on the backdrop, which swallows them.
    text->raycastTarget = false;
    return text;
}

std::string KindTitle(const std::string& kind) {
    if (kind == "interstitial") return "Interstitial";
    if (kind == "rewarded") return "Rewarded";
    if (kind == "app_open") return "App open";
    if (kind == "consent_form") return "Consent form";
    return kind;
}

// Rounds up, so 4.2 seconds reads "Ends in 5 s" and the count stays at 1 until no time is left,
// never showing 0.
std::string Countdown(const TestAdView& view) {
    if (view.secondsLeft > 0.0f) {
        int seconds = static_cast<int>(std::ceil(view.secondsLeft));
        return "Ends in " + std::to_string(seconds) + " s";
    }
    return "You can close it now";
}

// An ad without a reward gets an empty string, which blanks the line and wipes a hint left by an
// earlier rewarded ad.
std::string Hint(const TestAdView& view) {
    if (!view.rewarded) return {};
    return view.watched ? "Reward earned" : "Close now and the reward is lost";
}

// A text object that is gone is skipped.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

}  // namespace

TestAdOverlay* TestAdOverlay::Install(const std::vector<std::weak_ptr<TestAdScreen>>& sources) {
    SceneManager& scenes = Engine::Get().scenes();
    TestAdOverlay* overlay = nullptr;
    if (GameObject* existing = scenes.keptScene().FindRoot(OBJECT_NAME)) {
        overlay = existing->GetComponent<TestAdOverlay>();
    }
    // Build runs only for a new component, since a second run would add another canvas, panel and
    // view layer to the same object.
    if (!overlay) {
        RectTransform* root = RectTransform::Create(OBJECT_NAME);
        DontDestroyOnLoad(root->gameObject());
        overlay = root->gameObject()->AddComponent<TestAdOverlay>();
        overlay->Build();
    }
    for (const auto& source : sources) overlay->AddSource(source);
    // Refreshing here makes shown() and the panel right for the new sources before the next
    // LateUpdate.
    overlay->Refresh();
    return overlay;
}

void TestAdOverlay::AddSource(std::weak_ptr<TestAdScreen> source) {
    if (source.expired()) return;
    sources_.push_back(std::move(source));
}

void TestAdOverlay::Build() {
    auto* canvas = gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = SORTING_ORDER;

    RectTransform* panel = RectTransform::Create("TestAdScreen", gameObject());
    panel->Stretch();
    // Opaque and a raycast target: nothing of the game shows through, and
    // no tap reaches it while the ad is up.
    auto* backdrop = panel->gameObject()->AddComponent<Image>();
    backdrop->color = BACKDROP_COLOR;
    panel_ = panel->gameObject();

    GameObject* p = panel->gameObject();
    label_ = AddText(p, "TestAdLabel", 120, {0.0f, 520.0f}, {980.0f, 180.0f}, TEXT_COLOR);
    label_->bold = true;
    network_ = AddText(p, "TestAdNetwork", 72, {0.0f, 320.0f}, LINE_SIZE, TEXT_COLOR);
    kind_ = AddText(p, "TestAdKind", 60, {0.0f, 200.0f}, LINE_SIZE, TEXT_COLOR);
    placement_ = AddText(p, "TestAdPlacement", 46, {0.0f, 80.0f}, LINE_SIZE, DETAIL_COLOR);
    unit_ = AddText(p, "TestAdUnit", 38, {0.0f, 0.0f}, LINE_SIZE, DETAIL_COLOR);
    countdown_ = AddText(p, "TestAdCountdown", 72, {0.0f, -220.0f}, LINE_SIZE, TEXT_COLOR);
    hint_ = AddText(p, "TestAdHint", 50, {0.0f, -340.0f}, LINE_SIZE, HINT_COLOR);

    // Top right, where the networks put their close button.
    RectTransform* close = RectTransform::Create(CLOSE_BUTTON, p);
    // Both anchors sit in the panel's top right corner, so the button keeps its distance from that
    // corner at any screen size.
    close->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    close->SetSizeDelta(CLOSE_SIZE);
    // Half the button's size is added to each margin, so a rect with a centred pivot has its edges
    // 40 units from the right and 60 from the top: x is -40 - 130 = -170 and y is -60 - 60 = -120.
    close->SetAnchoredPosition({-40.0f - CLOSE_SIZE.x / 2.0f, -60.0f - CLOSE_SIZE.y / 2.0f});
    close->gameObject()->AddComponent<Image>()->color = BUTTON_COLOR;
    auto* button = close->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([this] { OnClosePressed(); });
    Text* closeText =
        AddText(close->gameObject(), "Text", 52, {0.0f, 0.0f}, CLOSE_SIZE, BUTTON_TEXT_COLOR);
    closeText->text = "Close";
    closeText->bold = true;

    // Starts hidden; Refresh shows the panel once a source reports an ad.
    panel->gameObject()->SetActive(false);

    // The layer hangs from the overlay's own object, not from the panel, so banners stay visible
    // while the panel is inactive.
    adViews_ = TestAdViewLayer::Create(gameObject());
}

void TestAdOverlay::LateUpdate() {
    Refresh();
}

void TestAdOverlay::Refresh() {
    std::erase_if(sources_, [](const auto& s) { return s.expired(); });
    // Cleared before the sources are asked, so an ad that has ended leaves neither its text nor a
    // target for the close button.
    shown_.reset();
    showingSource_.reset();
    shownAdViews_.clear();
    for (const auto& weak : sources_) {
        auto source = weak.lock();
        if (!source) continue;
        // The first source in list order wins. A later source's full-screen ad waits until the
        // earlier one reports nothing, but its banners are still collected below.
        if (!shown_) {
            if (auto view = source->Showing()) {
                shown_ = std::move(view);
                showingSource_ = source;
            }
        }
        std::vector<TestAdViewBox> views = source->ShownAdViews();
        shownAdViews_.insert(shownAdViews_.end(), std::make_move_iterator(views.begin()),
                             std::make_move_iterator(views.end()));
    }
    // The texts are written before the panel is activated, so a new ad does not appear with the
    // last one's details.
    if (shown_) Fill(*shown_);
    // Called with an empty list too, which is how the boxes of ended banners get hidden.
    if (TestAdViewLayer* layer = adViews_.get()) layer->Show(shownAdViews_);
    // As on a phone, the back key belongs to the ad while it is up.
    EventSystem::Get().SetBackKeyCaptured(shown_.has_value());
    if (GameObject* panel = panel_.get()) {
        // The active state is touched only when it differs, so an unchanged frame does not switch
        // the panel again.
        if (panel->activeSelf() != shown_.has_value()) panel->SetActive(shown_.has_value());
    }
}

void TestAdOverlay::OnDestroy() {
    // shown_ still holds the last refresh's answer, so the key is released only if that refresh
    // captured it.
    if (shown_) EventSystem::Get().SetBackKeyCaptured(false);
}

void TestAdOverlay::Fill(const TestAdView& view) {
    SetText(label_, view.label);
    SetText(network_, view.network);
    SetText(kind_, KindTitle(view.kind));
    // A missing placement is spelled out as "none", while a missing unit leaves its line blank.
    SetText(placement_,
            "Placement: " + (view.placement.empty() ? std::string("none") : view.placement));
    SetText(unit_, view.unitId.empty() ? std::string() : "Unit: " + view.unitId);
    SetText(countdown_, Countdown(view));
    SetText(hint_, Hint(view));
}

void TestAdOverlay::OnClosePressed() {
    // Close only what is up now: the source may have ended its ad since the
    // last refresh, and another network's ad must not be closed in its place.
    if (auto source = showingSource_.lock(); source && source->Showing()) source->Close();
    // Off the screen at once, not a frame late.
    Refresh();
}

}  // namespace engine
