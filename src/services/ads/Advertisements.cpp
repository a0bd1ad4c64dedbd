/*
 * Runs the ads for the whole game: it creates the enabled network adapters, picks one per request
 * and relays their notifications to the game's listeners. At most one full-screen ad is held in
 * show_; ShowInterstitial, ShowRewardedVideo and ShowAppOpenAd fill it through StartFullScreen,
 * PresentFullScreen hands it to the adapter, and a close, a failed show or the watchdog empties
 * it. The callers' callbacks wait in maps keyed by show id, so they can outlive the show.
 * Initialize must run first, because the candidate lists are empty until it has created the
 * adapters and called ApplySettings.
 */
#include "services/ads/Advertisements.h"

#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/Time.h"
#include "services/NorvAdjust.h"
#include "services/NorvMOD.h"
#include "services/NorvRemoteConfig.h"
#include "services/ads/AdMobAdapter.h"
#include "services/ads/AdNetworkPicker.h"
#include "services/ads/AdOrder.h"
#include "services/ads/EmptyAdsAdapter.h"
#include "services/ads/MaxAdapter.h"
#include "services/ads/NORVCONST.h"
#include "services/ads/NorvCommon.h"
#include "services/ads/NorvPopupLoading.h"
#include "storage/PlayerPrefs.h"

namespace {

std::shared_ptr<ICustomAds> CreateAdapter(SupportedAdvertisers advertiser,
                                          Advertisements& manager) {
    switch (advertiser) {
        case SupportedAdvertisers::Admob:
            return std::make_shared<AdMobAdapter>(manager);
        case SupportedAdvertisers::AppLovin:
            return std::make_shared<MaxAdapter>(manager);
        default:
            return std::make_shared<EmptyAdsAdapter>(advertiser);
    }
}

// Stored answers are 1 for accept and 2 for deny, as SetUserConsent and SetCCPAConsent write them;
// a missing key or any other number counts as not answered.
UserConsent ReadConsent(const char* key) {
    if (!engine::PlayerPrefs::HasKey(key)) return UserConsent::Unset;
    const int value = engine::PlayerPrefs::GetInt(key, 0);
    return value == 1 ? UserConsent::Accept : value == 2 ? UserConsent::Deny : UserConsent::Unset;
}

}  // namespace

void Advertisements::Awake() {
    gameObject()->SetName("MobieAdsScripts");
}

void Advertisements::DebugLog(const std::string& text) const {
    if (debug) engine::Debug::Log(text);
}

const NorvRemoteConfig* Advertisements::remoteConfig() const {
    if (remoteOverride_) return remoteOverride_;
    if (!NorvMOD::HasInstance()) return nullptr;
    NorvMOD* hub = NorvMOD::Instance();
    return hub ? hub->RemoteConfig() : nullptr;
}

// ---- start-up --------------------------------------------------------------

void Advertisements::Initialize() {
    if (initialized_) return;
    if (NorvCommon* common = NorvCommon::Instance()) common->Initialize();
    initialized_ = true;

    ImportSettings();
    if (!adSettings) return;  // logged by the import; nothing can be served without settings

    // HasKey must be read before SetInt below creates the key. The stored count is 0 after the
    // first launch, 1 after the second, and so on.
    const bool hadSession = engine::PlayerPrefs::HasKey(SESSION_KEY);
    const int session = engine::PlayerPrefs::GetInt(SESSION_KEY, 0);
    engine::PlayerPrefs::SetInt(SESSION_KEY, hadSession ? session + 1 : 0);
    // Only the launch that found no count is a first open (a stored 0 is
    // what the first launch left).
    isFirstOpen_ = !hadSession;

    CreateAdvertisers();
    DebugLog("User GDPR consent is set to: " + ToString(GetUserConsent()));
    DebugLog("User CCPA consent is set to: " + ToString(GetCCPAConsent()));
    for (Advertiser& advertiser : allAdvertisers) {
        advertiser.advertiserScript->InitializeAds(AdapterUserConsent(), GetCCPAConsent(),
                                                   advertiser.platformSettings);
    }
    // ApplySettings builds the lists from the authored order first, so that ads can be served even
    // when LoadRemoteConfigAdOrder finds no document or cannot read it.
    ApplySettings();
    LoadRemoteConfigAdOrder();

    // This flag means the start-up ad is over and done with, so it begins as true when the feature
    // is off.
    isShowedAppOpenWhenLoading = !enableShowAppOpenAtLoading;
    if (enableShowAppOpenAtLoading) StartCoroutine(AppOpenAtLoading());
}

void Advertisements::ImportSettings() {
    adSettings = settingsOverride ? settingsOverride
                                  : engine::Resources::Load<AdSettings>(AdSettings::RESOURCE_PATH);
    if (!adSettings) {
        engine::Debug::LogError(
            "Norv Ads Plugin is not properly configured. Go to NorvPlugins > Mobile Ads to set up "
            "the plugin. See the "
            "documentation");
        return;
    }
    const AdSettings& s = *adSettings;
    intervalAppOpenFromStart = s.IntervalAppOpenFromStart;
    intervalBetweenAppOpen = s.IntervalBetweenAppOpen;
    intervalBetweenAppOpenInterstitial = s.IntervalBetweenAppOpenInterstitial;
    intervalBetweenAppOpenRewarded = s.IntervalBetweenAppOpenRewarded;
    intervalInterstitialFromStart = s.IntervalInterstitialFromStart;
    intervalBetweenInterstitial = s.IntervalBetweenInterstitial;
    intervalBetweenInterstitialRewarded = s.IntervalBetweenInterstitialRewarded;
    intervalBetweenInterstitialAppOpen = s.IntervalBetweenInterstitialAppOpen;
    intervalReloadNativeAd = s.IntervalReloadNativeAd;
    maxRetryLoadAd = s.MaxRetryLoadAd;
    waitWaterfallLoadAd = s.WaitWaterfallLoadAd;
    waitAdditionRetryLoadAd = s.WaitAdditionRetryLoadAd;
    enableLoadingShow = s.enableLoadingShow;
    timeLoadingShow = s.timeLoadingShow;
    enableShowAppOpenAtLoading = s.enableShowAppOpenAtLoading;
    enableShowAppOpenFirstOpen = s.enableShowAppOpenFirstOpen;
    timeWaitShowAppOpen = s.timeWaitShowAppOpen;
    disableAutoShowAppOpenWhenAppPause = s.disableAutoShowAppOpenWhenAppPause;
    disableResetWaterfallWhenLoadSuccess = s.disableResetWaterfallWhenLoadSuccess;
    // A watchdog time of zero or less would end each ad almost as soon as it was presented, so
    // such a value is passed over and the member keeps what it had.
    if (s.TimeWatchdogFullScreenAd > 0.0f) timeWatchdogFullScreenAd = s.TimeWatchdogFullScreenAd;

    if (const NorvRemoteConfig* r = remoteConfig()) {
        // Remote numbers count only when above zero, as zero stands for not set. An authored
        // interval of 5 with a remote 30 becomes 30; with a remote 0 it stays 5, so the remote
        // side cannot switch an interval off.
        auto overlay = [](float& field, float remote) {
            if (remote > 0.0f) field = remote;
        };
        overlay(intervalAppOpenFromStart, r->IntervalAppOpenFromStart);
        overlay(intervalBetweenAppOpen, r->IntervalBetweenAppOpen);
        overlay(intervalBetweenAppOpenInterstitial, r->IntervalBetweenAppOpenInterstitial);
        overlay(intervalBetweenAppOpenRewarded, r->IntervalBetweenAppOpenRewarded);
        overlay(intervalInterstitialFromStart, r->IntervalInterstitialFromStart);
        overlay(intervalBetweenInterstitial, r->IntervalBetweenInterstitial);
        overlay(intervalBetweenInterstitialRewarded, r->IntervalBetweenInterstitialRewarded);
        overlay(intervalBetweenInterstitialAppOpen, r->IntervalBetweenInterstitialAppOpen);
        overlay(intervalReloadNativeAd, r->IntervalReloadNativeAd);
        if (r->MaxRetryLoadAd > 0) maxRetryLoadAd = r->MaxRetryLoadAd;
        overlay(waitWaterfallLoadAd, r->WaitWaterfallLoadAd);
        overlay(waitAdditionRetryLoadAd, r->WaitAdditionRetryLoadAd);
        // Three states in one number: 0 keeps the authored choice, a positive value turns the
        // option on and a negative one turns it off.
        if (r->DisableResetWaterfallWhenLoadSuccess != 0) {
            disableResetWaterfallWhenLoadSuccess = r->DisableResetWaterfallWhenLoadSuccess > 0;
        }
        // The time acts as the gate for its switch: EnableShowLoadingAds is read only along with a
        // positive time, so a remote configuration without one leaves the authored switch alone.
        // The app-open block below works the same way.
        if (r->TimeShowLoadingAds > 0.0f) {
            timeLoadingShow = r->TimeShowLoadingAds;
            enableLoadingShow = r->EnableShowLoadingAds;
        }
        if (r->TimeWaitShowAppOpenWhenLoading > 0.0f) {
            timeWaitShowAppOpen = r->TimeWaitShowAppOpenWhenLoading;
            enableShowAppOpenAtLoading = r->EnableShowAppOpenWhenLoading;
            enableShowAppOpenFirstOpen = r->EnableShowAppOpenFirstOpen;
        }
    }

    bannerMediation = s.bannerMediation;
    interstitialMediation = s.interstitialMediation;
    rewardedMediation = s.rewardedMediation;
    appOpenMediation = s.appOpenMediation;
    nativeMediation = s.nativeMediation;
    debug = s.debugLog && !NORVCONST::DisableAllDebugLog;
    debugMode = s.debugMode && !NORVCONST::DisableAllDebugMode;
}

// Walks the enum by number, so allAdvertisers is in enum order, and that order settles ties in the
// stable sorts of BuildList. The candidate lists point into this vector: clearing or growing it
// makes them dangle until ApplySettings has rebuilt them.
void Advertisements::CreateAdvertisers() {
    allAdvertisers.clear();
    for (int i = 0; i < SUPPORTED_ADVERTISER_COUNT; ++i) {
        const auto network = static_cast<SupportedAdvertisers>(i);
        const AdvertiserSettings* entry = adSettings->FindAdvertiser(network);
        if (!entry || !entry->useSDK) continue;
        std::shared_ptr<ICustomAds> adapter =
            adapterFactory ? adapterFactory(network, *this) : CreateAdapter(network, *this);
        if (!adapter) continue;
        Advertiser advertiser;
        advertiser.advertiserScript = std::move(adapter);
        advertiser.advertiser = network;
        if (const MediationSettings* mediation = adSettings->GetAdvertiserSettings(network)) {
            advertiser.mediationSettings = *mediation;
        } else {
            advertiser.mediationSettings.advertiser = network;
        }
        advertiser.platformSettings = entry->platformSettings;
        allAdvertisers.push_back(std::move(advertiser));
    }
}

// Rebuilds the lists from the current modes and settings, so it must run after each change to
// either.
void Advertisements::ApplySettings() {
    DebugLog("Banner mediation type: " + ToString(bannerMediation));
    DebugLog("Interstitial mediation type: " + ToString(interstitialMediation));
    DebugLog("Rewarded mediation type: " + ToString(rewardedMediation));
    bannerAdvertisers =
        AdNetworkPicker::BuildList(allAdvertisers, SupportedAdTypes::Banner, bannerMediation);
    interstitialAdvertisers = AdNetworkPicker::BuildList(
        allAdvertisers, SupportedAdTypes::Interstitial, interstitialMediation);
    rewardedAdvertisers =
        AdNetworkPicker::BuildList(allAdvertisers, SupportedAdTypes::Rewarded, rewardedMediation);
    appOpenAdvertisers =
        AdNetworkPicker::BuildList(allAdvertisers, SupportedAdTypes::AppOpen, appOpenMediation);
    nativeAdvertisers =
        AdNetworkPicker::BuildList(allAdvertisers, SupportedAdTypes::Native, nativeMediation);
}

void Advertisements::LoadRemoteConfigAdOrder() {
    if (!_adOrderJson.empty()) {
        ApplyAdOrder(_adOrderJson);
        return;
    }
    const NorvRemoteConfig* r = remoteConfig();
    if (!r || r->AdOrderJson.empty()) return;
    if (isRegionBuild) {
        engine::Debug::Log("=>> Check 1");
        ApplyAdOrder(r->AdOrderJsonMax);
    } else {
        engine::Debug::Log("=>> Check 2");
        ApplyAdOrder(r->AdOrderJson);
    }
}

bool Advertisements::ApplyAdOrder(const std::string& json) {
    std::optional<AdOrder> order = AdOrder::Parse(json);
    if (!order) {
        // A broken remote document must not take the ads down: keep the authored order.
        engine::Debug::LogWarning(
            "Ad order document could not be read; keeping the authored order");
        return false;
    }
    // The whole document has been parsed before anything is changed, so a failure above leaves
    // modes and settings untouched. A mode missing from the document becomes OrderMediation, the
    // default in AdOrder, not the authored mode.
    bannerMediation = order->bannerMediation;
    interstitialMediation = order->interstitialMediation;
    rewardedMediation = order->rewardedMediation;
    appOpenMediation = order->appOpenMediation;
    nativeMediation = order->nativeMediation;
    // Each entry replaces a network's mediation settings as a whole, for all ad types. Networks
    // the document does not name keep theirs, named ones that were not created are ignored, and of
    // two entries for one network the later wins.
    for (const MediationSettings& entry : order->advertisers) {
        for (Advertiser& advertiser : allAdvertisers) {
            if (advertiser.advertiser == entry.advertiser) advertiser.mediationSettings = entry;
        }
    }
    DebugLog("File Config Loaded");
    ApplySettings();
    return true;
}

// Polls during loading until an app-open ad is ready, the wait is used up or the flag says it is
// over. Counting from 0, a wait of 3 s with a step of 0.5 s would give six checks.
engine::Sequence Advertisements::AppOpenAtLoading() {
    for (;;) {
        if (tickWaitOpenAdWhenLoading >= timeWaitShowAppOpen || isShowedAppOpenWhenLoading) {
            isShowedAppOpenWhenLoading = true;
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(APP_OPEN_LOADING_STEP_SECONDS);
        // On a first open the ad is skipped unless the settings allow it. The check comes after
        // the first wait, so such a launch waits one step before it gives up.
        if (!enableShowAppOpenFirstOpen && isFirstOpen_) {
            isShowedAppOpenWhenLoading = true;
            co_return;
        }
        // An open consent form only delays the ad: the loop keeps polling, and the time spent
        // still counts toward the limit. This path does not ask CanShowOpenAd, so the interval
        // from start does not hold it back.
        if (!isShowedAppOpenWhenLoading && !consentFormShowing_ && IsAppOpenAvailable()) {
            isShowedAppOpenWhenLoading = true;
            ShowAppOpenAd("loading");
            co_return;
        }
        tickWaitOpenAdWhenLoading += APP_OPEN_LOADING_STEP_SECONDS;
    }
}

// ---- frame and lifecycle ---------------------------------------------------

void Advertisements::Update() {
    for (Advertiser& advertiser : allAdvertisers) advertiser.advertiserScript->Tick();
}

void Advertisements::OnApplicationPause(bool paused) {
    // Acts on the return to the app only. The interval rules apply here, unlike at loading; a
    // return from a full-screen ad that is still active shows nothing, because ShowAppOpenAd
    // refuses while show_ is set.
    if (paused || !initialized_ || disableAutoShowAppOpenWhenAppPause) return;
    if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd("resume");
}

void Advertisements::OnApplicationFocus(bool focused) {
    for (Advertiser& advertiser : allAdvertisers)
        advertiser.advertiserScript->OnApplicationFocus(focused);
}

// ---- picks and rules -------------------------------------------------------

Advertiser* Advertisements::PickNetwork(SupportedAdTypes type) {
    const std::vector<Advertiser*>* list = nullptr;
    SupportedMediation mode = SupportedMediation::OrderMediation;
    AdNetworkPicker::IsReady ready;
    switch (type) {
        case SupportedAdTypes::Banner:
            list = &bannerAdvertisers;
            mode = bannerMediation;
            // A network that has been used for the banner is passed over until ShowBanner resets
            // the marks; this is what lets LoadBanner move on to the next one after a failure.
            ready = [](ICustomAds& a) { return a.IsBannerAvailable() && !a.BannerAlreadyUsed(); };
            break;
        case SupportedAdTypes::Interstitial:
            list = &interstitialAdvertisers;
            mode = interstitialMediation;
            ready = [](ICustomAds& a) { return a.IsInterstitialAvailable(); };
            break;
        case SupportedAdTypes::Rewarded:
            list = &rewardedAdvertisers;
            mode = rewardedMediation;
            ready = [](ICustomAds& a) { return a.IsRewardVideoAvailable(); };
            break;
        case SupportedAdTypes::AppOpen:
            list = &appOpenAdvertisers;
            mode = appOpenMediation;
            ready = [](ICustomAds& a) { return a.IsAppOpenAvailable(); };
            break;
        case SupportedAdTypes::Native:
            list = &nativeAdvertisers;
            mode = nativeMediation;
            ready = [](ICustomAds& a) { return a.IsNativeAdAvailable(); };
            break;
        default:
            return nullptr;
    }
    return AdNetworkPicker::Pick(*list, type, mode, ready,
                                 [](int total) { return engine::Random::Range(0, total); });
}

bool Advertisements::IsBannerAvailable() {
    for (Advertiser* a : bannerAdvertisers) {
        if (a->advertiserScript->IsBannerAvailable()) return true;
    }
    return false;
}
// Runs a full pick, which in percent mode draws at random. The network found here may therefore
// differ from the one a later show picks; the same holds for the rewarded and app-open checks.
bool Advertisements::IsInterstitialAvailable() {
    return PickNetwork(SupportedAdTypes::Interstitial) != nullptr;
}
bool Advertisements::IsRewardVideoAvailable() {
    return PickNetwork(SupportedAdTypes::Rewarded) != nullptr;
}
bool Advertisements::IsAppOpenAvailable() {
    return PickNetwork(SupportedAdTypes::AppOpen) != nullptr;
}

bool Advertisements::CanShowInterstitial() const {
    return CanShowInterstitialAt(engine::Time::time());
}
bool Advertisements::CanShowOpenAd() const {
    return CanShowOpenAdAt(engine::Time::time());
}

// Before the first full-screen ad the three times are still 0 and the pauses between ads would be
// measured from time 0, so only the start interval counts. After that every condition must hold:
// with 30 s between interstitials and one shown at 40, the next is allowed from 70 on, provided
// the other pauses have passed too.
bool Advertisements::CanShowInterstitialAt(float now) const {
    if (timeShowAppOpen == 0.0f && timeShowInterstitial == 0.0f && timeShowRewarded == 0.0f) {
        return now > intervalInterstitialFromStart;
    }
    return now > intervalInterstitialFromStart &&
           now - timeShowAppOpen >= intervalBetweenInterstitialAppOpen &&
           now - timeShowInterstitial >= intervalBetweenInterstitial &&
           now - timeShowRewarded >= intervalBetweenInterstitialRewarded;
}

bool Advertisements::CanShowOpenAdAt(float now) const {
    if (timeShowAppOpen == 0.0f && timeShowInterstitial == 0.0f && timeShowRewarded == 0.0f) {
        return now > intervalAppOpenFromStart;
    }
    return now > intervalAppOpenFromStart && now - timeShowAppOpen >= intervalBetweenAppOpen &&
           now - timeShowInterstitial >= intervalBetweenAppOpenInterstitial &&
           now - timeShowRewarded >= intervalBetweenAppOpenRewarded;
}

// ---- full-screen ads -------------------------------------------------------

void Advertisements::ShowInterstitial(const std::string& placement, Closed closed) {
    // In each refused case, be it debug mode, an active show, an open consent form, an interval
    // not yet over or no ready network, the caller's closed callback runs at once, so a screen can
    // wait on it without checking first.
    Advertiser* network = nullptr;
    if (!debugMode && !show_ && !consentFormShowing_ && CanShowInterstitial()) {
        network = PickNetwork(SupportedAdTypes::Interstitial);
    }
    if (!network) {
        if (closed) closed();
        return;
    }
    DebugLog("Interstitial loaded from " + network->advertiserScript->name());
    positionShowInterstitial = placement;
    timeShowInterstitial = engine::Time::time();
    StartFullScreen(SupportedAdTypes::Interstitial, *network, std::move(closed), nullptr);
}

void Advertisements::ShowRewardedVideo(const std::string& placement, Complete complete) {
    if (debugMode || rewardedAdvertisers.empty()) {
        if (complete) complete(true);
        return;
    }
    Advertiser* network =
        show_ || consentFormShowing_ ? nullptr : PickNetwork(SupportedAdTypes::Rewarded);
    if (!network) return;
    DebugLog("Rewarded video loaded from " + network->advertiserScript->name());
    positionShowRewarded = placement;
    timeShowRewarded = engine::Time::time();
    StartFullScreen(SupportedAdTypes::Rewarded, *network, nullptr, std::move(complete));
}

void Advertisements::ShowAppOpenAd(const std::string& placement) {
    if (debugMode) return;
    positionShowAppOpen = placement;
    Advertiser* network =
        show_ || consentFormShowing_ ? nullptr : PickNetwork(SupportedAdTypes::AppOpen);
    if (!network) return;
    DebugLog("App Open Show from " + network->advertiserScript->name());
    timeShowAppOpen = engine::Time::time();
    StartFullScreen(SupportedAdTypes::AppOpen, *network, nullptr, nullptr);
}

// Registers the show and presents it, at once or after the loading pause. show_ is filled before
// that pause, so a second request made meanwhile is turned away by the show_ checks in the
// callers.
void Advertisements::StartFullScreen(SupportedAdTypes type, Advertiser& advertiser, Closed closed,
                                     Complete complete) {
    FullScreenShow show;
    show.id = nextShowId_++;
    show.type = type;
    show.adapter = advertiser.advertiserScript;
    const int id = show.id;
    // A reward that comes after its close may still find its callback; much
    // older ones are forgotten.
    std::erase_if(pendingComplete_, [id](const auto& entry) { return entry.first < id - 4; });
    // With id 10 the clean-up above drops entries below 6, which leaves the callbacks of shows 6
    // to 9. Empty callbacks are not stored; RunClosed and RunComplete simply find no entry.
    if (closed) pendingClosed_[id] = std::move(closed);
    if (complete) pendingComplete_[id] = std::move(complete);
    show_ = std::move(show);
    if (!enableLoadingShow) {
        PresentFullScreen(id);
        return;
    }
    if (NorvCommon* common = NorvCommon::Instance()) {
        if (NorvPopupLoading* popup = common->PopupLoading())
            popup->ShowLoading(true, LOADING_TIMEOUT_SECONDS);
    }
    // The timer carries the id, not the show, so PresentFullScreen can tell when the show has
    // ended in the meantime. Unscaled time lets the pause run out even when the game is halted
    // with a time scale of 0.
    engine::Engine::Get().scheduler().After(
        timeLoadingShow, [this, id] { PresentFullScreen(id); }, this, engine::TimeBase::Unscaled);
}

void Advertisements::PresentFullScreen(int showId) {
    if (!show_ || show_->id != showId) return;
    const SupportedAdTypes type = show_->type;
    std::shared_ptr<ICustomAds> adapter = show_->adapter;
    const bool ready = type == SupportedAdTypes::Interstitial ? adapter->IsInterstitialAvailable()
                       : type == SupportedAdTypes::Rewarded   ? adapter->IsRewardVideoAvailable()
                                                              : adapter->IsAppOpenAvailable();
    if (!ready) {
        // The ad expired during the loading pause: the network would show
        // nothing and never call back, so end it here and let the screen go on.
        engine::Debug::LogWarning(ToString(type) + " from " + adapter->name() +
                                  " is no longer ready; nothing shown");
        HideLoadingPopup();
        // show_ is cleared before the callback runs, so a closed callback that asks for another ad
        // at once is not refused for an active show. The reward callback is dropped, as no video
        // played.
        show_.reset();
        RunClosed(showId);
        pendingComplete_.erase(showId);
        return;
    }
    switch (type) {
        case SupportedAdTypes::Interstitial:
            // The callbacks handed to the adapter carry only the show id. A late call therefore
            // reaches the callback of its own show, or nothing if that one has run or been
            // dropped, and never that of a newer show.
            adapter->ShowInterstitial(Closed([this, showId] { RunClosed(showId); }));
            break;
        case SupportedAdTypes::Rewarded:
            adapter->ShowRewardVideo(
                Complete([this, showId](bool earned) { RunComplete(showId, earned); }));
            break;
        default:
            adapter->ShowAppOpenAd();
            break;
    }
    // HideBanner also sets hideBanners, so a banner request that fails while the ad is up does not
    // start another network.
    HideBanner();
    OnAdShow.Invoke(type);
    // The adapter or an OnAdShow listener may already have ended this show, or started a newer
    // one, during the calls above; then no watchdog is set for it. Unscaled time keeps the
    // watchdog running while the game's time stands still.
    if (show_ && show_->id == showId) {
        show_->watchdog = engine::Engine::Get().scheduler().After(
            timeWatchdogFullScreenAd, [this, showId] { OnWatchdog(showId); }, this,
            engine::TimeBase::Unscaled);
    }
}

// The screen's callbacks are kept apart from the show so that they still run
// once when the network's close comes after the show was ended.
void Advertisements::RunClosed(int showId) {
    auto it = pendingClosed_.find(showId);
    if (it == pendingClosed_.end()) return;
    // The callback is moved out and its entry erased before the call. A second notice for the same
    // show then finds nothing, and a callback that starts a new show can change the map without
    // harm to the iterator. RunComplete follows the same steps.
    Closed closed = std::move(it->second);
    pendingClosed_.erase(it);
    if (closed) closed();
}

void Advertisements::RunComplete(int showId, bool earned) {
    auto it = pendingComplete_.find(showId);
    if (it == pendingComplete_.end()) return;
    Complete complete = std::move(it->second);
    pendingComplete_.erase(it);
    if (complete) complete(earned);
}

void Advertisements::OnWatchdog(int showId) {
    if (!show_ || show_->id != showId) return;
    const SupportedAdTypes type = show_->type;
    const bool earned = show_->earned;
    std::shared_ptr<ICustomAds> adapter = show_->adapter;
    engine::Debug::LogWarning(ToString(type) + " did not close in " +
                              std::to_string(timeWatchdogFullScreenAd) + " s; ending it");
    // This timer is the one now firing, so its id is cleared to keep EndFullScreen from cancelling
    // it.
    show_->watchdog = 0;
    EndFullScreen(type);
    // The network never said the ad ended: it drops the used ad and loads
    // another, or the type would never serve again.
    if (adapter) adapter->DiscardShownAd(type);
    RunClosed(showId);
    // Only an earned reward is granted; an ad that never rewarded grants nothing.
    if (earned) RunComplete(showId, true);
    // Whatever reward callback is left belongs to a video that reported no reward before the time
    // ran out; erasing it means a later report grants nothing.
    pendingComplete_.erase(showId);
    RestoreBanner();
    OnAdHide.Invoke(type);
}

// Returns false when no show of this type is active, which tells the handlers that the show has
// already been ended, for example by the watchdog, and that the banner and OnAdHide have been
// dealt with.
bool Advertisements::EndFullScreen(SupportedAdTypes type) {
    if (!IsActive(type)) return false;
    if (show_->watchdog) engine::Engine::Get().scheduler().Cancel(show_->watchdog);
    show_.reset();
    HideLoadingPopup();
    return true;
}

void Advertisements::HideLoadingPopup() {
    if (!NorvCommon::HasInstance()) return;
    if (NorvCommon* common = NorvCommon::Instance()) {
        if (NorvPopupLoading* popup = common->PopupLoading()) popup->HideLoading();
    }
}

// ---- banner ----------------------------------------------------------------

void Advertisements::ShowBanner(BannerPosition position, BannerType type) {
    if (debugMode) return;
    // Clearing the used marks gives each network a new try for this request. hideBanners is
    // cleared as well, since otherwise the first failure would end the search in
    // OnBannerDisplayResult.
    for (Advertiser* a : bannerAdvertisers) a->advertiserScript->ResetBannerUsage();
    hideBanners = false;
    bannerPosition = position;
    bannerType = type;
    LoadBanner();
}

// One step of the banner search: it asks a network not marked as used, and the result comes back
// to OnBannerDisplayResult, which calls here again on failure. The search ends with a shown
// banner, with HideBanner or when PickNetwork finds no candidate.
void Advertisements::LoadBanner() {
    Advertiser* network = PickNetwork(SupportedAdTypes::Banner);
    if (!network) {
        isBannerOnScreen = false;
        DebugLog("No Banners Available");
        return;
    }
    currentBannerAdvertiser = network->advertiserScript;
    DebugLog("Banner loaded from " + currentBannerAdvertiser->name());
    engine::Ref<Advertisements> self(this);
    currentBannerAdvertiser->ShowBanner(bannerPosition, bannerType,
                                        [self](bool shown, BannerPosition, BannerType) {
                                            if (self) self->OnBannerDisplayResult(shown);
                                        });
}

void Advertisements::OnBannerDisplayResult(bool shown) {
    if (shown) {
        isBannerOnScreen = true;
        DebugLog("Banner is on screen");
        return;
    }
    DebugLog("Banner failed to load -> trying another advertiser");
    if (hideBanners) {
        DebugLog("Stop Loading Banners");
        return;
    }
    LoadBanner();
}

void Advertisements::HideBanner() {
    hideBanners = true;
    // All adapters are told, not just the current one. currentBannerAdvertiser is left set,
    // because RestoreBanner uses it to bring the banner back after a full-screen ad.
    for (Advertiser& a : allAdvertisers) a.advertiserScript->HideBanner();
    isBannerOnScreen = false;
    DebugLog("Hide Banners");
}

void Advertisements::RestoreBanner() {
    if (!currentBannerAdvertiser) return;
    engine::Engine::Get().scheduler().After(
        BANNER_RESTORE_DELAY_SECONDS,
        [this] {
            if (isShowNative || !currentBannerAdvertiser) return;
            // The network of the last banner is asked directly, without a new pick or a reset of
            // the marks. When it has no banner, ShowBanner starts the full search over the listed
            // networks.
            if (currentBannerAdvertiser->IsBannerAvailable()) {
                engine::Ref<Advertisements> self(this);
                currentBannerAdvertiser->ShowBanner(
                    bannerPosition, bannerType, [self](bool shown, BannerPosition, BannerType) {
                        engine::Debug::Log(std::string("Delay Show Banner ") +
                                           (shown ? "true" : "false"));
                        if (self) self->isBannerOnScreen = shown;
                    });
            } else {
                ShowBanner(bannerPosition, bannerType);
                engine::Debug::Log("Force Load - Show Banner ");
            }
        },
        this, engine::TimeBase::Unscaled);
}

void Advertisements::ShowBannerCollap() {
    engine::Debug::Log(std::string("Call Show Collap Banner    ") +
                       (_isShowingBannerCollapWithIntervalCondition ? "true" : "false"));
    // Calls within the interval after the last accepted one are ignored. The flag is cleared by
    // the timer below, whose length is read from PlayerPrefs on each accepted call, with 0 as the
    // default.
    if (_isShowingBannerCollapWithIntervalCondition) return;
    if (actionForceReloadBanner) actionForceReloadBanner();
    ShowBanner(bannerPosition, bannerType);
    _isShowingBannerCollapWithIntervalCondition = true;
    const float interval = engine::PlayerPrefs::GetFloat(COLLAPSIBLE_INTERVAL_KEY, 0.0f);
    engine::Engine::Get().scheduler().After(
        interval, [this] { _isShowingBannerCollapWithIntervalCondition = false; }, this);
}

// ---- native ----------------------------------------------------------------

void Advertisements::LoadNativeAd() {
    // After GetNativeData has chosen a network, only that one loads again; before that, or after a
    // pick that found none, each listed network is asked to load.
    if (currentNativeAdvertiser) {
        currentNativeAdvertiser->LoadNativeAd();
        return;
    }
    for (Advertiser* a : nativeAdvertisers) a->advertiserScript->LoadNativeAd();
    engine::Debug::LogWarning("[Error] Current Native Advertiser NULL");
}

bool Advertisements::IsNativeAdReady() {
    return PickNetwork(SupportedAdTypes::Native) != nullptr;
}

std::optional<NativeAdData> Advertisements::GetNativeData(const std::string& placement) {
    positionShowNativeAd = placement;
    Advertiser* network = PickNetwork(SupportedAdTypes::Native);
    if (!network) {
        currentNativeAdvertiser = nullptr;
        return std::nullopt;
    }
    currentNativeAdvertiser = network->advertiserScript;
    return currentNativeAdvertiser->GetNativeAdData();
}

// Reads again from the network chosen by the last GetNativeData, without a new pick, so in percent
// mode the view does not switch networks.
std::optional<NativeAdData> Advertisements::GetCurrentNativeData() {
    return currentNativeAdvertiser ? currentNativeAdvertiser->GetNativeAdData() : std::nullopt;
}

void Advertisements::NativeAdRegisterView(NativeAdComponentType type, engine::GameObject* object) {
    if (!currentNativeAdvertiser) {
        engine::Debug::LogWarning("[Error] Current Native Advertiser NULL");
        return;
    }
    currentNativeAdvertiser->NativeAdRegisterView(type, object);
}

// ---- consent ---------------------------------------------------------------

void Advertisements::SetUserConsent(bool accept) {
    // The answer is stored before it is passed on, because PassConsentToAdapters reads it back
    // from PlayerPrefs. While consentPending_ is set the adapters still receive Deny, even after
    // an accept, until SetConsentPending(false) is called.
    engine::PlayerPrefs::SetInt(USER_CONSENT_KEY, accept ? 1 : 2);
    PassConsentToAdapters();
}

void Advertisements::SetCCPAConsent(bool accept) {
    engine::PlayerPrefs::SetInt(CCPA_CONSENT_KEY, accept ? 1 : 2);
    PassConsentToAdapters();
}

void Advertisements::PassConsentToAdapters() {
    if (!initialized_) return;
    for (Advertiser& a : allAdvertisers)
        a.advertiserScript->UpdateConsent(AdapterUserConsent(), GetCCPAConsent());
}

void Advertisements::SetConsentPending(bool pending) {
    if (consentPending_ == pending) return;
    consentPending_ = pending;
    PassConsentToAdapters();
}

UserConsent Advertisements::AdapterUserConsent() const {
    // Until the player has answered, ads are asked for non-personalised.
    return consentPending_ ? UserConsent::Deny : GetUserConsent();
}

UserConsent Advertisements::GetUserConsent() const {
    return ReadConsent(USER_CONSENT_KEY);
}
UserConsent Advertisements::GetCCPAConsent() const {
    return ReadConsent(CCPA_CONSENT_KEY);
}
bool Advertisements::UserConsentWasSet() const {
    return engine::PlayerPrefs::HasKey(USER_CONSENT_KEY);
}
bool Advertisements::CCPAConsentWasSet() const {
    return engine::PlayerPrefs::HasKey(CCPA_CONSENT_KEY);
}

// ---- adapter notifications -------------------------------------------------

void Advertisements::HandleBannerLoadedEvent(SupportedAdvertisers a) {
    OnBannerLoaded.Invoke(ToString(a));
}
void Advertisements::HandleBannerLoadFailedEvent(SupportedAdvertisers a,
                                                 const AdLoadFailedData& e) {
    OnBannerLoadFailed.Invoke(ToString(a), e);
}
void Advertisements::HandleBannerShowEvent(SupportedAdvertisers a) {
    OnBannerShow.Invoke(ToString(a));
}

void Advertisements::HandleInterstitialLoadedEvent(SupportedAdvertisers a) {
    OnInterstitialLoaded.Invoke(ToString(a));
}
void Advertisements::HandleInterstitialLoadFailedEvent(SupportedAdvertisers a,
                                                       const AdLoadFailedData& e) {
    OnInterstitialLoadFailed.Invoke(ToString(a), e);
}
void Advertisements::HandleInterstitialShowEvent(SupportedAdvertisers a) {
    OnInterstitialShow.Invoke(ToString(a), positionShowInterstitial);
    HideLoadingPopup();
}
void Advertisements::HandleInterstitialShowFailedEvent(SupportedAdvertisers) {
    // The id is read first because EndFullScreen resets show_. The fallback 0 never reaches
    // RunClosed: without a show EndFullScreen returns false and the method leaves.
    const int id = show_ ? show_->id : 0;
    if (!EndFullScreen(SupportedAdTypes::Interstitial)) return;
    RunClosed(id);  // the adapter has normally run it already; never twice
    RestoreBanner();
    OnAdHide.Invoke(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialClosedEvent(SupportedAdvertisers a) {
    const int id = show_ ? show_->id : 0;
    // A close that arrives when no interstitial show is active still reaches the
    // OnInterstitialClosed listeners, but the callback, the banner and OnAdHide are not handled
    // again.
    const bool ended = EndFullScreen(SupportedAdTypes::Interstitial);
    if (ended) {
        RunClosed(id);
        RestoreBanner();
    }
    OnInterstitialClosed.Invoke(ToString(a));
    if (ended) OnAdHide.Invoke(SupportedAdTypes::Interstitial);
}

void Advertisements::HandleRewardedLoadedEvent(SupportedAdvertisers a) {
    OnRewardedLoaded.Invoke(ToString(a));
}
void Advertisements::HandleRewardedLoadFailedEvent(SupportedAdvertisers a,
                                                   const AdLoadFailedData& e) {
    OnRewardedLoadFailed.Invoke(ToString(a), e);
}
void Advertisements::HandleRewardedShowEvent(SupportedAdvertisers a) {
    OnRewardedShow.Invoke(ToString(a), positionShowRewarded);
    HideLoadingPopup();
}
void Advertisements::HandleRewardShowFailedEvent(SupportedAdvertisers) {
    const int id = show_ ? show_->id : 0;
    if (!EndFullScreen(SupportedAdTypes::Rewarded)) return;
    pendingComplete_.erase(id);  // a video that never played grants nothing
    RestoreBanner();
    OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedClosedEvent(SupportedAdvertisers a) {
    // The reward callback is left in pendingComplete_, as the reward may be reported after the
    // close. It is removed when the reward comes or by the clean-up in StartFullScreen.
    const bool ended = EndFullScreen(SupportedAdTypes::Rewarded);
    if (ended) RestoreBanner();
    OnRewardedClosed.Invoke(ToString(a));
    if (ended) OnAdHide.Invoke(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleUserEarnRewardedEvent(SupportedAdvertisers a) {
    // The earned mark matters to the watchdog, which grants the reward of a video that was earned
    // but never closed. The caller's callback is not run here; the adapter does that through the
    // Complete it was given, which leads to RunComplete.
    if (IsActive(SupportedAdTypes::Rewarded)) show_->earned = true;
    OnUserEarnRewarded.Invoke(ToString(a), positionShowRewarded);
}

void Advertisements::HandleAppOpenLoadedEvent(SupportedAdvertisers a) {
    OnAppOpenLoaded.Invoke(ToString(a));
}
void Advertisements::HandleAppOpenLoadFailedEvent(SupportedAdvertisers a,
                                                  const AdLoadFailedData& e) {
    OnAppOpenLoadFailed.Invoke(ToString(a), e);
}
void Advertisements::HandleAppOpenShowEvent(SupportedAdvertisers a) {
    OnAppOpenShow.Invoke(ToString(a), positionShowAppOpen);
    HideLoadingPopup();
}
void Advertisements::HandleAppOpenShowFailedEvent(SupportedAdvertisers) {
    if (!EndFullScreen(SupportedAdTypes::AppOpen)) return;
    RestoreBanner();
    OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenClosedEvent(SupportedAdvertisers a) {
    const bool ended = EndFullScreen(SupportedAdTypes::AppOpen);
    if (ended) RestoreBanner();
    OnAppOpenClosed.Invoke(ToString(a));
    if (ended) OnAdHide.Invoke(SupportedAdTypes::AppOpen);
}

void Advertisements::HandleNativeAdLoadedEvent(SupportedAdvertisers a) {
    OnNativeAdLoaded.Invoke(ToString(a));
}
void Advertisements::HandleNativeAdLoadFailedEvent(SupportedAdvertisers a,
                                                   const AdLoadFailedData& e) {
    OnNativeAdLoadFailed.Invoke(ToString(a), e);
}
void Advertisements::HandleNativeAdShowEvent(SupportedAdvertisers a) {
    OnNativeAdShow.Invoke(ToString(a), positionShowNativeAd);
}

void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
    // Listeners hear of the revenue first, then NorvAdjust if there is one. Value is passed rather
    // than MicroValue, so the amount arrives in currency units: 2500 millionths are reported as
    // 0.0025.
    OnPaid.Invoke(ToString(advertiser), ToString(adType), paidData);
    if (NorvAdjust* adjust = NorvAdjust::Instance()) {
        adjust->LogRevenue(ToString(advertiser), paidData.Mediation, ToString(adType),
                           paidData.Value, paidData.CurrencyCode, paidData.AdUnit);
    }
}
