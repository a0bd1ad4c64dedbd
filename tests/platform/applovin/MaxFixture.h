// MaxFixture: the shared sandbox fixture with the AppLovin MAX sandbox
// installed, test units of every format (1 s latency, 4 s view time), and
// a recorder listening to every full-screen and ad-view notification.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "applovin/AppLovin.h"
#include "applovin/SandboxMax.h"
#include "support/AdSandboxFixture.h"

namespace maxtest {

using namespace engine;
using namespace engine::applovin;
using adsandboxtest::Events;
using adsandboxtest::Seeded;

// Declared inline so that the test files including this header share one string per id.
// TestSettings takes their addresses, so they must stay named strings that outlive the call.
inline const std::string INTERSTITIAL = "test-interstitial";
inline const std::string REWARDED = "test-rewarded";
inline const std::string APP_OPEN = "test-app-open";
inline const std::string BANNER = "test-banner";
inline const std::string MREC = "test-mrec";

// Builds the units from a list of id and format pairs, so all five get the same latency, view
// time, reward and revenue. A test that needs another value changes its unit afterwards through
// Unit().
inline MaxSandboxSettings TestSettings() {
    MaxSandboxSettings settings;
    settings.countryCode = "DE";
    const std::pair<const std::string*, const char*> units[] = {
        {&INTERSTITIAL, "interstitial"},
        {&REWARDED, "rewarded"},
        {&APP_OPEN, "app_open"},
        {&BANNER, "banner"},
        {&MREC, "mrec"},
    };
    for (const auto& [id, format] : units) {
        MaxUnitSettings unit;
        unit.id = *id;
        unit.format = format;
        unit.latencySeconds = 1.0f;
        unit.viewSeconds = 4.0f;
        unit.rewardLabel = "gems";
        unit.rewardAmount = 5;
        unit.revenue = 0.025;
        unit.revenuePrecision = "exact";
        unit.networkName = "SandboxNetwork";
        settings.units.push_back(unit);
    }
    return settings;
}

class MaxFixture : public adsandboxtest::AdSandboxFixture {
protected:
    MaxFixture() {
        // The sandbox must be installed before the Listen calls, because the event objects are
        // reached through sdk.
        sdk = AppLovin::InstallSandbox(TestSettings());
        for (MaxAdFormat f :
             {MaxAdFormat::Interstitial, MaxAdFormat::Rewarded, MaxAdFormat::AppOpen}) {
            Listen(sdk->fullScreenEvents(f));
        }
        for (MaxAdFormat f : {MaxAdFormat::Banner, MaxAdFormat::MRec}) Listen(sdk->adViewEvents(f));
    }

    // The result of FindUnit is dereferenced directly, so id must name a configured unit.
    MaxUnitSettings& Unit(const std::string& id) { return *sdk->settings().FindUnit(id); }

    // Loads and waits out the latency; true when the unit is then ready.
    bool Load(MaxAdFormat format, const std::string& id) {
        // The 1.2 s step is the 1.0 s latency from TestSettings plus a 0.2 s margin. A test that
        // sets a longer latency has to advance further itself.
        sdk->LoadAd(format, id);
        engine.Advance(1.2f);
        return sdk->IsAdReady(format, id);
    }

    // Each handler appends one word to events, so a test can compare the whole order of
    // notifications. The unit id is not recorded here. The handlers capture this, so no
    // notification may fire once the fixture is gone.
    void Listen(FullScreenAdEvents& e) {
        e.OnAdLoaded.Add(
            [this](const std::string&, const MaxAdInfo&) { events.push_back("loaded"); });
        e.OnAdLoadFailed.Add([this](const std::string&, const MaxErrorInfo& error) {
            events.push_back("load_failed:" + std::to_string(error.code));
            lastError = error;
        });
        e.OnAdDisplayed.Add(
            [this](const std::string&, const MaxAdInfo&) { events.push_back("displayed"); });
        // Only the code is recorded; lastError keeps the latest load failure.
        e.OnAdDisplayFailed.Add(
            [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
                events.push_back("display_failed:" + std::to_string(error.code));
            });
        e.OnAdClicked.Add(
            [this](const std::string&, const MaxAdInfo&) { events.push_back("clicked"); });
        // For full-screen ads lastInfo is filled here alone, so it says nothing about an ad that
        // has only loaded.
        e.OnAdRevenuePaid.Add([this](const std::string&, const MaxAdInfo& info) {
            events.push_back("revenue");
            lastInfo = info;
        });
        e.OnAdHidden.Add(
            [this](const std::string&, const MaxAdInfo&) { events.push_back("hidden"); });
        e.OnAdReceivedReward.Add(
            [this](const std::string&, const MaxReward& reward, const MaxAdInfo&) {
                events.push_back("reward");
                lastReward = reward;
            });
    }
    // Ad-view entries carry a prefix and the unit id, as in "view_loaded:test-banner", which tells
    // a banner from an MREC and both from full-screen ads.
    void Listen(AdViewEvents& e) {
        e.OnAdLoaded.Add([this](const std::string& unit, const MaxAdInfo&) {
            events.push_back("view_loaded:" + unit);
        });
        e.OnAdLoadFailed.Add([this](const std::string& unit, const MaxErrorInfo& error) {
            events.push_back("view_failed:" + unit + ":" + std::to_string(error.code));
        });
        e.OnAdClicked.Add([this](const std::string& unit, const MaxAdInfo&) {
            events.push_back("view_clicked:" + unit);
        });
        e.OnAdRevenuePaid.Add([this](const std::string& unit, const MaxAdInfo& info) {
            events.push_back("view_revenue:" + unit);
            lastInfo = info;
        });
    }

    std::shared_ptr<SandboxMax> sdk;
    // These three keep just the most recent value; a later notification overwrites the earlier
    // one.
    MaxErrorInfo lastError;
    MaxAdInfo lastInfo;
    MaxReward lastReward;
};

}  // namespace maxtest
