// OverlayFixture: an engine with two empty scenes and two fake networks
// whose screens show whatever a test puts in them, for the overlay tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "adsandbox/TestAdScreen.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Text.h"
#include "ui/UiAutomation.h"

namespace engine {

// Kept in the namespace of TestAdViewBox so that GoogleTest finds it by argument-dependent lookup,
// and inline because several sources may include this header.
inline void PrintTo(const TestAdViewBox& box, std::ostream* os) {
    *os << box.network << " " << box.kind << " " << box.unitId << " at "
        << static_cast<int>(box.place) << " " << box.width << "x" << box.height
        << (box.fullWidth ? " full width" : "");
}

}  // namespace engine

namespace testadtest {

using namespace engine;

// A network whose screen shows whatever the test puts in `view` and `adViews`.
class FakeAdScreen : public TestAdScreen {
public:
    // Empty means that no ad is up. Tests set it to show an ad and reset it to end one without
    // going through Close.
    std::optional<TestAdView> view;
    std::vector<TestAdViewBox> adViews;
    int closes = 0;

    std::optional<TestAdView> Showing() const override { return view; }
    // Counts the call and takes the ad down at once, so a caller that asks Showing() right
    // afterwards gets nothing.
    void Close() override {
        ++closes;
        view.reset();
    }
    void SetSelfClosing(bool) override {}
    std::vector<TestAdViewBox> ShownAdViews() const override { return adViews; }
};

// The 2.4 s left are deliberately not whole: the overlay test expects "Ends in 3 s", which shows
// rounding up. Fields not set here keep their defaults.
inline TestAdView Interstitial() {
    TestAdView v;
    v.network = "AppLovin";
    v.kind = "interstitial";
    v.unitId = "unit/inter";
    v.placement = "match_end";
    v.secondsLeft = 2.4f;
    return v;
}

class OverlayFixture : public ::testing::Test {
protected:
    OverlayFixture() : engine(Seeded()) {
        engine.scenes().Register(0, "first", [] {});
        engine.scenes().Register(1, "second", [] {});
        engine.Boot(0);
    }

    // Static because it is called from the constructor's initializer list, before the engine
    // member exists.
    static EngineOptions Seeded() {
        EngineOptions o;
        o.seed = 99;
        return o;
    }

    GameObject* Find(const std::string& name) { return UiAutomation::FindByName(engine, name); }
    std::string TextOf(const std::string& name) {
        GameObject* go = Find(name);
        Text* text = go ? go->GetComponent<Text>() : nullptr;
        // A missing object or Text gives a marker with its name, so it cannot pass for a label
        // that is rightly empty.
        return text ? text->text : "<missing " + name + ">";
    }

    Engine engine;
    // Held by shared_ptr so that a test can drop one network while the overlay is installed.
    std::shared_ptr<FakeAdScreen> admob = std::make_shared<FakeAdScreen>();
    std::shared_ptr<FakeAdScreen> max = std::make_shared<FakeAdScreen>();
};

}  // namespace testadtest
