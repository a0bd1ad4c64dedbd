/*
 * Answers the game's ad requests from settings instead of a network. A load runs in two halves:
 * the Load method records the request and fixes its outcome, then a real-time timer calls the
 * Finish method, which builds the ad or reports the error. Ads, banners and the consent module are
 * handed weak pointers back to the sandbox, and ad events leave through Deliver. A single slot,
 * showing_, holds the running full-screen show and decides what Showing and Close act on. Settings
 * can change at run time, so a unit is looked up again at each step.
 */
#include "admob/SandboxAdMob.h"

#include <algorithm>

#include "admob/FullScreenShow.h"
#include "admob/LoadDecision.h"
#include "admob/SandboxBannerView.h"
#include "admob/SandboxConsent.h"
#include "admob/SandboxFullScreenAd.h"
#include "admob/SandboxNativeAd.h"
#include "adsandbox/RealTime.h"
#include "device/DeviceClock.h"
#include "runtime/Engine.h"

namespace engine::admob {

namespace {

// Drops what the game let go of or destroyed.
template <class T>
void Prune(std::vector<std::weak_ptr<T>>& list) {
    // An entry goes when its last owner has let go or when the object was destroyed while still
    // held, so T needs a destroyed() method.
    std::erase_if(list, [](const std::weak_ptr<T>& w) {
        auto p = w.lock();
        return !p || p->destroyed();
    });
}

// Pruning first means the strong pointers handed back are to objects not yet destroyed. The caller
// keeps those objects alive for as long as it holds the vector.
template <class T>
std::vector<std::shared_ptr<T>> Live(std::vector<std::weak_ptr<T>>& list) {
    Prune(list);
    std::vector<std::shared_ptr<T>> live;
    for (const auto& w : list) live.push_back(w.lock());
    return live;
}

// Values are matched by position, so this order must follow the field order of NativeAdContent.
NativeAdContent ContentFrom(const NativeContentSettings& s) {
    return NativeAdContent{s.headline, s.body,          s.callToAction, s.advertiser,
                           s.iconPath, s.adChoicesPath, s.imagePaths,   s.store,
                           s.price,    s.starRating};
}

// A smart banner spans the width; 50 dp is its height on phone-sized
// screens (400 to 720 dp tall).
constexpr float SMART_BANNER_HEIGHT = 50.0f;

// The switch has no default label, so a compiler can warn when a position is added to the enum and
// not handled here.
TestAdViewPlace PlaceOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return TestAdViewPlace::TopCenter;
        case AdPosition::Center:
            return TestAdViewPlace::Center;
        case AdPosition::Bottom:
            return TestAdViewPlace::BottomCenter;
    }
    return TestAdViewPlace::BottomCenter;  // an out-of-range cast
}

TestAdViewBox BoxOf(const SandboxBannerView& view) {
    TestAdViewBox box;
    box.network = "AdMob";
    box.unitId = view.adUnitId();
    box.place = PlaceOf(view.position());
    AdSize size = view.size();
    if (size.kind == AdSize::Kind::MediumRectangle) {
        box.kind = "mrec";
    } else {
        // Reads the request of the ad on show, not the last one sent, so a newer load in flight
        // does not change the kind shown. The presence of the key is enough; its value is not
        // looked at.
        box.kind =
            view.loadedRequest().extras.contains("collapsible") ? "collapsible_banner" : "banner";
    }
    if (size.kind == AdSize::Kind::SmartBanner) {
        // The width stays at its default here, as fullWidth stands in for it.
        box.fullWidth = true;
        box.height = SMART_BANNER_HEIGHT;
    } else {
        box.width = static_cast<float>(size.width);
        box.height = static_cast<float>(size.height);
    }
    return box;
}

}  // namespace

// Built in two steps because the consent module needs a weak pointer to the sandbox, and none
// exists until make_shared has returned. Its constructor also reads the settings through that
// pointer, so they must be in place by then.
std::shared_ptr<SandboxAdMob> SandboxAdMob::Create(AdMobSandboxSettings settings) {
    auto sdk = std::make_shared<SandboxAdMob>(Key{}, std::move(settings));
    sdk->consent_ = std::make_shared<SandboxConsent>(sdk);
    return sdk;
}

// Key is private to the class, so outside code cannot name it and has to go through Create,
// although make_shared can still reach this public constructor.
SandboxAdMob::SandboxAdMob(Key, AdMobSandboxSettings settings) : settings_(std::move(settings)) {}

// Joins the worker thread (in callbacks_); what it still held is dropped.
SandboxAdMob::~SandboxAdMob() = default;

ConsentModule& SandboxAdMob::consent() {
    return *consent_;
}

// The route is picked when the event is sent, so a later change of either flag does not move
// events already queued. With workerThread off, raiseOnMainThread_ has no effect and everything
// takes the main-thread route.
void SandboxAdMob::Deliver(std::function<void()> callback) {
    using Route = adsandbox::CallbackRoute::Route;
    // As on the real SDK, ad events come on its own thread unless the game
    // asked for them on the main thread.
    Route route = !settings_.workerThread ? Route::MainThread
                  : raiseOnMainThread_    ? Route::WorkerThenMain
                                          : Route::WorkerOnly;
    callbacks_.Send(route, std::move(callback));
}

// Unlike Deliver, this ignores raiseOnMainThread_. With the worker thread on, an answer still
// passes through it first, then runs on the main thread.
void SandboxAdMob::DeliverOnMainThread(std::function<void()> callback) {
    using Route = adsandbox::CallbackRoute::Route;
    callbacks_.Send(settings_.workerThread ? Route::WorkerThenMain : Route::MainThread,
                    std::move(callback));
}

// The action is not tied to the sandbox's lifetime. Callers capture weak pointers and lock them
// when the timer fires.
void SandboxAdMob::After(float seconds, std::function<void()> action) {
    adsandbox::AfterRealSeconds(seconds, std::move(action));
}

bool SandboxAdMob::WaitForCallbackThread(std::chrono::milliseconds timeout) {
    return callbacks_.WaitForWorker(timeout);
}

void SandboxAdMob::RecordRequest(AdFormat format, const std::string& adUnitId,
                                 const AdRequest& request) {
    // Once 200 requests are held, the 201st pushes out the oldest.
    requests_.push_back({format, adUnitId, request});
    while (requests_.size() > MAX_RECORDED_REQUESTS) requests_.pop_front();
}

// One counter serves all formats, so ids run sandbox-response-1, sandbox-response-2 and so on
// across banners, native and full-screen ads. A unit missing from the settings leaves the ad
// source name at its default.
ResponseInfo SandboxAdMob::NewResponseInfo(const std::string& adUnitId) {
    ResponseInfo info;
    info.responseId = "sandbox-response-" + std::to_string(nextResponseId_++);
    if (const AdMobUnitSettings* unit = settings_.FindUnit(adUnitId))
        info.loadedAdSourceName = unit->adSourceName;
    info.mediationAdapterClassName = "SandboxAdapter";
    return info;
}

void SandboxAdMob::Initialize(std::function<void(const InitializationStatus&)> done) {
    std::weak_ptr<SandboxAdMob> weak = weak_from_this();
    After(settings_.initLatencySeconds, [weak, done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        // Set even when no callback was given, and before the callback is delivered, so
        // initialized() can be true a little earlier than the game hears of it.
        self->initialized_ = true;
        if (!done) return;
        InitializationStatus status;
        status.adapters.push_back({"SandboxAdapter", true, "Sandbox ads ready"});
        self->Deliver([done, status] { done(status); });
    });
}

void SandboxAdMob::LoadFullScreenAd(AdFormat format, const std::string& adUnitId,
                                    const AdRequest& request, FullScreenAdLoaded done) {
    RecordRequest(format, adUnitId, request);
    // Latency and error are settled now. Changing the settings during the wait does not alter this
    // load's outcome, though the reward is still read when it finishes.
    LoadDecision decision = LoadDecision::For(settings_, adUnitId, format);
    std::weak_ptr<SandboxAdMob> weak = weak_from_this();
    After(decision.latencySeconds,
          [weak, format, adUnitId, error = decision.error, done = std::move(done)]() mutable {
              if (auto self = weak.lock())
                  self->FinishFullScreenLoad(format, adUnitId, std::move(error), std::move(done));
          });
}

void SandboxAdMob::FinishFullScreenLoad(AdFormat format, const std::string& adUnitId,
                                        std::optional<AdError> error, FullScreenAdLoaded done) {
    // With no callback there is nobody to take the ad, so neither an ad nor a response id is made.
    if (!done) return;
    if (error) {
        Deliver([done = std::move(done), error = std::move(error)] { done(nullptr, error); });
        return;
    }
    Reward reward;
    if (const AdMobUnitSettings* unit = settings_.FindUnit(adUnitId))
        reward = {unit->rewardType, unit->rewardAmount};
    // The time passed in is that of the fill, after the latency, not that of the request.
    auto ad = std::make_shared<SandboxFullScreenAd>(weak_from_this(), format, adUnitId,
                                                    NewResponseInfo(adUnitId), reward,
                                                    DeviceClock::Current().UtcMillis());
    // Pruning at each insertion keeps dead entries from piling up when nobody reads the list.
    Prune(fullScreenAds_);
    fullScreenAds_.push_back(ad);
    // The callback holds the ad strongly, since fullScreenAds_ has only a weak pointer. Once it
    // has run, the ad lives on only if the game kept it.
    Deliver([done = std::move(done), ad] { done(ad, std::nullopt); });
}

// The checks run in order and the first match names the failure: an ad both shown and expired
// reports AD_REUSED. A refused ad is not marked as shown, so it can be tried again, for instance
// after the other ad has closed.
void SandboxAdMob::ShowFullScreenAd(const std::shared_ptr<SandboxFullScreenAd>& ad,
                                    RewardHandler onUserEarnedReward) {
    const AdMobUnitSettings* unit = settings_.FindUnit(ad->adUnitId());
    if (ad->shown()) {
        ad->QueueShowFailure(ShowErrorCode::AD_REUSED, "The ad has already been shown.");
    } else if (ad->IsExpired()) {
        ad->QueueShowFailure(ShowErrorCode::NOT_READY, "The ad has expired.");
    } else if (Engine::Get().paused()) {
        ad->QueueShowFailure(ShowErrorCode::APP_NOT_FOREGROUND,
                             "The app is not in the foreground.");
    } else if (IsShowingFullScreenAd()) {
        ad->QueueShowFailure(ShowErrorCode::INTERNAL_ERROR,
                             "Another full-screen ad is already showing.");
    } else if (unit && unit->showNotReady) {
        ad->QueueShowFailure(ShowErrorCode::NOT_READY, "The ad is not ready.");
    } else {
        // Marked before the show starts, so a second call for the same ad is refused as reused
        // even while the first is still up.
        ad->MarkShown();
        // A unit removed from the settings since the load runs on defaults.
        AdMobUnitSettings run = unit ? *unit : AdMobUnitSettings{};
        showing_ = std::make_shared<FullScreenShow>(weak_from_this(), ad, run,
                                                    std::move(onUserEarnedReward));
        // The local pointer keeps the show alive through Start, even if EndShow clears showing_
        // before Start returns.
        auto show = showing_;
        show->Start(settings_.selfClosing);
    }
}

// Compares identity so that a late call from an earlier show cannot clear the slot of the one that
// followed it.
void SandboxAdMob::EndShow(const FullScreenShow* show) {
    if (showing_.get() == show) showing_.reset();
}

// A show can have ended while still sitting in showing_, so the slot alone is not enough; an ended
// one does not block the next show.
bool SandboxAdMob::IsShowingFullScreenAd() const {
    return showing_ && !showing_->ended();
}

std::shared_ptr<BannerView> SandboxAdMob::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                           AdPosition position) {
    // The list keeps only a weak pointer, so the returned pointer is what keeps the view alive.
    auto view = std::make_shared<SandboxBannerView>(weak_from_this(), adUnitId, size, position);
    Prune(banners_);
    banners_.push_back(view);
    return view;
}

void SandboxAdMob::LoadNativeAd(const std::string& adUnitId, const AdRequest& request,
                                NativeAdCallbacks callbacks) {
    RecordRequest(AdFormat::Native, adUnitId, request);
    // As with full-screen loads, the error and latency are fixed at request time, while the
    // content and click setting are read at the finish.
    LoadDecision decision = LoadDecision::For(settings_, adUnitId, AdFormat::Native);
    std::weak_ptr<SandboxAdMob> weak = weak_from_this();
    After(decision.latencySeconds,
          [weak, adUnitId, error = decision.error, callbacks = std::move(callbacks)]() mutable {
              if (auto self = weak.lock())
                  self->FinishNativeLoad(adUnitId, std::move(error), std::move(callbacks));
          });
}

void SandboxAdMob::FinishNativeLoad(const std::string& adUnitId, std::optional<AdError> error,
                                    NativeAdCallbacks callbacks) {
    if (error) {
        // A failure without a handler ends quietly, but the request was still recorded.
        if (callbacks.onAdFailedToLoad) {
            Deliver([fail = callbacks.onAdFailedToLoad, error = *error] { fail(error); });
        }
        return;
    }
    const AdMobUnitSettings* unit = settings_.FindUnit(adUnitId);
    // Copied out before callbacks is moved into the ad below, after which it can no longer be read
    // here.
    auto loaded = callbacks.onAdLoaded;
    auto ad = std::make_shared<SandboxNativeAd>(
        weak_from_this(), adUnitId, ContentFrom(settings_.nativeContent), NewResponseInfo(adUnitId),
        std::move(callbacks), unit && unit->click);
    Prune(nativeAds_);
    nativeAds_.push_back(ad);
    if (loaded) Deliver([loaded, ad] { loaded(ad); });
}

// A full-screen ad takes precedence over a consent form, and Close uses the same order, so it
// closes what Showing reports.
std::optional<TestAdView> SandboxAdMob::Showing() const {
    if (IsShowingFullScreenAd()) return showing_->View();
    return consent_->FormView();
}

std::vector<TestAdViewBox> SandboxAdMob::ShownAdViews() const {
    std::vector<TestAdViewBox> shown;
    // Asked every frame: read the list in place rather than copy it.
    for (const auto& weak : banners_) {
        auto view = weak.lock();
        // This loop does not prune, so it has to skip expired and destroyed views itself.
        if (view && !view->destroyed() && view->loaded() && view->IsVisible())
            shown.push_back(BoxOf(*view));
    }
    return shown;
}

void SandboxAdMob::Close() {
    if (IsShowingFullScreenAd()) {
        // Holds the show until Close returns, in case closing it leads to EndShow and empties
        // showing_.
        auto show = showing_;
        show->Close();
        return;
    }
    consent_->CloseForm();
}

// Const yet it prunes: the lists are mutable, and dropping dead entries does not change what a
// caller sees.
std::vector<std::shared_ptr<SandboxFullScreenAd>> SandboxAdMob::fullScreenAds() const {
    return Live(fullScreenAds_);
}

std::vector<std::shared_ptr<SandboxBannerView>> SandboxAdMob::banners() const {
    return Live(banners_);
}

std::vector<std::shared_ptr<SandboxNativeAd>> SandboxAdMob::nativeAds() const {
    return Live(nativeAds_);
}

}  // namespace engine::admob
