/*
 * Forwards the game's ad requests to the Advertisements singleton, looked up afresh on each call,
 * and raises that singleton's signals again on this object's own, so listeners need not know where
 * the ads come from. Initialize sets up these relays before it starts the singleton, so events
 * raised during the start already get through. Once the singleton is gone, the show calls that
 * take a callback run it at once, the availability queries answer false and the remaining calls do
 * nothing.
 */
#include "services/ads/AdvertisementsAdManager.h"

#include "services/ads/Advertisements.h"

namespace {

// The manager after quit is gone; every call then behaves as with no network.
Advertisements* Ads() {
    return Advertisements::Instance();
}

// The target is captured by reference, so it has to stay alive for as long as the source can fire.
template <class... Args>
void Relay(Signal<Args...>& from, Signal<Args...>& to) {
    from.Subscribe([&to](Args... args) { to.Invoke(args...); });
}

}  // namespace

AdvertisementsAdManager::AdvertisementsAdManager() = default;

void AdvertisementsAdManager::Initialize() {
    Advertisements* ads = Ads();
    // Leaves before relayed_ is set, so a later call that finds an instance can still connect the
    // signals.
    if (!ads) return;
    // Subscribing a second time would deliver each event twice; the forwarded Initialize below
    // still runs on a repeated call.
    if (!relayed_) {
        relayed_ = true;
        Relay(ads->OnBannerLoaded, OnBannerLoaded);
        Relay(ads->OnBannerLoadFailed, OnBannerLoadFailed);
        Relay(ads->OnBannerShow, OnBannerShow);
        Relay(ads->OnInterstitialLoaded, OnInterstitialLoaded);
        Relay(ads->OnInterstitialLoadFailed, OnInterstitialLoadFailed);
        Relay(ads->OnInterstitialShow, OnInterstitialShow);
        Relay(ads->OnInterstitialClosed, OnInterstitialClosed);
        Relay(ads->OnRewardedLoaded, OnRewardedLoaded);
        Relay(ads->OnRewardedLoadFailed, OnRewardedLoadFailed);
        Relay(ads->OnRewardedShow, OnRewardedShow);
        Relay(ads->OnRewardedClosed, OnRewardedClosed);
        Relay(ads->OnUserEarnRewarded, OnUserEarnRewarded);
        Relay(ads->OnAppOpenShow, OnAppOpenShow);
        Relay(ads->OnPaid, OnPaid);
    }
    ads->Initialize();
}

void AdvertisementsAdManager::ShowInterstitial(const std::string& placement,
                                               std::function<void()> closed) {
    if (Advertisements* ads = Ads()) {
        ads->ShowInterstitial(placement, std::move(closed));
    } else if (closed) {
        // With no ad to wait for, the show ends at once and the waiting screen goes on.
        closed();
    }
}

void AdvertisementsAdManager::ShowRewardedVideo(const std::string& placement,
                                                std::function<void(bool)> complete) {
    if (Advertisements* ads = Ads()) {
        ads->ShowRewardedVideo(placement, std::move(complete));
    } else if (complete) {
        // False means no reward was earned.
        complete(false);
    }
}

void AdvertisementsAdManager::ShowAppOpenAd(const std::string& placement) {
    if (Advertisements* ads = Ads()) ads->ShowAppOpenAd(placement);
}

bool AdvertisementsAdManager::IsAppOpenAvailable() {
    Advertisements* ads = Ads();
    return ads && ads->IsAppOpenAvailable();
}

bool AdvertisementsAdManager::IsInterstitialAvailable() {
    Advertisements* ads = Ads();
    return ads && ads->IsInterstitialAvailable();
}

bool AdvertisementsAdManager::CanShowInterstitial() {
    Advertisements* ads = Ads();
    return ads && ads->CanShowInterstitial();
}

void AdvertisementsAdManager::ShowBanner(BannerPosition position, BannerType type) {
    if (Advertisements* ads = Ads()) ads->ShowBanner(position, type);
}

void AdvertisementsAdManager::HideBanner() {
    if (Advertisements* ads = Ads()) ads->HideBanner();
}

void AdvertisementsAdManager::ShowBannerCollap() {
    if (Advertisements* ads = Ads()) ads->ShowBannerCollap();
}

void AdvertisementsAdManager::SetRegionBuild(bool regional) {
    if (Advertisements* ads = Ads()) ads->isRegionBuild = regional;
}
