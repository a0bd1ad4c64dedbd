// AdsRecoveryFixture: the ad manager over one real network's adapter and its
// sandbox (AdMob or AppLovin MAX), serving interstitial, rewarded and
// app-open ads from one unit each, with attribution listening for revenue.
// The tests bend the units' field-failure switches (a lost dismiss, a late
// reward or paid event, worker-thread delivery) and check that nothing is
// lost and every type keeps serving.
#pragma once

#include <variant>

#include "AdsFixture.h"
#include "adjust/Attribution.h"
#include "adjust/SandboxAttribution.h"
#include "runtime/GameObject.h"
#include "services/NorvAdjust.h"
#include "support/AdSandboxFixture.h"

// Sets up a complete ad stack for one network and gives tests handles to disturb it. Install puts
// up attribution and the sandbox with three units, Start then builds settings for the same network
// and initialises the manager, and Step or StepUntil moves time. Unit returns a reference into the
// installed sandbox's settings, so a test can change a unit between shows. Install has to come
// first because Start, Unit and Step read what it stored.
enum class AdNetwork { Admob, AppLovin };

// Becomes part of parameterised test names, where googletest accepts only letters, digits and
// underscores.
inline const char* NetworkName(AdNetwork network) {
    return network == AdNetwork::Admob ? "AdMob" : "AppLovin";
}

class AdsRecoveryFixture : public AdsFixture {
protected:
    static constexpr const char* INTER = "unit/inter";
    static constexpr const char* REWARDED = "unit/rewarded";
    static constexpr const char* APP_OPEN = "unit/app_open";
    // Ten times the 0.5 s view of a unit, so a show that ends normally is over long before the
    // watchdog is due.
    static constexpr float WATCHDOG_SECONDS = 5.0f;
    static constexpr SupportedAdTypes FULL_SCREEN_TYPES[] = {
        SupportedAdTypes::Interstitial, SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen};

    ~AdsRecoveryFixture() override {
        admobSandbox.reset();
        maxSandbox.reset();
    }

    // Installs the network's sandbox with the three units; `worker` routes
    // its callbacks through a worker thread.
    void Install(AdNetwork network, bool worker = false) {
        network_ = network;
        worker_ = worker;
        // The attribution service is configured before the NorvAdjust component is created;
        // RevenueRecords later reads the records of that service.
        engine::adjust::Attribution::Configure({});
        engine::GameObject::Create("NorvAdjust")->AddComponent<NorvAdjust>();
        const std::pair<const char*, const char*> units[] = {
            {INTER, "interstitial"}, {REWARDED, "rewarded"}, {APP_OPEN, "app_open"}};
        if (network == AdNetwork::Admob) {
            engine::admob::AdMobSandboxSettings settings;
            settings.initLatencySeconds = 0.1f;
            settings.workerThread = worker;
            for (auto [id, format] : units) {
                engine::admob::AdMobUnitSettings unit;
                Configure(unit, id, format);
                settings.units.push_back(unit);
            }
            admobSandbox = engine::admob::AdMob::InstallSandbox(settings);
        } else {
            engine::applovin::MaxSandboxSettings settings;
            settings.initLatencySeconds = 0.1f;
            settings.workerThread = worker;
            for (auto [id, format] : units) {
                engine::applovin::MaxUnitSettings unit;
                Configure(unit, id, format);
                settings.units.push_back(unit);
            }
            maxSandbox = engine::applovin::AppLovin::InstallSandbox(settings);
        }
    }

    Advertisements* Start() {
        const SupportedAdvertisers who = network_ == AdNetwork::Admob
                                             ? SupportedAdvertisers::Admob
                                             : SupportedAdvertisers::AppLovin;
        PlatformSettings platform;
        // The adapter gets the key the sandbox was set up with, so the two cannot disagree; for
        // AdMob the app id stays unset.
        if (maxSandbox) platform.appId.id = maxSandbox->settings().sdkKey;
        platform.idInterstitial.id = INTER;
        platform.idRewarded.id = REWARDED;
        platform.idAppOpen.id = APP_OPEN;
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(who, 1)};
        s->advertiserSettings = {UseSdk(who, platform)};
        // With zero spacing, a second show soon after the first is not held back by an interval.
        s->IntervalAppOpenFromStart = s->IntervalBetweenAppOpen =
            s->IntervalBetweenAppOpenInterstitial = s->IntervalBetweenAppOpenRewarded = 0;
        s->IntervalInterstitialFromStart = s->IntervalBetweenInterstitial =
            s->IntervalBetweenInterstitialRewarded = s->IntervalBetweenInterstitialAppOpen = 0;
        s->TimeWatchdogFullScreenAd = WATCHDOG_SECONDS;
        Advertisements* ads = Advertisements::Instance();
        ads->settingsOverride = s;
        ads->Initialize();
        // One second covers the 0.1 s sandbox start and a 0.2 s load, with room to spare.
        Step(1.0f);
        return ads;
    }

    // The shared switches of the unit serving that type.
    engine::adsandbox::UnitSettings& Unit(SupportedAdTypes type) {
        const char* id = type == SupportedAdTypes::Interstitial ? INTER
                         : type == SupportedAdTypes::Rewarded   ? REWARDED
                                                                : APP_OPEN;
        // Install sets exactly one of the two sandbox pointers, and that one picks the network;
        // before Install both are null and the last line would dereference null.
        if (admobSandbox) return *admobSandbox->settings().FindUnit(id);
        return *maxSandbox->settings().FindUnit(id);
    }

    void Step(float seconds) {
        if (!worker_) {
            engine().Advance(seconds);
        } else if (admobSandbox) {
            // The assertion returns from Step alone, so a caller carries on after a fatal failure
            // unless it checks for one itself.
            ASSERT_NO_FATAL_FAILURE(
                adsandboxtest::StepWithWorker(engine(), *admobSandbox, seconds));
        } else {
            ASSERT_NO_FATAL_FAILURE(adsandboxtest::StepWithWorker(engine(), *maxSandbox, seconds));
        }
    }

    // Steps until `done` holds, for at most `seconds`; true when it did.
    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // Checks before every 0.1 s step, so a condition that already holds costs no time;
        // `seconds` is engine time, not wall time.
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            if (done()) return true;
            Step(0.1f);
        }
        return done();
    }

    static bool IsAvailable(Advertisements& ads, SupportedAdTypes type) {
        switch (type) {
            case SupportedAdTypes::Interstitial:
                return ads.IsInterstitialAvailable();
            case SupportedAdTypes::Rewarded:
                return ads.IsRewardVideoAvailable();
            default:
                return ads.IsAppOpenAvailable();
        }
    }

    // Ad revenue records that reached attribution, by ad type name.
    int RevenueRecords(const std::string& placement) {
        // A reference cast throws std::bad_cast when the service is not the sandbox one, rather
        // than counting nothing.
        auto& attribution = dynamic_cast<engine::adjust::SandboxAttribution&>(
            engine::adjust::Attribution::Service());
        int count = 0;
        for (const auto& r : attribution.records()) {
            const auto* revenue = std::get_if<engine::adjust::AdRevenue>(&r.record);
            if (revenue && revenue->placement == placement) ++count;
        }
        return count;
    }

    std::shared_ptr<engine::admob::SandboxAdMob> admobSandbox;
    std::shared_ptr<engine::applovin::SandboxMax> maxSandbox;

private:
    // Takes the base type that both networks' unit settings share, so one function fills either; a
    // unit loads in 0.2 s and shows for 0.5 s.
    static void Configure(engine::adsandbox::UnitSettings& unit, const char* id,
                          const char* format) {
        unit.id = id;
        unit.format = format;
        unit.latencySeconds = 0.2f;
        unit.viewSeconds = 0.5f;
    }

    AdNetwork network_ = AdNetwork::Admob;
    bool worker_ = false;
};
