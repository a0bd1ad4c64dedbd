// AdMobFixture: the shared sandbox fixture with the AdMob sandbox
// installed, test units of every format (1 s latency, 4 s view time) and a
// recorder for the notifications a test listens to.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "admob/AdMob.h"
#include "admob/SandboxAdMob.h"
#include "support/AdSandboxFixture.h"

namespace admobtest {

using namespace engine;
using namespace engine::admob;
using adsandboxtest::Events;
using adsandboxtest::Seeded;

// These ids are the keys that tie a test to its unit: TestSettings() configures them, and loads
// and Unit() look them up by the same text.
inline const std::string INTERSTITIAL = "test/interstitial";
inline const std::string REWARDED = "test/rewarded";
inline const std::string APP_OPEN = "test/app_open";
inline const std::string BANNER = "test/banner";
inline const std::string NATIVE = "test/native";

// Builds a fresh value on each call, so tests can install it again to act out a new launch.
// Settings not assigned here keep their defaults; several tests count on the default fill rate of
// 100.
inline AdMobSandboxSettings TestSettings() {
    AdMobSandboxSettings settings;
    settings.initLatencySeconds = 0.5f;
    settings.consent.latencySeconds = 0.5f;
    settings.consent.formViewSeconds = 3.0f;
    const std::pair<const std::string*, const char*> units[] = {
        {&INTERSTITIAL, "interstitial"},
        {&REWARDED, "rewarded"},
        {&APP_OPEN, "app_open"},
        {&BANNER, "banner"},
        {&NATIVE, "native"},
    };
    for (const auto& [id, format] : units) {
        AdMobUnitSettings unit;
        unit.id = *id;
        unit.format = format;
        unit.latencySeconds = 1.0f;
        unit.viewSeconds = 4.0f;
        unit.rewardType = "gems";
        unit.rewardAmount = 5;
        // Micros are millionths of a currency unit: 25000 is 0.025. The precision of 3 arrives in
        // the paid event as PrecisionType::Precise.
        unit.revenueMicros = 25000;
        unit.precision = 3;
        settings.units.push_back(unit);
    }
    return settings;
}

class AdMobFixture : public adsandboxtest::AdSandboxFixture {
protected:
    AdMobFixture() { sdk = AdMob::InstallSandbox(TestSettings()); }

    // Gives a reference into the live settings, so a test can change a unit after the sandbox is
    // installed. The id must be a configured one, since the lookup result is dereferenced
    // directly.
    AdMobUnitSettings& Unit(const std::string& id) { return *sdk->settings().FindUnit(id); }

    // Loads and waits out the latency; the ad, or null with `loadError` set.
    std::shared_ptr<FullScreenAd> Load(AdFormat format, const std::string& id) {
        std::shared_ptr<FullScreenAd> loaded;
        loadError.reset();
        // The callback writes to a local of this call, so it has to run before Load returns. The
        // advance of 1.2 s covers the 1 s latency; a test that raises a unit's latency must keep
        // it below that.
        sdk->LoadFullScreenAd(format, id, {},
                              [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                                  loaded = std::move(ad);
                                  loadError = std::move(error);
                              });
        engine.Advance(1.2f);
        return loaded;
    }

    // Records every notification of `ad` by name.
    void Listen(FullScreenAd& ad) {
        FullScreenContentCallbacks c;
        c.onAdShowedFullScreenContent = [this] { events.push_back("showed"); };
        c.onAdImpression = [this] { events.push_back("impression"); };
        c.onAdClicked = [this] { events.push_back("clicked"); };
        c.onAdDismissedFullScreenContent = [this] { events.push_back("dismissed"); };
        c.onAdFailedToShowFullScreenContent = [this](const AdError& e) {
            events.push_back("failed:" + std::to_string(e.code));
        };
        c.onPaidEvent = [this](const AdValue& v) {
            events.push_back("paid");
            lastPaid = v;
        };
        ad.SetCallbacks(c);
    }
    // The reward comes through the handler given to Show, not through the callbacks above. Pushing
    // it to the same list lets a test check its place among them.
    RewardHandler RecordReward() {
        return [this](const Reward& r) {
            events.push_back("reward");
            lastReward = r;
        };
    }

    std::shared_ptr<SandboxAdMob> sdk;
    std::optional<AdError> loadError;
    AdValue lastPaid;
    Reward lastReward;
};

}  // namespace admobtest
