/*
 * Runs the AdMob side of the ad layer: it loads, shows and reloads interstitial, rewarded,
 * app-open and native ads and one banner, and reports what happens to the Advertisements manager.
 * InitializeAds sets the ids and starts the SDK, whose answer starts the first loads. Many SDK
 * notices only set a flag or queue a claim, and Tick acts on them, so Tick has to keep running for
 * reloads and rewards to happen. Callbacks hold the adapter weakly, so a shared_ptr must own it.
 */
#include "services/ads/AdMobAdapter.h"

#include <algorithm>
#include <cstdio>

#include "admob/AdMob.h"
#include "device/Device.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/Time.h"
#include "services/AdKey.h"
#include "services/NorvRemoteConfig.h"
#include "services/ads/Advertisements.h"
#include "storage/PlayerPrefs.h"

using namespace engine::admob;

namespace {

const char* PrecisionName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Estimated:
            return "Estimated";
        case PrecisionType::PublisherProvided:
            return "PublisherProvided";
        case PrecisionType::Precise:
            return "Precise";
        default:
            return "Unknown";
    }
}

// Fills four random 32-bit parts and prints them as 8-4-4-4-12 hex digits: 36 characters plus the
// terminator, which fits the 40-byte buffer. The format splits the two middle parts into halves.
std::string NewGuid() {
    engine::RandomGenerator& random = engine::Random::Shared();
    unsigned int part[4];
    for (unsigned int& p : part) p = random.NextBits();
    // Only the top hex digit of the lower half is replaced: 0x12345678 becomes 0x12344678 and
    // prints as 1234-4678.
    part[1] = (part[1] & 0xffff0fffu) | 0x00004000u;  // version 4
    // The two top bits become 10, so the fourth group starts with 8, 9, a or b.
    part[2] = (part[2] & 0x3fffffffu) | 0x80000000u;  // RFC 4122 variant
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", part[0], part[1] >> 16,
                  part[1] & 0xffffu, part[2] >> 16, part[2] & 0xffffu, part[3]);
    return text;
}

}  // namespace

AdMobAdapter::AdMobAdapter(Advertisements& manager) : manager_(manager) {
    // Each slot carries its own type because Tick walks the slots in one loop and has to know what
    // to reload.
    interstitial_.type = SupportedAdTypes::Interstitial;
    rewarded_.type = SupportedAdTypes::Rewarded;
    appOpen_.type = SupportedAdTypes::AppOpen;
    native_.type = SupportedAdTypes::Native;
}

AdMobSdk& AdMobAdapter::sdk() const {
    return AdMob::Sdk();
}

void AdMobAdapter::DebugLog(const std::string& text) const {
    if (debug) engine::Debug::Log(text);
}

// Any type besides the three full-screen ones gets native_, Banner included, so banner code must
// not come through here; lastPaid and OnPaid branch off for Banner first.
AdMobAdapter::Slot& AdMobAdapter::slot(SupportedAdTypes type) {
    switch (type) {
        case SupportedAdTypes::Interstitial:
            return interstitial_;
        case SupportedAdTypes::Rewarded:
            return rewarded_;
        case SupportedAdTypes::AppOpen:
            return appOpen_;
        default:
            return native_;
    }
}

const AdWaterfall& AdMobAdapter::waterfall(SupportedAdTypes type) const {
    // The cast only reuses the slot lookup; nothing is changed through it.
    return const_cast<AdMobAdapter*>(this)->slot(type).waterfall;
}

// Empty until the first paid event of that type; OnPaid overwrites it with each later one.
const std::optional<AdPaidData>& AdMobAdapter::lastPaid(SupportedAdTypes type) const {
    if (type == SupportedAdTypes::Banner) return bannerPaidData_;
    return const_cast<AdMobAdapter*>(this)->slot(type).paid;
}

const char* AdMobAdapter::label(SupportedAdTypes type) const {
    switch (type) {
        case SupportedAdTypes::Interstitial:
            return "Interstitial";
        case SupportedAdTypes::Rewarded:
            return "Rewarded Video";
        case SupportedAdTypes::AppOpen:
            return "App Open";
        default:
            return "Native Ad";
    }
}

// ---- start-up --------------------------------------------------------------

void AdMobAdapter::InitializeAds(UserConsent userConsent, UserConsent ccpa,
                                 const std::vector<PlatformSettings>& platformSettings) {
    // These three are copied ahead of the `initialized` test, so a second call still picks up the
    // manager's current values while the rest of the set-up is left alone.
    debug = manager_.debug;
    maxRetryCount = manager_.maxRetryLoadAd;
    waitAdditionRetryLoadAd = manager_.waitAdditionRetryLoadAd;
    if (initialized) return;
    DebugLog("Admob Start Initialization");

    const PlatformSettings* android = PlatformSettings::FindAndroid(platformSettings);
    // Without an Android entry the authored ids are those of a default PlatformSettings, and the
    // overlays below can still supply others.
    const PlatformSettings entry = android ? *android : PlatformSettings{};
    // The authored ids, then the remote key's, then the game's own override.
    AdKey ids = AdKey::FromPlatform(entry);
    if (const NorvRemoteConfig* remote = manager_.remoteConfig(); remote && remote->AdmobKey)
        ids.Overlay(*remote->AdmobKey);
    if (manager_.customAdmobAdsUnit) ids.Overlay(*manager_.customAdmobAdsUnit);
    bannerId = ids.banner_id;
    interstitial_.waterfall.Build(ids.interstitial_id, ids.interstitial_id2, ids.interstitial_id3);
    rewarded_.waterfall.Build(ids.rewarded_id, ids.rewarded_id2, ids.rewarded_id3);
    appOpen_.waterfall.Build(ids.app_open_id, ids.app_open_id2, ids.app_open_id3);
    native_.waterfall.Build(ids.native_id, ids.native_id2, ids.native_id3);

    directedForChildren = entry.directedForChildren;
    RequestConfiguration configuration;
    if (directedForChildren) {
        designedForFamilies = "true";
        configuration.maxAdContentRating = "G";
        configuration.tagForChildDirectedTreatment = 1;
        configuration.tagForUnderAgeOfConsent = 1;
    } else {
        designedForFamilies = "false";
    }
    // The request configuration is set ahead of Initialize, so it is in place before OnInitialized
    // starts the first loads.
    sdk().SetRequestConfiguration(configuration);
    sdk().SetAppPauseOnBackground(true);
    sdk().SetRaiseAdEventsOnMainThread(true);

    DebugLog("Admob Banner ID: " + bannerId);
    DebugLog("Admob Interstitial ID: " + ids.interstitial_id);
    DebugLog("Admob Interstitial ID2: " + ids.interstitial_id2);
    DebugLog("Admob Interstitial ID3: " + ids.interstitial_id3);
    DebugLog("Admob Rewarded Video ID: " + ids.rewarded_id);
    DebugLog("Admob Rewarded Video ID2: " + ids.rewarded_id2);
    DebugLog("Admob Rewarded Video ID3: " + ids.rewarded_id3);
    DebugLog("Admob App Open ID: " + ids.app_open_id);
    DebugLog("Admob App Open ID2: " + ids.app_open_id2);
    DebugLog("Admob App Open ID3: " + ids.app_open_id3);
    DebugLog("Admob Native Ad ID: " + ids.native_id);
    DebugLog(std::string("Admob Directed for children: ") +
             (directedForChildren ? "True" : "False"));

    // Only Deny gives "1"; Unset counts like Accept and gives "0".
    consent = userConsent == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpa == UserConsent::Deny ? "1" : "0";

    // weak_from_this is empty when no shared_ptr owns the adapter; the SDK's answer would then be
    // dropped and the first loads would not start.
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    sdk().Initialize(hop_.Wrap([weak](const InitializationStatus& status) {
        if (auto self = weak.lock()) self->OnInitialized(status);
    }));
    // Means that Initialize was called, not that the SDK has answered. It blocks a second set-up
    // and lets OnApplicationFocus act.
    initialized = true;
}

void AdMobAdapter::OnInitialized(const InitializationStatus& status) {
    DebugLog(name() + " Init Complete: ");
    for (const AdapterStatus& adapter : status.adapters) {
        DebugLog(adapter.name + ", state: " + (adapter.ready ? "Ready" : "NotReady") +
                 ", description: " + adapter.description);
    }
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    // The manager gets a hook with a weak reference, so holding it does not keep the adapter
    // alive.
    manager_.actionForceReloadBanner = [weak] {
        if (auto self = weak.lock()) self->ForceReloadBanner();
    };
    // An empty first id means that the format has no unit to ask for, so it is not loaded at all.
    // After these first loads, close notices, failures and Tick keep the formats supplied.
    if (!rewarded_.waterfall.firstId().empty()) Load(SupportedAdTypes::Rewarded);
    if (!interstitial_.waterfall.firstId().empty()) Load(SupportedAdTypes::Interstitial);
    if (!appOpen_.waterfall.firstId().empty()) Load(SupportedAdTypes::AppOpen);
    if (!native_.waterfall.firstId().empty()) LoadNativeAd();
}

// Changes only the stored texts: requests built later carry them, while ads already loaded or on
// their way do not.
void AdMobAdapter::UpdateConsent(UserConsent userConsent, UserConsent ccpa) {
    consent = userConsent == UserConsent::Deny ? "1" : "0";
    ccpaConsent = ccpa == UserConsent::Deny ? "1" : "0";
    engine::Debug::Log("Admob Update consent to " + ToString(userConsent) + " and CCPA " +
                       ToString(ccpa));
}

AdRequest AdMobAdapter::BuildRequest() const {
    AdRequest request;
    request.extras["npa"] = consent;
    request.extras["is_designed_for_families"] = designedForFamilies;
    request.extras["rdp"] = ccpaConsent;
    return request;
}

// ---- full-screen loads -----------------------------------------------------

void AdMobAdapter::Load(SupportedAdTypes type) {
    // Starts a load for a full-screen format with the waterfall's current unit. Native ads must go
    // through LoadNativeAd, since a type not named in the format choice below is requested as App
    // Open.
    Slot& s = slot(type);
    // Empties the slot before the request, so the format counts as unavailable until OnLoaded
    // fills it again.
    DropAd(s);
    const std::string& id = s.waterfall.currentId();
    if (type == SupportedAdTypes::Interstitial) {
        char line[256];
        std::snprintf(line, sizeof line, "Admob Start Loading Interstitial index %d ID %s",
                      s.waterfall.index(), id.c_str());
        DebugLog(line);
    } else if (type == SupportedAdTypes::Rewarded) {
        DebugLog("Admob Start Loading Rewarded Video");
    }
    const AdRequest request = type == SupportedAdTypes::AppOpen ? AdRequest{} : BuildRequest();
    const AdFormat format = type == SupportedAdTypes::Interstitial ? AdFormat::Interstitial
                            : type == SupportedAdTypes::Rewarded   ? AdFormat::Rewarded
                                                                   : AdFormat::AppOpen;
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    sdk().LoadFullScreenAd(
        format, id, request,
        hop_.Wrap([weak, type](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
            auto self = weak.lock();
            if (!self) return;
            if (ad) {
                self->OnLoaded(type, std::move(ad));
            } else {
                // An answer with neither ad nor error is treated as no fill, so it takes the
                // ordinary failure path and the waterfall can still go on.
                AdError missing;
                missing.code = LoadErrorCode::NO_FILL;
                self->OnLoadFailed(type, error.value_or(missing));
            }
        }));
}

void AdMobAdapter::OnLoaded(SupportedAdTypes type, std::shared_ptr<FullScreenAd> ad) {
    Slot& s = slot(type);
    // Two loads can overlap, for instance when OnApplicationFocus loads while another request is
    // out; the later answer then replaces the earlier ad.
    if (s.ad != ad) DropAd(s);
    s.ad = std::move(ad);
    s.shown = false;
    s.shownPaid = false;
    // The callbacks are attached before the manager hears of the ad, so a show started from its
    // loaded event does not go unnoticed.
    ListenTo(type, s.ad);
    s.waterfall.OnLoaded(manager_.disableResetWaterfallWhenLoadSuccess);
    s.adSourceName = s.ad->responseInfo().loadedAdSourceName;
    switch (type) {
        case SupportedAdTypes::Interstitial:
            DebugLog("Admob Interstitial Loaded");
            manager_.HandleInterstitialLoadedEvent(advertiser());
            break;
        case SupportedAdTypes::Rewarded:
            DebugLog("Admob Rewarded Video Loaded.");
            manager_.HandleRewardedLoadedEvent(advertiser());
            break;
        default:
            // Unscaled time, so a paused or slowed game does not lengthen the ad's life;
            // IsAppOpenAvailable compares against the same clock.
            appOpenExpireTime = engine::Time::unscaledTimeAsDouble() + APPOPEN_TIMEOUT_SECONDS;
            DebugLog("App Open ad loaded. Please background the app and return.");
            manager_.HandleAppOpenLoadedEvent(advertiser());
            break;
    }
}

AdLoadFailedData AdMobAdapter::ToFailedData(const AdError& error) {
    AdLoadFailedData data;
    data.ErrorDomain = error.domain;
    data.ErrorCode = std::to_string(error.code);
    data.ErrorMessage = error.message;
    data.ErrorResponse = error.responseInfo.ToString();
    return data;
}

// Records the error, tells the manager, and only then steps the waterfall, so the log line and the
// event belong to the unit that failed.
void AdMobAdapter::OnLoadFailed(SupportedAdTypes type, const AdError& error) {
    Slot& s = slot(type);
    s.lastError = ToFailedData(error);
    char line[160];
    std::snprintf(line, sizeof line, "Admob %s Load Failed, Index Unit [%d], Retry Number [%d]",
                  label(type), s.waterfall.index(), s.waterfall.retry());
    DebugLog(std::string(line) + " " + error.ToString() + " " + error.responseInfo.ToString());
    switch (type) {
        case SupportedAdTypes::Interstitial:
            manager_.HandleInterstitialLoadFailedEvent(advertiser(), s.lastError);
            break;
        case SupportedAdTypes::Rewarded:
            manager_.HandleRewardedLoadFailedEvent(advertiser(), s.lastError);
            break;
        case SupportedAdTypes::AppOpen:
            manager_.HandleAppOpenLoadFailedEvent(advertiser(), s.lastError);
            break;
        default:
            // Has to be cleared before the retry comes, or LoadNativeAd would return at its first
            // test.
            isNativeAdLoading = false;
            manager_.HandleNativeAdLoadFailedEvent(advertiser(), s.lastError);
            break;
    }
    // NextUnit reloads after waitWaterfallLoadAd, and Retry after the delay the waterfall worked
    // out. With any other answer nothing is scheduled, and a full-screen format may get its next
    // chance from OnApplicationFocus.
    const AdWaterfall::Next next = s.waterfall.OnFailed(maxRetryCount, waitAdditionRetryLoadAd);
    if (next.kind == AdWaterfall::Next::Kind::NextUnit) {
        DebugLog(std::string("Try load ") + label(type) + " with unit id order lowder " +
                 std::to_string(s.waterfall.index()));
        ScheduleReload(type, waitWaterfallLoadAd);
    } else if (next.kind == AdWaterfall::Next::Kind::Retry) {
        DebugLog(std::string("Admob RETRY ") + label(type) + " " +
                 std::to_string(s.waterfall.retry()));
        ScheduleReload(type, next.delaySeconds);
    }
}

// Only notes the request; the next Tick turns it into a timer. A second call before that Tick
// replaces the delay instead of adding another load.
void AdMobAdapter::ScheduleReload(SupportedAdTypes type, float delaySeconds) {
    Slot& s = slot(type);
    s.failedToLoad = true;
    s.reloadTime = delaySeconds;
}

bool AdMobAdapter::IsCurrent(SupportedAdTypes type, const FullScreenAd* ad) {
    // The null test matters: an ad that has expired and an empty slot would otherwise compare
    // equal.
    return ad && slot(type).ad.get() == ad;
}

// The notices of an ad that is no longer the slot's (closed, or handed back
// by the manager) only count for its revenue and its reward.
void AdMobAdapter::ListenTo(SupportedAdTypes type, const std::shared_ptr<FullScreenAd>& ad) {
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    // The callbacks are handed to the ad itself, so they refer to it weakly; a strong reference
    // could form a cycle that keeps the ad alive.
    std::weak_ptr<FullScreenAd> which = ad;
    FullScreenContentCallbacks c;
    c.onPaidEvent = hop_.Wrap([weak, type, which](const AdValue& value) {
        if (auto self = weak.lock()) self->OnFullScreenPaid(type, which.lock().get(), value);
    });
    if (type == SupportedAdTypes::Interstitial) {
        // Show and close notices of interstitial and rewarded ads only raise a flag for Tick,
        // while failed shows and the App Open notices are handled on arrival.
        c.onAdShowedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (self && self->IsCurrent(SupportedAdTypes::Interstitial, which.lock().get()))
                self->isInterShowCallback = true;
        });
        c.onAdDismissedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (self && self->IsCurrent(SupportedAdTypes::Interstitial, which.lock().get()))
                self->isInterCloseCallback = true;
        });
        c.onAdFailedToShowFullScreenContent = hop_.Wrap([weak, which](const AdError&) {
            auto self = weak.lock();
            if (!self || !self->IsCurrent(SupportedAdTypes::Interstitial, which.lock().get()))
                return;
            // A failed show is reloaded shortly after the next Tick. The closed callback still
            // runs, so the screen that waits for it can go on.
            self->ScheduleReload(SupportedAdTypes::Interstitial, 0.1f);
            self->RunClosed();
            self->manager_.HandleInterstitialShowFailedEvent(self->advertiser());
        });
    } else if (type == SupportedAdTypes::Rewarded) {
        c.onAdShowedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (self && self->IsCurrent(SupportedAdTypes::Rewarded, which.lock().get()))
                self->isRewardShowCallback = true;
        });
        c.onAdDismissedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (self && self->IsCurrent(SupportedAdTypes::Rewarded, which.lock().get()))
                self->isRewardCloseCallback = true;
        });
        c.onAdFailedToShowFullScreenContent = hop_.Wrap([weak, which](const AdError& error) {
            auto self = weak.lock();
            if (!self || !self->IsCurrent(SupportedAdTypes::Rewarded, which.lock().get())) return;
            self->DebugLog("Admob OnAdFailedToShow " + error.message);
            // A video that never played grants nothing.
            if (self->rewarded_.claim) self->rewarded_.claim->open = false;
            self->ScheduleReload(SupportedAdTypes::Rewarded, 0.1f);
            self->manager_.HandleRewardShowFailedEvent(self->advertiser());
        });
    } else {
        c.onAdShowedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (self && self->IsCurrent(SupportedAdTypes::AppOpen, which.lock().get()))
                self->manager_.HandleAppOpenShowEvent(self->advertiser());
        });
        c.onAdDismissedFullScreenContent = hop_.Wrap([weak, which] {
            auto self = weak.lock();
            if (!self || !self->IsCurrent(SupportedAdTypes::AppOpen, which.lock().get())) return;
            // Load empties the slot first, so a repeated dismissal of this ad finds it no longer
            // current and is ignored.
            self->Load(SupportedAdTypes::AppOpen);
            self->manager_.HandleAppOpenClosedEvent(self->advertiser());
        });
        c.onAdFailedToShowFullScreenContent = hop_.Wrap([weak, which](const AdError&) {
            auto self = weak.lock();
            if (!self || !self->IsCurrent(SupportedAdTypes::AppOpen, which.lock().get())) return;
            self->Load(SupportedAdTypes::AppOpen);
            self->manager_.HandleAppOpenShowFailedEvent(self->advertiser());
        });
    }
    ad->SetCallbacks(std::move(c));
}

void AdMobAdapter::DropAd(Slot& s) {
    // All four fields are taken out up front, so the slot is clear on every path below.
    std::shared_ptr<FullScreenAd> ad = std::exchange(s.ad, nullptr);
    std::shared_ptr<RewardClaim> claim = std::exchange(s.claim, nullptr);
    const bool shown = std::exchange(s.shown, false);
    const bool paid = std::exchange(s.shownPaid, false);
    if (!ad) return;
    if (!shown) {
        // An ad that was never shown has no revenue or reward still to come, so it can go at once.
        ad->Destroy();
        return;
    }
    KeptAd kept;
    kept.ad = std::move(ad);
    // Revenue and reward notices can arrive after the close, so a shown ad is held until both are
    // in or the grace is over.
    kept.releaseAt = engine::Time::unscaledTimeAsDouble() + LATE_NOTICE_GRACE_SECONDS;
    kept.paid = paid;
    // Read before the claim is moved away in the next statement. No reward is awaited when there
    // is no claim, as with an interstitial, or when the claim is already granted or closed.
    kept.rewardSettled = !claim || claim->granted || !claim->open;
    kept.claim = std::move(claim);
    retired_.push_back(std::move(kept));
    // Lets the ad go right away when nothing is outstanding, such as an interstitial whose revenue
    // is already in.
    ReleaseKeptAds(false);
}

// Lets go of kept ads whose notices are all in, or whose grace is over.
void AdMobAdapter::ReleaseKeptAds(bool all) {
    const double now = engine::Time::unscaledTimeAsDouble();
    std::erase_if(retired_, [&](KeptAd& kept) {
        // With a releaseAt of 130, an ad that is paid but still waits for its reward stays at 129
        // and goes at 130. Once both are settled it goes whatever the time, and `all` drops it
        // regardless.
        if (!all && !(kept.paid && kept.rewardSettled) && now < kept.releaseAt) return false;
        if (kept.claim) kept.claim->open = false;  // a reward after the grace grants nothing
        kept.ad->Destroy();
        return true;
    });
}

void AdMobAdapter::OnFullScreenPaid(SupportedAdTypes type, const FullScreenAd* ad,
                                    const AdValue& value) {
    if (IsCurrent(type, ad)) {
        // Remembered so that DropAd knows the revenue is in and need not wait for it.
        slot(type).shownPaid = true;
    } else {
        auto kept = std::find_if(retired_.begin(), retired_.end(),
                                 [ad](const KeptAd& k) { return k.ad.get() == ad; });
        // An ad already let go sends nothing more; a stray report is not counted twice.
        if (kept == retired_.end()) return;
        if (kept->paid) return;
        kept->paid = true;
    }
    // OnPaid reads the ad's response info, so it comes before the release, which may destroy that
    // very ad.
    OnPaid(type, value, ad);
    ReleaseKeptAds(false);
}

// ---- availability and showing ----------------------------------------------

bool AdMobAdapter::IsInterstitialAvailable() {
    return interstitial_.ad && interstitial_.ad->CanShowAd();
}
bool AdMobAdapter::IsRewardVideoAvailable() {
    return rewarded_.ad && rewarded_.ad->CanShowAd();
}
bool AdMobAdapter::IsAppOpenAvailable() {
    // CanShowAd as well: an ad already on screen is not available twice.
    return appOpen_.ad && engine::Time::unscaledTimeAsDouble() < appOpenExpireTime &&
           appOpen_.ad->CanShowAd();
}

void AdMobAdapter::ShowInterstitial(Closed closed) {
    // Without a showable ad the callback is discarded and never run, so a caller that depends on
    // it has to check availability first.
    if (!IsInterstitialAvailable()) return;
    OnInterstitialClosed = std::move(closed);
    // Set before Show, so that from then on DropAd keeps the ad for late notices instead of
    // destroying it.
    interstitial_.shown = true;
    interstitial_.ad->Show();
}

void AdMobAdapter::ShowInterstitial(ClosedWithAdvertiser closed) {
    if (!IsInterstitialAvailable()) return;
    OnInterstitialClosedWithAdvertiser = std::move(closed);
    interstitial_.shown = true;
    interstitial_.ad->Show();
}

void AdMobAdapter::ShowRewardVideo(Complete complete) {
    if (!IsRewardVideoAvailable()) return;
    // A claim carries only one of the two completion forms; Tick runs the one that is set.
    auto claim = std::make_shared<RewardClaim>();
    claim->complete = std::move(complete);
    ShowRewarded(std::move(claim));
}

void AdMobAdapter::ShowRewardVideo(CompleteWithAdvertiser complete) {
    if (!IsRewardVideoAvailable()) return;
    auto claim = std::make_shared<RewardClaim>();
    claim->completeWithAdvertiser = std::move(complete);
    ShowRewarded(std::move(claim));
}

// The reward is bound to its show: a reward that comes late, even after the
// next video started, grants the screen that asked for that video.
void AdMobAdapter::ShowRewarded(std::shared_ptr<RewardClaim> claim) {
    rewarded_.claim = claim;
    rewarded_.shown = true;
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    rewarded_.ad->Show(hop_.Wrap([weak, claim](const Reward&) {
        if (auto self = weak.lock()) self->OnRewardEarned(claim);
    }));
}

void AdMobAdapter::OnRewardEarned(const std::shared_ptr<RewardClaim>& claim) {
    // Only queues the claim; Tick grants it. Two notices before the same Tick both pass this test,
    // and Tick's own look at `granted` rejects the second.
    if (!claim->open || claim->granted) return;
    earnedClaims_.push_back(claim);
}

void AdMobAdapter::ShowAppOpenAd() {
    if (!IsAppOpenAvailable()) return;
    appOpen_.shown = true;
    appOpen_.ad->Show();
}

void AdMobAdapter::RunClosed() {
    // Each callback is taken out before it runs, so it runs once, and an interstitial it starts
    // can set a new callback without having it wiped afterwards.
    if (Closed closed = std::exchange(OnInterstitialClosed, nullptr)) closed();
    if (ClosedWithAdvertiser closed = std::exchange(OnInterstitialClosedWithAdvertiser, nullptr))
        closed(name());
}

// ---- the frame step --------------------------------------------------------

void AdMobAdapter::Tick() {
    ReleaseKeptAds(false);
    for (Slot* s : {&interstitial_, &rewarded_, &appOpen_, &native_}) {
        if (!s->failedToLoad) continue;
        // Cleared before the timer starts, so one ScheduleReload gives one timer and the next Tick
        // does not add another.
        s->failedToLoad = false;
        const SupportedAdTypes type = s->type;
        std::weak_ptr<AdMobAdapter> weak = weak_from_this();
        engine::Engine::Get().scheduler().After(
            s->reloadTime,
            [weak, type] {
                auto self = weak.lock();
                if (!self) return;
                if (type == SupportedAdTypes::Native) {
                    self->LoadNativeAd();
                } else {
                    self->Load(type);
                }
            },
            &manager_);
    }
    if (isRewardCloseCallback) {
        isRewardCloseCallback = false;
        DebugLog("Admob OnAdClosed");
        // The closed video moves to retired_ here together with its claim, so a reward already
        // queued for it is still granted further down in this same Tick.
        Load(SupportedAdTypes::Rewarded);
        manager_.HandleRewardedClosedEvent(advertiser());
    }
    if (isRewardShowCallback) {
        isRewardShowCallback = false;
        DebugLog("Admob OnAdOpening");
        manager_.HandleRewardedShowEvent(advertiser());
    }
    // The queue is swapped out first: a claim queued while the callbacks run waits for the next
    // Tick and does not disturb this loop.
    for (std::shared_ptr<RewardClaim> claim : std::exchange(earnedClaims_, {})) {
        if (!claim->open || claim->granted) continue;
        // Set before the callbacks, so nothing they trigger can grant the same claim again.
        claim->granted = true;
        // Marks the reward as in, so the ReleaseKeptAds call after the loop can drop the ad if its
        // revenue is in too.
        for (KeptAd& kept : retired_) {
            if (kept.claim == claim) kept.rewardSettled = true;
        }
        engine::Debug::Log("==> On Reward Ad Complete => ");
        if (Complete complete = std::exchange(claim->complete, nullptr)) complete(true);
        if (CompleteWithAdvertiser complete =
                std::exchange(claim->completeWithAdvertiser, nullptr)) {
            complete(true, name());
        }
        manager_.HandleUserEarnRewardedEvent(advertiser());
    }
    ReleaseKeptAds(false);
    if (isInterShowCallback) {
        isInterShowCallback = false;
        manager_.HandleInterstitialShowEvent(advertiser());
    }
    if (isInterCloseCallback) {
        isInterCloseCallback = false;
        DebugLog("Admob Reload Interstitial");
        // The next ad is requested before the closed callback runs, so whatever game code does
        // there does not delay the load.
        Load(SupportedAdTypes::Interstitial);
        RunClosed();
        manager_.HandleInterstitialClosedEvent(advertiser());
    }
    if (isBannerLoadedCallback) {
        isBannerLoadedCallback = false;
        OnBannerLoaded();
    }
    if (isBannerShowCallback) {
        isBannerShowCallback = false;
        manager_.HandleBannerShowEvent(advertiser());
    }
}

// Recovers a full-screen slot whose shown ad never reported its close. Without a shown ad in the
// slot it does nothing, so an ad that is loaded and waiting is not thrown away.
void AdMobAdapter::DiscardShownAd(SupportedAdTypes type) {
    if (type != SupportedAdTypes::Interstitial && type != SupportedAdTypes::Rewarded &&
        type != SupportedAdTypes::AppOpen)
        return;
    Slot& s = slot(type);
    if (!s.ad || !s.shown) return;
    engine::Debug::LogWarning(std::string("Admob ") + label(type) +
                              " never closed; loading a new one");
    if (type == SupportedAdTypes::Interstitial) {
        // Dropped without being run, and the raised flags with them, so Tick reports nothing more
        // of the abandoned show. A rewarded claim is not closed: it goes with the kept ad and can
        // still be granted during the grace.
        OnInterstitialClosed = nullptr;
        OnInterstitialClosedWithAdvertiser = nullptr;
        isInterShowCallback = isInterCloseCallback = false;
    } else if (type == SupportedAdTypes::Rewarded) {
        isRewardShowCallback = isRewardCloseCallback = false;
    }
    Load(type);
}

void AdMobAdapter::OnApplicationFocus(bool focused) {
    if (!focused || !initialized) return;
    // Restarts a format only when it has an id, no ad ready, and a retry count at the maximum:
    // with maxRetryCount 3, a count of 2 is left alone and 3 loads again. Native ads are not
    // covered.
    auto reload = [this](SupportedAdTypes type, bool available) {
        const Slot& s = slot(type);
        if (!s.waterfall.firstId().empty() && !available && s.waterfall.retry() == maxRetryCount)
            Load(type);
    };
    reload(SupportedAdTypes::Interstitial, IsInterstitialAvailable());
    reload(SupportedAdTypes::Rewarded, IsRewardVideoAvailable());
    reload(SupportedAdTypes::AppOpen, IsAppOpenAvailable());
}

// ---- revenue ---------------------------------------------------------------

void AdMobAdapter::OnPaid(SupportedAdTypes type, const AdValue& value, const FullScreenAd* ad) {
    const char* kind = type == SupportedAdTypes::Banner         ? "Banner"
                       : type == SupportedAdTypes::Interstitial ? "Interstitial"
                       : type == SupportedAdTypes::Rewarded     ? "Rewarded"
                                                                : "App open ad";
    engine::Debug::Log(std::string(kind) + " received a paid event. (currency: " +
                       value.currencyCode + ", value: " + std::to_string(value.valueMicros));
    if (type == SupportedAdTypes::AppOpen) {
        if (!ad) {
            engine::Debug::LogError("App Open Ad Is Null");
        } else if (ad->responseInfo().responseId.empty() &&
                   ad->responseInfo().loadedAdSourceName.empty()) {
            engine::Debug::LogError("App Open Ad Get Response Info Is Null");
        }
    }
    AdPaidData data;
    data.DefaultValue = static_cast<double>(value.valueMicros);
    data.MicroValue = static_cast<double>(value.valueMicros);
    // Converts micros to whole currency units: 2500000 gives 2.5. The division is done in float,
    // so Value carries about seven significant digits, while MicroValue keeps the reported count.
    data.Value = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    data.CurrencyCode = value.currencyCode;
    data.Precision = PrecisionName(value.precision);
    if (type == SupportedAdTypes::Banner) {
        // The paid event can come before the frame step has handled the load
        // that notes the ad source: take the source of the ad paid for.
        if (banner_ && !banner_->responseInfo().loadedAdSourceName.empty()) {
            adSourceNameBanner = banner_->responseInfo().loadedAdSourceName;
        }
        data.Mediation = adSourceNameBanner;
        data.AdUnit = bannerId;
        bannerPaidData_ = data;
    } else {
        Slot& s = slot(type);
        // The ad paid for may be one already closed while the next one loads.
        data.Mediation = ad && !ad->responseInfo().loadedAdSourceName.empty()
                             ? ad->responseInfo().loadedAdSourceName
                             : s.adSourceName;
        data.AdUnit = s.waterfall.firstId();
        s.paid = data;
    }
    manager_.HandlePaidEvent(advertiser(), type, data);
}

// ---- banner ----------------------------------------------------------------

void AdMobAdapter::ShowBanner(BannerPosition newPosition, BannerType newType,
                              DisplayResult result) {
    // Replaces an earlier callback that has not run yet; that one gets no result.
    displayResult_ = std::move(result);
    bannerLoaded = false;
    bannerUsed = true;
    // A view is reused only for the same position and type with no forced reload pending, and is
    // then reported as shown at once. A new view reports later, from OnBannerLoaded,
    // OnBannerFailed or HideBanner.
    if (!banner_ || newPosition != position || newType != bannerType || forceReload) {
        LoadBannerView(newPosition, newType);
        return;
    }
    DebugLog("Admob Show banner");
    bannerLoaded = true;
    banner_->Show();
    RunDisplayResult(true);
}

void AdMobAdapter::LoadBannerView(BannerPosition newPosition, BannerType newType) {
    DebugLog("Admob  Start Loading Banner");
    DestroyBannerView();
    forceReload = false;  // this is the fresh load it asked for
    // Both are set before the request is built: BuildBannerRequest reads `position` for the
    // collapsible edge, and RunDisplayResult passes both to the caller.
    position = newPosition;
    bannerType = newType;
    AdSize size = newType == BannerType::Adaptive
                      ? AdSize::Adaptive(static_cast<int>(engine::Device::screenWidthPoints()))
                  : newType == BannerType::SmartBanner ? AdSize::SmartBanner()
                                                       : AdSize::Banner();
    banner_ = sdk().CreateBannerView(
        bannerId, size, newPosition == BannerPosition::TOP ? AdPosition::Top : AdPosition::Bottom);
    if (!banner_) {
        RunDisplayResult(false);
        return;
    }
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    BannerCallbacks c;
    c.onAdLoaded = hop_.Wrap([weak] {
        if (auto self = weak.lock()) self->isBannerLoadedCallback = true;
    });
    c.onAdImpression = hop_.Wrap([weak] {
        if (auto self = weak.lock()) self->isBannerShowCallback = true;
    });
    c.onAdFailedToLoad = hop_.Wrap([weak](const AdError& error) {
        if (auto self = weak.lock()) self->OnBannerFailed(error);
    });
    c.onPaidEvent = hop_.Wrap([weak](const AdValue& value) {
        if (auto self = weak.lock()) self->OnPaid(SupportedAdTypes::Banner, value);
    });
    // The callbacks go in before LoadAd, so that a quick answer is not missed.
    banner_->SetCallbacks(std::move(c));
    banner_->LoadAd(BuildBannerRequest());
}

AdRequest AdMobAdapter::BuildBannerRequest() {
    AdRequest request = BuildRequest();
    // Needs both the stored flag at 1 and callShowCollapBanner, which ForceReloadBanner raises and
    // each banner request lowers again.
    if (engine::PlayerPrefs::GetInt(COLLAPSIBLE_KEY, 0) == 1 && callShowCollapBanner) {
        request.extras["collapsible"] = position == BannerPosition::BOTTOM ? "bottom" : "top";
        // ForceReloadBanner clears the id, so the collapsible request that follows it gets a new
        // one.
        if (UUID.empty()) UUID = NewGuid();
        request.extras["collapsible_request_id"] = UUID;
    }
    // Only the first request after ForceReloadBanner may be collapsible.
    callShowCollapBanner = false;
    return request;
}

void AdMobAdapter::OnBannerLoaded() {
    DebugLog("Admob Banner Loaded");
    bannerLoaded = true;
    RunDisplayResult(true);
    engine::Debug::Log("Admob Banner Loaded 2");
    // RunDisplayResult has just run the caller's code, which may have asked for a different
    // banner, so the view is tested again before use.
    if (banner_) {
        adSourceNameBanner = banner_->responseInfo().loadedAdSourceName;
    } else {
        adSourceNameBanner = "unknow_admob";
        engine::Debug::Log("error adSourceNameBanner: banner null");
    }
    manager_.HandleBannerLoadedEvent(advertiser());
}

void AdMobAdapter::OnBannerFailed(const AdError& error) {
    engine::Debug::Log("Admob Banner -> Load error string: " + error.ToString());
    engine::Debug::Log("Admob Banner -> Response info: " + error.responseInfo.ToString());
    // With the view gone, the next ShowBanner has to create and load a new one; no retry is
    // scheduled here.
    DestroyBannerView();
    bannerLoaded = false;
    RunDisplayResult(false);
    bannerErrorLoadFailed = ToFailedData(error);
    manager_.HandleBannerLoadFailedEvent(advertiser(), bannerErrorLoadFailed);
}

void AdMobAdapter::HideBanner() {
    DebugLog("Admob Hide banner");
    if (!banner_) return;
    // A loaded view is only hidden, so the next ShowBanner can bring it back without a request.
    // One still loading is given up instead: its caller gets false, and the next ShowBanner starts
    // afresh.
    if (bannerLoaded) {
        banner_->Hide();
        forceReload = false;
        return;
    }
    RunDisplayResult(false);
    DestroyBannerView();
    forceReload = true;
}

// Loads nothing by itself. The next ShowBanner sees forceReload, makes a new view, and the request
// for it may be collapsible.
void AdMobAdapter::ForceReloadBanner() {
    callShowCollapBanner = true;
    UUID.clear();
    forceReload = true;
}

void AdMobAdapter::RunDisplayResult(bool shown) {
    // Taken out before the call, so each ShowBanner gets at most one result, and a callback that
    // calls ShowBanner again keeps the new one it sets.
    if (DisplayResult result = std::exchange(displayResult_, nullptr))
        result(shown, position, bannerType);
}

void AdMobAdapter::DestroyBannerView() {
    if (banner_) banner_->Destroy();
    banner_.reset();
    // Cancels notices of the old view that Tick has not handled yet; otherwise they would be
    // reported for its successor.
    isBannerLoadedCallback = false;
    isBannerShowCallback = false;
}

// ---- native ----------------------------------------------------------------

void AdMobAdapter::LoadNativeAd() {
    // One request at a time, and none while a loaded ad still waits for GetNativeAdData; a reload
    // timer that fires in either state does nothing.
    if (isNativeAdLoading || nativeAdReady) return;
    DebugLog(std::string("==> Request Native Ads, current loading is ") +
             (isNativeAdLoading ? "True" : "False") + ", ad is ready " +
             (nativeAdReady ? "True" : "False"));
    nativeAdReady = false;
    isNativeAdLoading = true;
    std::weak_ptr<AdMobAdapter> weak = weak_from_this();
    NativeAdCallbacks c;
    c.onAdLoaded = hop_.Wrap([weak](std::shared_ptr<NativeAd> ad) {
        if (auto self = weak.lock()) self->OnNativeLoaded(std::move(ad));
    });
    c.onAdFailedToLoad = hop_.Wrap([weak](const AdError& error) {
        auto self = weak.lock();
        if (!self) return;
        self->DebugLog("==>  Handle On Native Ads Load Failed " + error.message);
        self->OnLoadFailed(SupportedAdTypes::Native, error);
    });
    c.onAdOpened = hop_.Wrap([weak] {
        if (auto self = weak.lock()) self->DebugLog("==> Native Ad Opening");
    });
    c.onAdClosed = hop_.Wrap([weak] {
        if (auto self = weak.lock()) self->DebugLog("==> Native Ad Closed");
    });
    sdk().LoadNativeAd(native_.waterfall.currentId(), BuildRequest(), std::move(c));
}

void AdMobAdapter::OnNativeLoaded(std::shared_ptr<NativeAd> ad) {
    DebugLog("==>  Handle On Native Ads Loaded");
    native_.waterfall.OnLoaded(manager_.disableResetWaterfallWhenLoadSuccess);
    // The previous ad is destroyed only now that its replacement is here, so until then
    // NativeAdRegisterView still has an ad to work on.
    if (nativeAd_ && nativeAd_ != ad) nativeAd_->Destroy();
    nativeAd_ = std::move(ad);
    nativeAdReady = static_cast<bool>(nativeAd_);
    isNativeAdLoading = false;
    manager_.HandleNativeAdLoadedEvent(advertiser());
}

std::optional<NativeAdData> AdMobAdapter::GetNativeAdData() {
    if (!nativeAdReady || !nativeAd_) return std::nullopt;
    // Each loaded ad is handed out once. Clearing this also lets the reload scheduled next get
    // past the test at the start of LoadNativeAd.
    nativeAdReady = false;
    // Scheduled before the content is taken, so an ad that turns out to have none is replaced as
    // well.
    ScheduleReload(SupportedAdTypes::Native, manager_.intervalReloadNativeAd);
    std::optional<NativeAdContent> content = nativeAd_->TakeContent();
    if (!content) return std::nullopt;
    NativeAdData data;
    data.iconTexture = content->iconPath;
    data.adChoicesTexture = content->adChoicesPath;
    data.headline = content->headline;
    data.body = content->body;
    data.advertiser = content->advertiser;
    data.callToAction = content->callToAction;
    data.imageTextures = content->imagePaths;
    data.store = content->store;
    data.price = content->price;
    data.starRating = content->starRating;
    manager_.HandleNativeAdShowEvent(advertiser());
    return data;
}

void AdMobAdapter::NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object) {
    if (!nativeAd_) return;
    // Image is used for any type the switch does not list.
    NativeAdComponent component = NativeAdComponent::Image;
    switch (type) {
        case NativeAdComponentType::Image:
            component = NativeAdComponent::Image;
            break;
        case NativeAdComponentType::Icon:
            component = NativeAdComponent::Icon;
            break;
        case NativeAdComponentType::AdChoices:
            component = NativeAdComponent::AdChoices;
            break;
        case NativeAdComponentType::HeadlineText:
            component = NativeAdComponent::HeadlineText;
            break;
        case NativeAdComponentType::BodyText:
            component = NativeAdComponent::BodyText;
            break;
        case NativeAdComponentType::AdvertiserText:
            component = NativeAdComponent::AdvertiserText;
            break;
        case NativeAdComponentType::CTA:
            component = NativeAdComponent::CallToAction;
            break;
        case NativeAdComponentType::Store:
            component = NativeAdComponent::Store;
            break;
        case NativeAdComponentType::Price:
            component = NativeAdComponent::Price;
            break;
    }
    // A null object registers the component under an empty name.
    nativeAd_->RegisterView(component, object ? object->name() : std::string{});
}
