// TestAdScreen: what a window backend needs to draw a sandbox network's test
// ads — the full-screen ad that is up (network, kind, unit, placement, time
// left) with its close button, and the banners and MRECs on screen. Headless
// runs need none of it: full-screen ads end by themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TestAdView {
    std::string network;  // "AdMob", "AppLovin"
    std::string kind;     // "interstitial", "rewarded", "app_open" or "consent_form"
    std::string unitId;
    std::string placement;
    std::string label = "Test Ad";
    float secondsLeft = 0.0f;
    bool rewarded = false;  // grants its reward only when watched to the end
    bool watched = false;   // the view time is over
};

// Where an ad view sits on the screen (inside the safe area): the networks'
// anchor points, each SDK's own position mapped onto them.
enum class TestAdViewPlace {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// One banner or MREC that is loaded and visible.
struct TestAdViewBox {
    std::string network;  // "AdMob", "AppLovin"
    std::string kind;     // "banner", "collapsible_banner" or "mrec"
    std::string unitId;
    TestAdViewPlace place = TestAdViewPlace::BottomCenter;
    // In density-independent points (a phone is about 360 wide).
    float width = 320.0f;
    float height = 50.0f;
    // Spans the screen's width whatever `width` says (smart banners).
    bool fullWidth = false;

    bool operator==(const TestAdViewBox&) const = default;
};

class TestAdScreen {
public:
    virtual ~TestAdScreen() = default;

    virtual std::optional<TestAdView> Showing() const = 0;
    // The close button: ends what is showing (a rewarded ad closed before
    // the end grants nothing).
    virtual void Close() = 0;
    // True (headless): the ad ends by itself after its view time. A window
    // that draws the ad sets false and calls Close from its button.
    virtual void SetSelfClosing(bool selfClosing) = 0;
    // The banners and MRECs on screen now: loaded and not hidden. A network
    // without ad views has none.
    virtual std::vector<TestAdViewBox> ShownAdViews() const { return {}; }
};

}  // namespace engine
