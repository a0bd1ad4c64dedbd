/*
 * Turns the shared show's notices into MAX events. Each notice goes to the SDK's Deliver as a
 * closure; when that runs, the ad's format picks the event set and the notice picks the event in
 * it. The SDK is held weakly, so a show does not keep it alive, and notices are dropped once it is
 * gone.
 */
#include "applovin/MaxFullScreenShow.h"

#include <string>

#include "applovin/SandboxMax.h"

namespace engine::applovin {

// Only the Rewarded format counts as rewarded for the base class, which holds back the reward
// notice for the others. The reward is copied now, so later changes to the unit's settings do not
// alter this show.
MaxFullScreenShow::MaxFullScreenShow(std::weak_ptr<SandboxMax> sdk, MaxAdFormat format,
                                     MaxAdInfo info, const MaxUnitSettings& unit)
    : TestAdShow(unit, format == MaxAdFormat::Rewarded),
      sdk_(std::move(sdk)),
      format_(format),
      info_(std::move(info)),
      reward_{unit.rewardLabel, unit.rewardAmount} {}

void MaxFullScreenShow::Send(Notice notice) {
    auto sdk = sdk_.lock();
    if (!sdk) return;
    // Captures copies and not this, because the show may be gone by the time the closure runs.
    sdk->Deliver([notice, format = format_, info = info_, reward = reward_](SandboxMax& max) {
        FullScreenAdEvents& events = max.fullScreenEvents(format);
        const std::string& unit = info.adUnitIdentifier;
        switch (notice) {
            case Notice::Shown:
                events.OnAdDisplayed.Invoke(unit, info);
                break;
            case Notice::Clicked:
                events.OnAdClicked.Invoke(unit, info);
                break;
            case Notice::Reward:
                events.OnAdReceivedReward.Invoke(unit, reward, info);
                break;
            case Notice::Dismissed:
                events.OnAdHidden.Invoke(unit, info);
                break;
            case Notice::Paid:
                events.OnAdRevenuePaid.Invoke(unit, info);
                break;
        }
    });
}

void MaxFullScreenShow::Ended() {
    // The SDK may release the show in this call, so no member may be touched after it.
    if (auto sdk = sdk_.lock()) sdk->EndShow(this);
}

TestAdView MaxFullScreenShow::View() const {
    TestAdView view = BaseView();
    view.network = "AppLovin";
    view.kind = MaxAdFormatName(format_);
    view.unitId = info_.adUnitIdentifier;
    view.placement = info_.placement;
    return view;
}

}  // namespace engine::applovin
