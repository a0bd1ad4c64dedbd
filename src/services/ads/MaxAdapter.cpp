/*
 * Loads, shows and reports AppLovin MAX ads for the ad manager. InitializeAds fixes the ad-unit
 * ids and starts the SDK, whose ready callback registers the listeners and makes the first
 * full-screen loads. From then on SDK events, brought to the main thread by hop_, move a type's
 * waterfall, notify manager_ and request the next ad, so a full-screen type refills itself after a
 * close or a failed show. Screen callbacks wait in members and are taken out before they run.
 * Listeners and timers hold weak pointers, so the adapter has to be owned by a shared_ptr.
 */
#include "services/ads/MaxAdapter.h"

#include <cstdio>

#include "applovin/AppLovin.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "services/AdKey.h"
#include "services/NorvRemoteConfig.h"
#include "services/ads/AdLoadFailedData.h"
#include "services/ads/AdPaidData.h"
#include "services/ads/Advertisements.h"

using namespace engine::applovin;

namespace {

AdLoadFailedData ToFailedData(const MaxErrorInfo& error) {
    AdLoadFailedData data;
    data.ErrorCode = MaxErrorCodeName(error.code);
    data.ErrorMessage = error.message;
    // The domain field carries the mediated network's own message here, not a domain name.
    data.ErrorDomain = error.mediatedNetworkErrorMessage;
    data.ErrorResponse = error.adLoadFailureInfo;
    return data;
}

}  // namespace

MaxSdk& MaxAdapter::sdk() const {
    return AppLovin::Sdk();
}

void MaxAdapter::DebugLog(const std::string& text) const {
    if (debug) engine::Debug::Log(text);
}

// Whatever is neither interstitial nor rewarded gets the app-open waterfall, so a banner must not
// be passed in; it has a single id and no waterfall.
AdWaterfall& MaxAdapter::mutableWaterfall(SupportedAdTypes type) {
    return type == SupportedAdTypes::Interstitial ? interstitialIds_
           : type == SupportedAdTypes::Rewarded   ? rewardedVideoIds_
                                                  : appOpenIds_;
}

const AdWaterfall& MaxAdapter::waterfall(SupportedAdTypes type) const {
    // Shares the choice of waterfall with the mutable version; the result goes out as const, so
    // callers cannot change it through this path.
    return const_cast<MaxAdapter*>(this)->mutableWaterfall(type);
}

// Has to map types just as mutableWaterfall does, because Load takes the id from one and the
// format from the other.
MaxAdFormat MaxAdapter::FormatOf(SupportedAdTypes type) {
    return type == SupportedAdTypes::Interstitial ? MaxAdFormat::Interstitial
           : type == SupportedAdTypes::Rewarded   ? MaxAdFormat::Rewarded
                                                  : MaxAdFormat::AppOpen;
}

void MaxAdapter::InitializeAds(UserConsent userConsent, UserConsent ccpa,
                               const std::vector<PlatformSettings>& platformSettings) {
    // These values are taken over before the initialized check, so a repeated call refreshes the
    // consent, debug and retry settings without starting the SDK again. Consent kept here reaches
    // the SDK through UpdateConsent.
    consent = userConsent;
    ccpaConsent = ccpa;
    debug = manager_.debug;
    maxRetryCount = manager_.maxRetryLoadAd;
    waitAdditionRetryLoadAd = manager_.waitAdditionRetryLoadAd;
    if (initialized) return;
    if (debug) sdk().SetVerboseLogging(true);

    const PlatformSettings* android = PlatformSettings::FindAndroid(platformSettings);
    // Without an Android entry an empty one stands in, and ids can then still come from the
    // overlays below.
    const PlatformSettings entry = android ? *android : PlatformSettings{};
    std::weak_ptr<MaxAdapter> weak = weak_from_this();
    // Registered before InitializeSdk is called, so the ready notice cannot come before there is a
    // listener for it.
    sdk().OnSdkInitialized().Add(hop_.Wrap([weak](const MaxSdkConfiguration&) {
        if (auto self = weak.lock()) self->ApplovinInitialized();
    }));

    // The authored ids, then the remote key's, then the game's own override.
    AdKey ids = AdKey::FromPlatform(entry);
    if (const NorvRemoteConfig* remote = manager_.remoteConfig(); remote && remote->ApplovinKey)
        ids.Overlay(*remote->ApplovinKey);
    if (manager_.customAppLovinAdsUnit) ids.Overlay(*manager_.customAppLovinAdsUnit);
    bannerId = ids.banner_id;
    interstitialIds_.Build(ids.interstitial_id, ids.interstitial_id2, ids.interstitial_id3);
    rewardedVideoIds_.Build(ids.rewarded_id, ids.rewarded_id2, ids.rewarded_id3);
    appOpenIds_.Build(ids.app_open_id, ids.app_open_id2, ids.app_open_id3);

    // The SDK key is the entry's app id: a setting, never built in.
    sdkKey_ = entry.appId.id;
    // The key has to be in place before the SDK is started on the next line.
    sdk().SetSdkKey(sdkKey_);
    sdk().InitializeSdk();
    DebugLog(name() + " Start Initialization");
    initialized = true;
}

// Consent goes to the SDK first, so that the first ad requests are already made under it. A
// full-screen type whose first id is empty is left out altogether: it gets no listeners and no
// load, and its availability query answers false. The banner is only listened to here; its view is
// made at the first ShowBanner.
void MaxAdapter::ApplovinInitialized() {
    DebugLog(name() + " Init Complete");
    UpdateConsent(consent, ccpaConsent);
    if (!bannerId.empty()) ListenBanner();
    if (!interstitialIds_.firstId().empty()) {
        ListenFullScreen(SupportedAdTypes::Interstitial);
        LoadInterstitial();
    }
    if (!rewardedVideoIds_.firstId().empty()) {
        ListenFullScreen(SupportedAdTypes::Rewarded);
        LoadRewardedVideo();
    }
    if (!appOpenIds_.firstId().empty()) {
        ListenFullScreen(SupportedAdTypes::AppOpen);
        LoadAppOpenAd();
    }
}

void MaxAdapter::UpdateConsent(UserConsent userConsent, UserConsent ccpa) {
    // Kept as well: the SDK's start applies the kept values, and a change made
    // while it starts must not be undone by the older ones.
    consent = userConsent;
    ccpaConsent = ccpa;
    // Unset counts as consent given, the same as Accept; any other value withholds it. The sale
    // opt-out leans the same way: only an explicit Deny sets do-not-sell.
    sdk().SetHasUserConsent(userConsent == UserConsent::Unset ||
                            userConsent == UserConsent::Accept);
    sdk().SetDoNotSell(ccpa == UserConsent::Deny);
}

// ---- loading ---------------------------------------------------------------

void MaxAdapter::Load(SupportedAdTypes type) {
    if (type == SupportedAdTypes::Interstitial) DebugLog(name() + " Load Interstitial");
    if (type == SupportedAdTypes::Rewarded) DebugLog(name() + " Load Rewarded Video");
    // The waterfall holds the unit to ask for, so a first load, a step to the next unit and a
    // retry can all come through here with only the type.
    const std::string& id = mutableWaterfall(type).currentId();
    // An empty unit id ends the chain quietly: no request is made, so no load event follows.
    if (id.empty()) return;
    sdk().LoadAd(FormatOf(type), id);
}

void MaxAdapter::OnLoaded(SupportedAdTypes type) {
    // The waterfall is updated before the manager is told, so an availability query made from the
    // manager's handler is answered from the new state.
    mutableWaterfall(type).OnLoaded(manager_.disableResetWaterfallWhenLoadSuccess);
    switch (type) {
        case SupportedAdTypes::Interstitial:
            DebugLog(name() + " interstitial ad was loaded");
            manager_.HandleInterstitialLoadedEvent(advertiser());
            break;
        case SupportedAdTypes::Rewarded:
            DebugLog(name() + " rewarded video was successfully loaded");
            manager_.HandleRewardedLoadedEvent(advertiser());
            break;
        // ListenFullScreen is registered for three types only, so what is left here is app open.
        default:
            DebugLog(name() + " app open was successfully loaded");
            manager_.HandleAppOpenLoadedEvent(advertiser());
            break;
    }
}

// Reports the failure to the manager, then lets the waterfall decide what follows: ask for the
// next unit at once, ask again after a delay, or, on any other answer, stop. After a stop,
// OnApplicationFocus can set the type going again.
void MaxAdapter::OnLoadFailed(SupportedAdTypes type, const MaxErrorInfo& error) {
    AdWaterfall& w = mutableWaterfall(type);
    const std::string code = MaxErrorCodeName(error.code);
    const char* kind = type == SupportedAdTypes::Interstitial ? "Interstitial"
                       : type == SupportedAdTypes::Rewarded   ? "Rewarded Video"
                                                              : "App Open";
    if (type == SupportedAdTypes::Interstitial)
        DebugLog(name() + " interstitial ad failed to load: " + code);
    if (type == SupportedAdTypes::Rewarded)
        DebugLog(name() + " rewarded video failed to load " + code + " " + error.message);
    if (type == SupportedAdTypes::AppOpen)
        DebugLog(name() + " App Open failed to load " + code + " " + error.message);
    char line[160];
    // Printed before OnFailed moves the waterfall, so the index and retry number are those of the
    // attempt that just failed. A line longer than the buffer is cut, not overrun.
    std::snprintf(line, sizeof line, "MAX %s Load Failed, Index Unit [%d], Retry Number [%d]", kind,
                  w.index(), w.retry());
    DebugLog(line);

    const AdLoadFailedData data = ToFailedData(error);
    switch (type) {
        case SupportedAdTypes::Interstitial:
            manager_.HandleInterstitialLoadFailedEvent(advertiser(), data);
            break;
        case SupportedAdTypes::Rewarded:
            manager_.HandleRewardedLoadFailedEvent(advertiser(), data);
            break;
        default:
            manager_.HandleAppOpenLoadFailedEvent(advertiser(), data);
            break;
    }

    const AdWaterfall::Next next = w.OnFailed(maxRetryCount, waitAdditionRetryLoadAd);
    if (next.kind == AdWaterfall::Next::Kind::NextUnit) {
        const char* prefix = type == SupportedAdTypes::Interstitial
                                 ? "MAX Try load Interstitial with unit id order lowder "
                             : type == SupportedAdTypes::Rewarded
                                 ? "MAX Try load Reward Video with unit id order lowder "
                                 : "Try load App Open with unit id order lowder ";
        // OnFailed has already moved the waterfall, so this index is that of the unit about to be
        // loaded.
        DebugLog(prefix + std::to_string(w.index()));
        Load(type);
    } else if (next.kind == AdWaterfall::Next::Kind::Retry) {
        const char* prefix = type == SupportedAdTypes::Interstitial ? "MAX RETRY Interstitial "
                             : type == SupportedAdTypes::Rewarded   ? "MAX RETRY Reward Video "
                                                                    : "MAX RETRY App Open ";
        DebugLog(prefix + std::to_string(w.retry()));
        // A retry that falls due after the adapter is destroyed finds the pointer expired and does
        // nothing.
        std::weak_ptr<MaxAdapter> weak = weak_from_this();
        engine::Engine::Get().scheduler().After(
            next.delaySeconds,
            [weak, type] {
                if (auto self = weak.lock()) self->Load(type);
            },
            &manager_);
    }
}

// Gives a type another chance when the player comes back to the game. It is loaded only if it has
// no ready ad and its retry count stands at the limit; with a limit of 3, a type at retry 1 is
// left to its own retry chain and one at 3 is loaded.
void MaxAdapter::OnApplicationFocus(bool focused) {
    if (!focused || !initialized) return;
    auto reload = [this](SupportedAdTypes type, bool ready) {
        if (!ready && mutableWaterfall(type).retry() == maxRetryCount) Load(type);
    };
    reload(SupportedAdTypes::Interstitial, IsInterstitialAvailable());
    reload(SupportedAdTypes::Rewarded, IsRewardVideoAvailable());
    reload(SupportedAdTypes::AppOpen, IsAppOpenAvailable());
}

// ---- notifications ---------------------------------------------------------

void MaxAdapter::ListenFullScreen(SupportedAdTypes type) {
    // Each handler below holds a copy of this weak pointer, so the SDK's event lists neither keep
    // the adapter alive nor reach it once it is gone. The type is captured by value and selects
    // the branch in the shared handlers.
    std::weak_ptr<MaxAdapter> weak = weak_from_this();
    FullScreenAdEvents& events = sdk().fullScreenEvents(FormatOf(type));
    events.OnAdLoaded.Add(hop_.Wrap([weak, type](const std::string&, const MaxAdInfo&) {
        if (auto self = weak.lock()) self->OnLoaded(type);
    }));
    events.OnAdLoadFailed.Add(
        hop_.Wrap([weak, type](const std::string&, const MaxErrorInfo& error) {
            if (auto self = weak.lock()) self->OnLoadFailed(type, error);
        }));
    events.OnAdRevenuePaid.Add(hop_.Wrap([weak, type](const std::string&, const MaxAdInfo& info) {
        if (auto self = weak.lock()) self->OnPaid(type, info);
    }));
    events.OnAdDisplayed.Add(hop_.Wrap([weak, type](const std::string&, const MaxAdInfo&) {
        auto self = weak.lock();
        if (!self) return;
        SupportedAdvertisers me = self->advertiser();
        if (type == SupportedAdTypes::Interstitial) {
            self->DebugLog(" interstitial ad was Show");
            self->manager_.HandleInterstitialShowEvent(me);
        } else if (type == SupportedAdTypes::Rewarded) {
            self->DebugLog(" rewarded video displayed");
            self->manager_.HandleRewardedShowEvent(me);
        } else {
            self->manager_.HandleAppOpenShowEvent(me);
        }
    }));
    events.OnAdDisplayFailed.Add(
        hop_.Wrap([weak, type](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
            auto self = weak.lock();
            if (!self) return;
            SupportedAdvertisers me = self->advertiser();
            const std::string code = MaxErrorCodeName(error.code);
            if (type == SupportedAdTypes::Interstitial) {
                self->DebugLog(self->name() + " interstitial ad failed to display: " + code);
                self->LoadInterstitial();
                self->manager_.HandleInterstitialShowFailedEvent(me);
                // A failed show counts as ended for the screen, so its callback runs here; without
                // this the screen would go on waiting for a close.
                self->RunClosed();
            } else if (type == SupportedAdTypes::Rewarded) {
                self->DebugLog(self->name() + " rewarded video failed to display " + code + " " +
                               error.message);
                self->LoadRewardedVideo();
                self->manager_.HandleRewardShowFailedEvent(me);
            } else {
                self->LoadAppOpenAd();
                self->manager_.HandleAppOpenShowFailedEvent(me);
            }
        }));
    events.OnAdHidden.Add(hop_.Wrap([weak, type](const std::string&, const MaxAdInfo&) {
        auto self = weak.lock();
        if (!self) return;
        SupportedAdvertisers me = self->advertiser();
        if (type == SupportedAdTypes::Interstitial) {
            self->DebugLog(" interstitial ad was closed");
            // The manager handles the close before the screen's callback runs, so code in that
            // callback meets a manager that already knows the ad is over.
            self->manager_.HandleInterstitialClosedEvent(me);
            self->RunClosed();
            self->LoadInterstitial();
        } else if (type == SupportedAdTypes::Rewarded) {
            self->DebugLog(" rewarded video was closed");
            // The reward event may come before the close or after it. If it is already here, the
            // screen gets its answer now; if not, the answer is held back for the grace period
            // instead of being given as false too early.
            if (self->rewardedVideoCompleted) {
                self->RunComplete();
            } else {
                self->AwaitLateReward();
            }
            // Loading goes on while a late reward is awaited, so the next video can be ready
            // before the last one is settled; ShowRewardVideo deals with that case.
            self->LoadRewardedVideo();
            self->manager_.HandleRewardedClosedEvent(me);
        } else {
            self->LoadAppOpenAd();
            self->manager_.HandleAppOpenClosedEvent(me);
        }
    }));
    if (type == SupportedAdTypes::Rewarded) {
        events.OnAdClicked.Add(hop_.Wrap([weak](const std::string&, const MaxAdInfo&) {
            if (auto self = weak.lock()) self->DebugLog(" rewarded video clicked");
        }));
        events.OnAdReceivedReward.Add(
            hop_.Wrap([weak](const std::string&, const MaxReward&, const MaxAdInfo&) {
                auto self = weak.lock();
                if (!self) return;
                self->DebugLog(" rewarded video was completed");
                self->OnRewardReceived();
            }));
    }
}

void MaxAdapter::ListenBanner() {
    std::weak_ptr<MaxAdapter> weak = weak_from_this();
    AdViewEvents& events = sdk().bannerEvents();
    events.OnAdLoaded.Add(hop_.Wrap([weak](const std::string&, const MaxAdInfo&) {
        // A loaded banner is treated as a shown one; no separate display event is listened to.
        if (auto self = weak.lock()) self->BannerShown();
    }));
    events.OnAdLoadFailed.Add(hop_.Wrap([weak](const std::string&, const MaxErrorInfo& error) {
        auto self = weak.lock();
        if (!self) return;
        self->DebugLog(self->name() + " banner ad failed to load " + MaxErrorCodeName(error.code) +
                       " " + error.message);
        // The member is emptied before the call, so the request is answered once, and a handler
        // that calls ShowBanner again can store a new result without having it wiped afterwards.
        if (DisplayResult result = std::exchange(self->displayResult_, nullptr)) {
            result(false, self->currentPosition, self->bannerType);
        }
        self->manager_.HandleBannerLoadFailedEvent(self->advertiser(), ToFailedData(error));
    }));
    events.OnAdClicked.Add(hop_.Wrap([weak](const std::string&, const MaxAdInfo&) {
        if (auto self = weak.lock()) self->DebugLog(" banner ad clicked");
    }));
    events.OnAdRevenuePaid.Add(hop_.Wrap([weak](const std::string&, const MaxAdInfo& info) {
        if (auto self = weak.lock()) self->OnPaid(SupportedAdTypes::Banner, info);
    }));
}

void MaxAdapter::OnPaid(SupportedAdTypes type, const MaxAdInfo& info) {
    AdPaidData data;
    data.DefaultValue = info.revenue;
    data.Value = info.revenue;
    // MAX reports revenue in US dollars, so a payment of 0.0025 becomes 2500 micros.
    data.MicroValue = info.revenue * 1000000.0;
    data.CurrencyCode = "USD";
    data.Precision = info.revenuePrecision;
    data.AdUnit = info.adUnitIdentifier;
    data.Mediation = info.networkName;
    // The type changes only what is logged, with nothing for app open; each payment goes on to the
    // manager below.
    if (type == SupportedAdTypes::Banner) {
        DebugLog(" banner ad revenue paid");
    } else if (type != SupportedAdTypes::AppOpen) {
        DebugLog(name() + " revenue " + std::to_string(info.revenue) + " countryCode " +
                 sdk().configuration().countryCode + " networkName " + info.networkName +
                 " adUnitIdentifier " + info.adUnitIdentifier + " placement " + info.placement);
    }
    manager_.HandlePaidEvent(advertiser(), type, data);
}

// ---- showing ---------------------------------------------------------------

bool MaxAdapter::IsInterstitialAvailable() {
    // The first id tells whether the type is set up at all. Readiness is asked of the current
    // unit, the same one the show calls use, so the answer and the show concern the same ad.
    return !interstitialIds_.firstId().empty() &&
           sdk().IsInterstitialReady(interstitialIds_.currentId());
}
bool MaxAdapter::IsRewardVideoAvailable() {
    return !rewardedVideoIds_.firstId().empty() &&
           sdk().IsRewardedAdReady(rewardedVideoIds_.currentId());
}
bool MaxAdapter::IsAppOpenAvailable() {
    return !appOpenIds_.firstId().empty() && sdk().IsAppOpenAdReady(appOpenIds_.currentId());
}

void MaxAdapter::ShowInterstitial(Closed closed) {
    // With no ad ready the callback is neither stored nor run, so callers have to ask
    // IsInterstitialAvailable first.
    if (!IsInterstitialAvailable()) return;
    // Stored before the SDK is called, because hop_ runs handlers at once on the main thread and
    // an event raised inside the show call must already find the callback.
    OnInterstitialClosed = std::move(closed);
    sdk().ShowInterstitial(interstitialIds_.currentId());
}

void MaxAdapter::ShowInterstitial(ClosedWithAdvertiser closed) {
    if (!IsInterstitialAvailable()) return;
    OnInterstitialClosedWithAdvertiser = std::move(closed);
    sdk().ShowInterstitial(interstitialIds_.currentId());
}

void MaxAdapter::ShowRewardVideo(Complete complete) {
    if (!IsRewardVideoAvailable()) return;
    // This has to come before the new callback is stored and the earned flag is cleared; otherwise
    // the old wait would be settled with the new video's callback.
    if (lateRewardWait_) RunComplete();  // the last video's reward did not come in time
    OnCompleteMethod = std::move(complete);
    rewardedVideoCompleted = false;
    sdk().ShowRewardedAd(rewardedVideoIds_.currentId());
}

void MaxAdapter::ShowRewardVideo(CompleteWithAdvertiser complete) {
    if (!IsRewardVideoAvailable()) return;
    // The pending callback may be of either form, so this overload settles an open wait in the
    // same way.
    if (lateRewardWait_) RunComplete();
    OnCompleteMethodWithAdvertiser = std::move(complete);
    rewardedVideoCompleted = false;
    sdk().ShowRewardedAd(rewardedVideoIds_.currentId());
}

void MaxAdapter::ShowAppOpenAd() {
    if (IsAppOpenAvailable()) sdk().ShowAppOpenAd(appOpenIds_.currentId());
}

// Runs whichever form of callback the last show stored. Each is emptied before it is called, so a
// second run for the same show finds nothing left.
void MaxAdapter::RunClosed() {
    if (Closed closed = std::exchange(OnInterstitialClosed, nullptr)) closed();
    if (ClosedWithAdvertiser closed = std::exchange(OnInterstitialClosedWithAdvertiser, nullptr))
        closed(name());
}

void MaxAdapter::RunComplete() {
    // Clearing the wait first makes the grace timer's number check fail, so the timer cannot
    // complete the same video again.
    lateRewardWait_ = 0;
    // Copied before the callbacks run, since one that starts another video resets the flag.
    const bool earned = rewardedVideoCompleted;
    if (Complete complete = std::exchange(OnCompleteMethod, nullptr)) complete(earned);
    if (CompleteWithAdvertiser complete = std::exchange(OnCompleteMethodWithAdvertiser, nullptr)) {
        complete(earned, name());
    }
}

void MaxAdapter::OnRewardReceived() {
    // Set before RunComplete can read it, so a late reward is answered with true. If the video is
    // still open, nothing more happens here and the close handler finds the flag set.
    rewardedVideoCompleted = true;
    manager_.HandleUserEarnRewardedEvent(advertiser());
    // A reward within the grace after the close grants it now.
    if (lateRewardWait_) RunComplete();
}

void MaxAdapter::AwaitLateReward() {
    // Each wait has its own number, and 0 stands for no wait. A timer acts only if its number is
    // still the current one: if wait 4 was settled by a reward and wait 5 is now open, the timer
    // of wait 4 finds 5 and does nothing.
    const int wait = nextLateRewardWait_++;
    lateRewardWait_ = wait;
    std::weak_ptr<MaxAdapter> weak = weak_from_this();
    // The 3 seconds of grace are counted in unscaled time, so a change of the game's time scale
    // does not stretch or shorten them.
    engine::Engine::Get().scheduler().After(
        LATE_NOTICE_GRACE_SECONDS,
        [weak, wait] {
            auto self = weak.lock();
            if (self && self->lateRewardWait_ == wait)
                self->RunComplete();  // false: no reward came
        },
        &manager_, engine::TimeBase::Unscaled);
}

void MaxAdapter::DiscardShownAd(SupportedAdTypes type) {
    engine::Debug::LogWarning(name() + " " + ToString(type) + " never closed; loading a new one");
    // The manager has run the screen's callbacks; a late close runs nothing.
    if (type == SupportedAdTypes::Interstitial) {
        OnInterstitialClosed = nullptr;
        OnInterstitialClosedWithAdvertiser = nullptr;
        LoadInterstitial();
    } else if (type == SupportedAdTypes::Rewarded) {
        OnCompleteMethod = nullptr;
        OnCompleteMethodWithAdvertiser = nullptr;
        // Disarms a grace timer that is still scheduled and keeps a late reward from calling
        // RunComplete.
        lateRewardWait_ = 0;
        LoadRewardedVideo();
    } else if (type == SupportedAdTypes::AppOpen) {
        // App open stores no screen callback, so a fresh load is all there is to do.
        LoadAppOpenAd();
    }
}

// ---- banner ----------------------------------------------------------------

void MaxAdapter::ShowBanner(BannerPosition position, BannerType type, DisplayResult result) {
    bannerType = type;
    bannerUsed = true;
    displayResult_ = std::move(result);
    // The view has to exist before the SDK is told to show it; on later calls this returns at once
    // and the existing view is shown again.
    LoadBanner(position, type);
    sdk().ShowBanner(bannerId);
    currentPosition = position;
}

void MaxAdapter::LoadBanner(BannerPosition position, BannerType type) {
    // The view is made once per run: the first ShowBanner's place and size stay.
    if (isCalledCreateBanner) return;
    isCalledCreateBanner = true;
    sdk().DestroyBanner(bannerId);
    // Any position other than TOP is placed at the bottom centre.
    sdk().CreateBanner(bannerId, position == BannerPosition::TOP ? AdViewPosition::TopCenter
                                                                 : AdViewPosition::BottomCenter);
    if (type == BannerType::Banner) {
        // The plain banner type turns adaptive sizing off and gets a fixed width, 480 on a tablet
        // and 320 elsewhere; other types keep the SDK's own sizing.
        sdk().SetBannerExtraParameter(bannerId, "adaptive_banner", "false");
        sdk().SetBannerWidth(bannerId, sdk().IsTablet() ? 480.0f : 320.0f);
    }
    sdk().SetBannerBackgroundColor(bannerId, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

// Runs on each banner load. The first one after a ShowBanner answers that request with true; later
// ones, such as a refresh, find no stored result and only reach the manager.
void MaxAdapter::BannerShown() {
    if (DisplayResult result = std::exchange(displayResult_, nullptr))
        result(true, currentPosition, bannerType);
    DebugLog(" banner ad loaded");
    manager_.HandleBannerLoadedEvent(advertiser());
    DebugLog(" banner ad shown");
}

void MaxAdapter::HideBanner() {
    // The view is hidden but not destroyed, so a later ShowBanner can bring it back without
    // creating it again.
    if (!bannerId.empty()) sdk().HideBanner(bannerId);
}
