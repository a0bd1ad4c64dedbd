/*
 * Drives one MREC ad through the MAX SDK and turns the SDK's shared notices into this view's own
 * events. Create subscribes, destroys any earlier MREC and records the new unit; Show and Hide
 * then act on that recorded unit. The handlers reach the view through a shared Link.
 */
#include "services/ads/MaxMRecAdView.h"

#include "applovin/AppLovin.h"

using namespace engine::applovin;

struct MaxMRecAdView::Link {
    MaxMRecAdView* view;
};

MaxMRecAdView::MaxMRecAdView() : link_(std::make_shared<Link>(Link{this})) {}

MaxMRecAdView::~MaxMRecAdView() {
    // A handler that still finds the Link alive then reads null and drops its notice.
    link_->view = nullptr;
}

void MaxMRecAdView::Subscribe() {
    // The handlers are not removed again, so a second round would pass on each notice twice.
    if (subscribed_) return;
    subscribed_ = true;
    std::weak_ptr<Link> weak = link_;
    // The notices of every MREC unit arrive here; only our unit's are passed on.
    auto ours = [weak](const std::string& unit) -> MaxMRecAdView* {
        auto link = weak.lock();
        // The unit is compared at call time, so after another Create the same handlers follow the
        // new id.
        if (!link || !link->view || !link->view->created_ || unit != link->view->adUnitId_)
            return nullptr;
        return link->view;
    };
    AdViewEvents& events = AppLovin::Sdk().mrecEvents();
    events.OnAdLoaded.Add([ours](const std::string& unit, const MaxAdInfo&) {
        if (MaxMRecAdView* view = ours(unit)) view->OnLoaded.Invoke();
    });
    events.OnAdLoadFailed.Add([ours](const std::string& unit, const MaxErrorInfo& error) {
        if (MaxMRecAdView* view = ours(unit))
            view->OnLoadFailed.Invoke(MaxErrorCodeName(error.code));
    });
    events.OnAdClicked.Add([ours](const std::string& unit, const MaxAdInfo&) {
        if (MaxMRecAdView* view = ours(unit)) view->OnClicked.Invoke();
    });
    events.OnAdRevenuePaid.Add([ours](const std::string& unit, const MaxAdInfo&) {
        if (MaxMRecAdView* view = ours(unit)) view->OnRevenuePaid.Invoke();
    });
}

void MaxMRecAdView::Create(const std::string& adUnitId) {
    Subscribe();
    MaxSdk& sdk = AppLovin::Sdk();
    // Must come before the assignment below, while adUnitId_ still names the old view.
    if (created_) sdk.DestroyMRec(adUnitId_);
    adUnitId_ = adUnitId;
    created_ = true;
    sdk.CreateMRec(adUnitId_, AdViewPosition::BottomCenter);
}

void MaxMRecAdView::Show() {
    if (created_) AppLovin::Sdk().ShowMRec(adUnitId_);
}

void MaxMRecAdView::Hide() {
    if (created_) AppLovin::Sdk().HideMRec(adUnitId_);
}
