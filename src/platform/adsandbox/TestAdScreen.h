// TestAdScreen: what a window backend needs to draw a sandbox network's test ad —
// what is on screen (network, kind, unit, placement, time left) and the close
// button. Headless runs need none of it: the ad ends by itself.
#pragma once

#include <optional>
#include <string>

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
};

}  // namespace engine
