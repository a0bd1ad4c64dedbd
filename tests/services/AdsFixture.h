// AdsFixture: the ad manager on a headless engine — with scripted fake
// networks (FakeAdNetwork) for the show rules, or with the AdMob and MAX
// sandboxes for the adapters. Log lines are captured; the plug-in set's
// process-wide switches are reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admob/AdMob.h"
#include "admob/SandboxAdMob.h"
#include "applovin/AppLovin.h"
#include "applovin/SandboxMax.h"
#include "device/Device.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/ads/Advertisements.h"
#include "services/ads/NORVCONST.h"
#include "services/ads/NorvCommon.h"
#include "services/ads/NorvConfig.h"

// A network whose ads are whatever the test says; it records what it is asked.
class FakeAdNetwork : public ICustomAds {
public:
    explicit FakeAdNetwork(SupportedAdvertisers who) : who_(who) {}

    // Nothing is ready at first. A test switches these on to offer an ad and off again to let it
    // expire.
    bool interstitialReady = false, rewardedReady = false, appOpenReady = false,
         nativeReady = false;
    bool bannerSucceeds = true;
    bool used = false;
    int interstitialShows = 0, rewardedShows = 0, appOpenShows = 0, bannerShows = 0,
        bannerHides = 0;
    // The last callbacks handed over with a show. The fake never calls closed or complete itself,
    // so an ad stays open until the test ends it, and a test can call them late.
    Closed closed;
    Complete complete;
    DisplayResult display;
    // The consent pair (GDPR, CCPA) it was started with, and each update after.
    std::optional<std::pair<UserConsent, UserConsent>> startConsent;
    std::vector<std::pair<UserConsent, UserConsent>> consentUpdates;

    SupportedAdvertisers advertiser() const override { return who_; }
    void InitializeAds(UserConsent consent, UserConsent ccpa,
                       const std::vector<PlatformSettings>&) override {
        startConsent = {consent, ccpa};
    }
    void LoadNativeAd() override {}
    bool IsNativeAdAvailable() override { return nativeReady; }
    void NativeAdRegisterView(NativeAdComponentType, engine::GameObject*) override {}
    // Stays empty even when nativeReady is true, so tests that need native content use the AdMob
    // sandbox.
    std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }
    bool IsAppOpenAvailable() override { return appOpenReady; }
    void ShowAppOpenAd() override { ++appOpenShows; }
    bool IsRewardVideoAvailable() override { return rewardedReady; }
    void ShowRewardVideo(Complete c) override {
        ++rewardedShows;
        complete = std::move(c);
    }
    // This overload counts the show but drops its callback, so complete keeps the value from an
    // earlier call.
    void ShowRewardVideo(CompleteWithAdvertiser) override { ++rewardedShows; }
    bool IsInterstitialAvailable() override { return interstitialReady; }
    void ShowInterstitial(Closed c) override {
        ++interstitialShows;
        closed = std::move(c);
    }
    void ShowInterstitial(ClosedWithAdvertiser) override { ++interstitialShows; }
    bool IsBannerAvailable() override { return true; }
    void ShowBanner(BannerPosition p, BannerType t, DisplayResult r) override {
        ++bannerShows;
        // Set before the outcome is known, so a banner that fails counts as used as well.
        used = true;
        // Answers at the next frame, as a network does.
        engine::Engine::Get().scheduler().NextFrame(
            [r, p, t, ok = bannerSucceeds] { r(ok, p, t); });
    }
    void HideBanner() override { ++bannerHides; }
    bool BannerAlreadyUsed() override { return used; }
    void ResetBannerUsage() override { used = false; }
    void UpdateConsent(UserConsent consent, UserConsent ccpa) override {
        consentUpdates.emplace_back(consent, ccpa);
    }

private:
    SupportedAdvertisers who_;
};

// Gives a network the same order and weight for all five ad types. Only the Android fields are
// written; the others keep their defaults.
inline MediationSettings Mediation(SupportedAdvertisers who, int order, int weight = 0) {
    MediationSettings m;
    m.advertiser = who;
    // The list holds pointers so that the loop changes the settings inside m and not copies of
    // them.
    for (AdTypeSettings* t : {&m.bannerSettings, &m.interstitialSettings, &m.rewardedSettings,
                              &m.appOpenSettings, &m.nativeSettings}) {
        t->orderAndroid = order;
        t->weightAndroid = weight;
    }
    return m;
}

// Switches the network on with exactly one platform entry. The default argument suits the fakes,
// which ignore their platform settings.
inline AdvertiserSettings UseSdk(SupportedAdvertisers who, PlatformSettings platform = {}) {
    AdvertiserSettings a;
    a.advertiser = who;
    a.useSDK = true;
    a.platformSettings.push_back(platform);
    return a;
}

class AdsFixture : public ::testing::Test {
protected:
    // The switches are reset before the boot, so it doesn't run with values left by an earlier
    // test. Scene 0 has to be registered before Boot(0) asks for it.
    AdsFixture() : engine_(Options()) {
        ResetSwitches();
        engine_.scenes().Register(0, "start", [] {});
        engine_.Boot(0);
        engine::Device::SetInternetReachable(true);
    }
    ~AdsFixture() override {
        ResetSwitches();
        engine::Device::SetInternetReachable(true);
    }

    // Static because it runs while the engine member is still being constructed. The fixed seed
    // makes random choices repeat from run to run.
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 11;
        return o;
    }
    static void ResetSwitches() {
        NORVCONST::EnableProductBuild = NORVCONST::DisableAllDebugLog =
            NORVCONST::DisableAllDebugMode = false;
        NorvConfig::EnableNetworkReachable = NorvConfig::EnableInternetConnection = false;
        NorvConfig::IntervalCheckInternetConnection = 0;
        NorvConfig::DomainsCheckInternet = {""};
    }

    // Settings with AdMob and AppLovin on fakes, AdMob first in order mode.
    std::shared_ptr<AdSettings> TwoFakes() {
        // Carries both an order (1 and 2) and weights (70 and 30), so a test can change the
        // selection mode without filling in new numbers.
        auto s = std::make_shared<AdSettings>();
        s->mediationSettings = {Mediation(SupportedAdvertisers::Admob, 1, 70),
                                Mediation(SupportedAdvertisers::AppLovin, 2, 30)};
        s->advertiserSettings = {UseSdk(SupportedAdvertisers::Admob),
                                 UseSdk(SupportedAdvertisers::AppLovin)};
        return s;
    }

    // The manager started over fakes; `edit` adjusts the settings first.
    Advertisements* StartWithFakes(std::shared_ptr<AdSettings> settings) {
        Advertisements* ads = Advertisements::Instance();
        ads->settingsOverride = std::move(settings);
        // Must be set before Initialize, which creates the adapters. The map shares ownership of
        // each fake with the manager, so a test steers the very object in use. The lambda holds
        // this, so it must not be called after the fixture is gone.
        ads->adapterFactory = [this](SupportedAdvertisers who, Advertisements&) {
            auto fake = std::make_shared<FakeAdNetwork>(who);
            fakes[who] = fake;
            return fake;
        };
        ads->Initialize();
        return ads;
    }
    // at throws when the fakes have not been created, so a test has to call StartWithFakes first.
    FakeAdNetwork& admob() { return *fakes.at(SupportedAdvertisers::Admob); }
    FakeAdNetwork& max() { return *fakes.at(SupportedAdvertisers::AppLovin); }

    engine::Engine& engine() { return engine_; }

    engine::LogCapture log;
    std::map<SupportedAdvertisers, std::shared_ptr<FakeAdNetwork>> fakes;

private:
    // Declared last, so it is destroyed first among these members: the log capture and the fakes
    // are still there while the engine shuts down. The capture also exists before the engine is
    // constructed.
    engine::Engine engine_;
};
