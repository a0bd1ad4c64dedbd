// TestAdOverlay: draws the sandbox networks' test ads in the game window.
// Each frame it asks its sources what is on screen; while an ad (or the
// consent form) is up it covers the whole screen, above every canvas and
// blocking taps on the game, with the ad's label, network, kind, placement,
// time left and a close button. Banners and MRECs are drawn beneath it by
// its TestAdViewLayer. It lives with the kept objects, so scene loads never
// take it away, and hides when nothing is showing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "adsandbox/TestAdScreen.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {

class Button;
class GameObject;
class TestAdViewLayer;
class Text;

class TestAdOverlay : public Component {
public:
    // Above every canvas the game builds.
    static constexpr int SORTING_ORDER = 30000;
    static constexpr const char* OBJECT_NAME = "TestAdOverlay";
    static constexpr const char* CLOSE_BUTTON = "TestAdClose";

    // The overlay of the current engine, made (hidden, among the kept
    // objects) on first call; later calls add their sources to it. Sources
    // are held weakly: a network that is gone is skipped.
    static TestAdOverlay* Install(const std::vector<std::weak_ptr<TestAdScreen>>& sources);
    void AddSource(std::weak_ptr<TestAdScreen> source);

    // What the overlay shows now (as of its last refresh), if anything.
    const std::optional<TestAdView>& shown() const { return shown_; }
    // The banners and MRECs drawn now (as of its last refresh).
    const std::vector<TestAdViewBox>& shownAdViews() const { return shownAdViews_; }
    // Asks the sources again and redraws; runs every frame by itself.
    void Refresh();

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void OnClosePressed();
    void Fill(const TestAdView& view);

    std::vector<std::weak_ptr<TestAdScreen>> sources_;
    // The source whose ad is up: the one the close button closes.
    std::weak_ptr<TestAdScreen> showingSource_;
    std::optional<TestAdView> shown_;
    std::vector<TestAdViewBox> shownAdViews_;

    Ref<TestAdViewLayer> adViews_;
    Ref<GameObject> panel_;
    Ref<Text> label_;
    Ref<Text> network_;
    Ref<Text> kind_;
    Ref<Text> placement_;
    Ref<Text> unit_;
    Ref<Text> countdown_;
    Ref<Text> hint_;
};

}  // namespace engine
