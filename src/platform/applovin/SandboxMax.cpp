/*
 * Answers the game's ad calls from the sandbox settings. A full-screen load takes its outcome from
 * MaxLoadDecision, waits in After and lands in FinishLoad, which updates the unit's state and
 * queues the event with Deliver. ShowAd spends a ready unit and hands it to a MaxFullScreenShow,
 * held in showing_ until EndShow; banners and MRECs sit in adViews_ and run their own loads.
 * Timers and queued events hold weak pointers to the sandbox, so they find it only if a shared
 * pointer owns it, as Create arranges.
 */
#include "applovin/SandboxMax.h"

#include <algorithm>

#include "adsandbox/RealTime.h"
#include "applovin/MaxFullScreenShow.h"
#include "applovin/MaxLoadDecision.h"
#include "applovin/SandboxAdView.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

namespace engine::applovin {

namespace {

// An out-of-range format (a bad cast) reads as the first one rather than
// indexing past the tables.
int Index(MaxAdFormat format) {
    int i = static_cast<int>(format);
    return i >= 0 && i < MAX_AD_FORMATS ? i : 0;
}

TestAdViewPlace PlaceOf(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopLeft:
            return TestAdViewPlace::TopLeft;
        case AdViewPosition::TopCenter:
            return TestAdViewPlace::TopCenter;
        case AdViewPosition::TopRight:
            return TestAdViewPlace::TopRight;
        case AdViewPosition::Centered:
            return TestAdViewPlace::Center;
        case AdViewPosition::CenterLeft:
            return TestAdViewPlace::CenterLeft;
        case AdViewPosition::CenterRight:
            return TestAdViewPlace::CenterRight;
        case AdViewPosition::BottomLeft:
            return TestAdViewPlace::BottomLeft;
        case AdViewPosition::BottomCenter:
            return TestAdViewPlace::BottomCenter;
        case AdViewPosition::BottomRight:
            return TestAdViewPlace::BottomRight;
    }
    return TestAdViewPlace::BottomCenter;  // an out-of-range cast
}

// MAX sizes its banners by device (320 x 50 on phones, 728 x 90 on
// tablets) unless the game sets a width; an MREC is always 300 x 250.
TestAdViewBox BoxOf(const SandboxAdView& view, bool tablet) {
    TestAdViewBox box;
    box.network = "AppLovin";
    box.unitId = view.adUnitId();
    box.place = PlaceOf(view.position());
    if (view.format() == MaxAdFormat::MRec) {
        box.kind = "mrec";
        box.width = 300.0f;
        box.height = 250.0f;
    } else {
        box.kind = "banner";
        // A set width changes only the width: 400 on a tablet gives 400 x 90, while a phone
        // without one gets 320 x 50.
        box.width = view.width().value_or(tablet ? 728.0f : 320.0f);
        box.height = tablet ? 90.0f : 50.0f;
    }
    return box;
}

}  // namespace

// make_shared needs a public constructor; the private Key keeps code outside the class from
// calling it, so no sandbox exists without a shared owner.
std::shared_ptr<SandboxMax> SandboxMax::Create(MaxSandboxSettings settings) {
    return std::make_shared<SandboxMax>(Key{}, std::move(settings));
}

SandboxMax::SandboxMax(Key, MaxSandboxSettings settings) : settings_(std::move(settings)) {}

// Joins the worker thread (in callbacks_); what it still held is dropped.
SandboxMax::~SandboxMax() = default;

void SandboxMax::Deliver(std::function<void(SandboxMax&)> send) {
    std::weak_ptr<SandboxMax> weak = weak_from_this();
    // The sandbox is held while the notification runs: a handler may drop it.
    auto callback = [weak, send = std::move(send)] {
        if (auto self = weak.lock()) send(*self);
    };
    // The route is read at each call, so a change of workerThread at run time affects later
    // notifications, not those already queued.
    callbacks_.Send(settings_.workerThread ? adsandbox::CallbackRoute::Route::WorkerThenMain
                                           : adsandbox::CallbackRoute::Route::MainThread,
                    std::move(callback));
}

void SandboxMax::After(float seconds, std::function<void()> action) {
    adsandbox::AfterRealSeconds(seconds, std::move(action));
}

bool SandboxMax::WaitForCallbackThread(std::chrono::milliseconds timeout) {
    return callbacks_.WaitForWorker(timeout);
}

MaxSdkConfiguration SandboxMax::configuration() const {
    return {settings_.countryCode, true};
}

void SandboxMax::InitializeSdk() {
    // Repeated calls, during the wait or after it, neither restart the timer nor send a second
    // event.
    if (initializing_ || initialized_) return;
    // Returns before initializing_ is set, so the game can set a key and call again.
    if (sdkKey_.empty()) {
        Debug::LogWarning(
            "AppLovin sandbox: InitializeSdk without an SDK key; the SDK does not start");
        return;
    }
    if (sdkKey_ != settings_.sdkKey) {
        Debug::LogWarning("AppLovin sandbox: the SDK key \"" + sdkKey_ +
                          "\" is not the sandbox's; starting anyway");
    }
    initializing_ = true;
    std::weak_ptr<SandboxMax> weak = weak_from_this();
    After(settings_.initLatencySeconds, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->initializing_ = false;
        // Set before the event is queued: IsInitialized can already be true while the game's
        // handler has yet to run.
        self->initialized_ = true;
        self->Deliver([](SandboxMax& max) { max.onSdkInitialized_.Invoke(max.configuration()); });
    });
}

MaxAdInfo SandboxMax::AdInfoFor(const std::string& adUnitId, MaxAdFormat format,
                                const std::string& placement) const {
    MaxAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = MaxAdFormatName(format);
    info.placement = placement;
    info.networkPlacement = "sandbox-" + adUnitId;
    info.creativeIdentifier = "sandbox-creative";
    // A unit missing from the settings still gets its ids and placement, with an empty network
    // name and revenue 0.
    if (const MaxUnitSettings* unit = settings_.FindUnit(adUnitId)) {
        info.networkName = unit->networkName;
        info.revenue = unit->revenue;
        info.revenuePrecision = unit->revenuePrecision;
    }
    return info;
}

FullScreenAdEvents& SandboxMax::fullScreenEvents(MaxAdFormat format) {
    return fullScreenEvents_[Index(format)];
}

AdViewEvents& SandboxMax::adViewEvents(MaxAdFormat format) {
    return adViewEvents_[Index(format)];
}

void SandboxMax::LoadAd(MaxAdFormat format, const std::string& adUnitId) {
    if (!IsFullScreen(format)) {
        Debug::LogWarning(std::string("AppLovin sandbox: LoadAd is for full-screen ads, not ") +
                          MaxAdFormatName(format));
        return;
    }
    const MaxUnitSettings* unit = settings_.FindUnit(adUnitId);
    std::uint64_t serial = 0;  // 0: a unit without a state (unknown ids get none)
    // A unit whose format text does not parse, or names another format, gets no state either. The
    // request goes on with serial 0 and is still answered, but it can never make the unit ready.
    if (unit && ParseMaxAdFormat(unit->format) == format) {
        // A load already in flight is not repeated.
        UnitState& state = units_[adUnitId];
        // The repeated call gets no event of its own; the load in flight answers for both.
        if (state.loading) return;
        state.format = format;
        state.loading = true;
        // Loading again gives up an ad that was ready: until the new answer arrives, IsAdReady is
        // false and ShowAd fails.
        state.ready = false;
        // Counts from 1, so a real load never carries the 0 kept for units without a state.
        serial = ++state.serial;
    }
    // The outcome is fixed when the load starts; settings changed during the wait do not alter its
    // latency or error.
    MaxLoadDecision decision = MaxLoadDecision::For(settings_, adUnitId, format);
    std::weak_ptr<SandboxMax> weak = weak_from_this();
    After(decision.latencySeconds, [weak, format, adUnitId, serial, error = decision.error] {
        if (auto self = weak.lock()) self->FinishLoad(format, adUnitId, serial, error);
    });
}

void SandboxMax::FinishLoad(MaxAdFormat format, const std::string& adUnitId, std::uint64_t serial,
                            std::optional<MaxErrorInfo> error) {
    // Serial 0 skips the lookup, so an answer for a request without a state cannot touch a unit of
    // the same id.
    auto it = serial != 0 ? units_.find(adUnitId) : units_.end();
    if (it != units_.end()) {
        // Only the load in flight answers.
        if (it->second.serial != serial) return;
        it->second.loading = false;
        // Recorded before the event is queued, so the unit can be shown from here on, even before
        // OnAdLoaded reaches the game.
        it->second.ready = !error;
    }
    if (error) {
        Deliver([format, adUnitId, error = *error](SandboxMax& max) {
            max.fullScreenEvents(format).OnAdLoadFailed.Invoke(adUnitId, error);
        });
        return;
    }
    Deliver([format, adUnitId, info = AdInfoFor(adUnitId, format, {})](SandboxMax& max) {
        max.fullScreenEvents(format).OnAdLoaded.Invoke(adUnitId, info);
    });
}

// The format must match the one last loaded: an id loaded as rewarded is not ready as an
// interstitial.
bool SandboxMax::IsAdReady(MaxAdFormat format, const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == format && it->second.ready;
}

// Leaves the unit's state alone, so an ad refused because another is showing stays ready and can
// be shown later.
void SandboxMax::FailDisplay(MaxAdFormat format, const std::string& adUnitId,
                             const std::string& placement, int code) {
    MaxErrorInfo error;
    error.code = code;
    error.message = MaxErrorMessage(code);
    Deliver(
        [format, adUnitId, error, info = AdInfoFor(adUnitId, format, placement)](SandboxMax& max) {
            max.fullScreenEvents(format).OnAdDisplayFailed.Invoke(adUnitId, error, info);
        });
}

void SandboxMax::ShowAd(MaxAdFormat format, const std::string& adUnitId,
                        const std::string& placement) {
    if (!IsFullScreen(format)) return;
    const MaxUnitSettings* unit = settings_.FindUnit(adUnitId);
    // Tested before readiness, so a second show during an ad reports -23 even when its own unit is
    // not loaded, where it would otherwise report -24.
    if (IsShowingFullScreenAd()) {
        FailDisplay(format, adUnitId, placement, MaxErrorCode::FULLSCREEN_AD_ALREADY_SHOWING);
    } else if (!IsAdReady(format, adUnitId) || (unit && unit->showNotReady)) {
        FailDisplay(format, adUnitId, placement, MaxErrorCode::FULLSCREEN_AD_NOT_READY);
    } else {
        // The loaded ad is used up; the game loads the next one.
        units_[adUnitId].ready = false;
        // The unit may have left the settings since its load, for example through SetSettings; the
        // show then runs on default unit settings.
        MaxUnitSettings run = unit ? *unit : MaxUnitSettings{};
        showing_ = std::make_shared<MaxFullScreenShow>(weak_from_this(), format,
                                                       AdInfoFor(adUnitId, format, placement), run);
        // showing_ is set before Start, so an EndShow made during Start finds it; this second
        // owner keeps the show alive should that reset showing_.
        auto show = showing_;
        show->Start(settings_.selfClosing);
    }
}

void SandboxMax::EndShow(const MaxFullScreenShow* show) {
    // The pointer is compared so that a late call from an earlier show cannot clear the one that
    // replaced it.
    if (showing_.get() == show) showing_.reset();
}

bool SandboxMax::IsShowingFullScreenAd() const {
    // A show that has ended but is still held no longer blocks the next ShowAd.
    return showing_ && !showing_->ended();
}

std::optional<TestAdView> SandboxMax::Showing() const {
    if (!IsShowingFullScreenAd()) return std::nullopt;
    return showing_->View();
}

void SandboxMax::Close() {
    if (!IsShowingFullScreenAd()) return;
    // Holds the show through its own Close, which may lead to EndShow dropping the sandbox's
    // reference.
    auto show = showing_;
    show->Close();
}

std::vector<TestAdViewBox> SandboxMax::ShownAdViews() const {
    std::vector<TestAdViewBox> shown;
    for (const auto& [unit, view] : adViews_) {
        // A view whose latest load failed is left out even while visible, since FinishLoad clears
        // its loaded flag.
        if (view && !view->destroyed() && view->loaded() && view->visible())
            shown.push_back(BoxOf(*view, settings_.tablet));
    }
    return shown;
}

SandboxAdView* SandboxMax::ViewOf(MaxAdFormat format, const std::string& adUnitId) {
    auto it = adViews_.find(adUnitId);
    // A format that does not match counts as no view, so the calls built on this one silently
    // ignore a banner call for an MREC's id.
    if (it == adViews_.end() || it->second->format() != format) return nullptr;
    return it->second.get();
}

// Looks up by id alone, with no format check, unlike ViewOf.
const SandboxAdView* SandboxMax::FindAdView(const std::string& adUnitId) const {
    auto it = adViews_.find(adUnitId);
    return it == adViews_.end() ? nullptr : it->second.get();
}

void SandboxMax::CreateAdView(MaxAdFormat format, const std::string& adUnitId,
                              AdViewPosition position) {
    if (format != MaxAdFormat::Banner && format != MaxAdFormat::MRec) return;
    // A unit has one view: creating it again replaces the old one.
    if (auto it = adViews_.find(adUnitId); it != adViews_.end()) it->second->Destroy();
    // The new view starts hidden and without the old one's width, colour or extra parameters;
    // these must be set again.
    auto view = std::make_shared<SandboxAdView>(weak_from_this(), format, adUnitId, position);
    adViews_[adUnitId] = view;
    view->Load();
}

void SandboxMax::DestroyAdView(MaxAdFormat format, const std::string& adUnitId) {
    if (SandboxAdView* view = ViewOf(format, adUnitId)) {
        // Erasing alone would not silence the view: queued notifications own it too and stop only
        // on its destroyed flag.
        view->Destroy();
        adViews_.erase(adUnitId);
    }
}

void SandboxMax::ShowAdView(MaxAdFormat format, const std::string& adUnitId) {
    // A call before CreateAdView is dropped, not remembered, so the view must be created first.
    if (SandboxAdView* view = ViewOf(format, adUnitId)) view->Show();
}

void SandboxMax::HideAdView(MaxAdFormat format, const std::string& adUnitId) {
    if (SandboxAdView* view = ViewOf(format, adUnitId)) view->Hide();
}

void SandboxMax::SetAdViewExtraParameter(MaxAdFormat format, const std::string& adUnitId,
                                         const std::string& key, const std::string& value) {
    if (SandboxAdView* view = ViewOf(format, adUnitId)) view->SetExtraParameter(key, value);
}

void SandboxMax::SetAdViewWidth(MaxAdFormat format, const std::string& adUnitId, float width) {
    if (SandboxAdView* view = ViewOf(format, adUnitId)) view->SetWidth(width);
}

void SandboxMax::SetAdViewBackgroundColor(MaxAdFormat format, const std::string& adUnitId,
                                          Color color) {
    if (SandboxAdView* view = ViewOf(format, adUnitId)) view->SetBackgroundColor(color);
}

}  // namespace engine::applovin
