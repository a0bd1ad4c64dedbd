/*
 * Takes one ad view through load, display and impression. Load asks the sandbox for a delayed
 * answer, FinishLoad records it, and whichever comes second, the fill or Show, triggers Impress.
 * Notifications go through the sandbox's Deliver, so handlers run after the call that caused them.
 * The view must already be owned by a shared pointer when Load runs, because the timer reaches it
 * through weak_from_this.
 */
#include "applovin/SandboxAdView.h"

#include "applovin/MaxLoadDecision.h"
#include "applovin/SandboxMax.h"

namespace engine::applovin {

SandboxAdView::SandboxAdView(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format,
                             std::string adUnitId, AdViewPosition position)
    : sdk_(std::move(sdk)), format_(format), adUnitId_(std::move(adUnitId)), position_(position) {}

void SandboxAdView::Load() {
    auto sdk = sdk_.lock();
    if (!sdk || destroyed_) return;
    loading_ = true;
    // Makes an earlier answer still on its way stale: after two quick calls only serial 2 passes
    // FinishLoad.
    std::uint64_t serial = ++loadSerial_;
    MaxLoadDecision decision = MaxLoadDecision::For(sdk->settings(), adUnitId_, format_);
    std::weak_ptr<SandboxAdView> weak = weak_from_this();
    sdk->After(decision.latencySeconds, [weak, serial, error = decision.error] {
        if (auto view = weak.lock()) view->FinishLoad(serial, error);
    });
}

void SandboxAdView::FinishLoad(std::uint64_t serial, std::optional<MaxErrorInfo> error) {
    auto sdk = sdk_.lock();
    if (!sdk || destroyed_ || serial != loadSerial_) return;
    loading_ = false;
    if (error) {
        loaded_ = false;
        // The lambda owns the view, so the view outlives its removal from the sandbox; destroyed_
        // is tested again because Destroy may come while this is queued.
        sdk->Deliver([self = shared_from_this(), error = *error](SandboxMax& max) {
            if (!self->destroyed_)
                max.adViewEvents(self->format_).OnAdLoadFailed.Invoke(self->adUnitId_, error);
        });
        return;
    }
    loaded_ = true;
    impressed_ = false;
    Send(Notice::Loaded);
    // Comes after Loaded, so a view shown while loading reports its fill before its revenue.
    if (visible_) Impress();
}

void SandboxAdView::Show() {
    if (destroyed_) return;
    visible_ = true;
    if (loaded_ && !impressed_) Impress();
}

void SandboxAdView::Impress() {
    impressed_ = true;
    Send(Notice::RevenuePaid);
    auto sdk = sdk_.lock();
    if (!sdk) return;
    const MaxUnitSettings* unit = sdk->settings().FindUnit(adUnitId_);
    if (unit && unit->click) Send(Notice::Clicked);
}

void SandboxAdView::Send(Notice notice) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    MaxAdInfo info = sdk->AdInfoFor(adUnitId_, format_, {});
    sdk->Deliver([self = shared_from_this(), notice, info](SandboxMax& max) {
        if (self->destroyed_) return;
        AdViewEvents& events = max.adViewEvents(self->format_);
        switch (notice) {
            case Notice::Loaded:
                events.OnAdLoaded.Invoke(self->adUnitId_, info);
                break;
            case Notice::RevenuePaid:
                events.OnAdRevenuePaid.Invoke(self->adUnitId_, info);
                break;
            case Notice::Clicked:
                events.OnAdClicked.Invoke(self->adUnitId_, info);
                break;
        }
    });
}

}  // namespace engine::applovin
