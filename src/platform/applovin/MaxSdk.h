// MaxSdk: the AppLovin MAX SDK as the game calls it — start-up with the SDK
// key, privacy flags, full-screen ads (interstitial, rewarded, app-open) and
// ad views (banner, MREC), all addressed by unit id, with notifications per
// format. AppLovin::Sdk() gives the installed one: the sandbox (SandboxMax)
// or a test's fake.
#pragma once

#include <string>

#include "applovin/MaxAdEvents.h"
#include "applovin/MaxTypes.h"
#include "runtime/Math.h"

namespace engine::applovin {

// Has two layers. The virtual calls take the format as an argument and are all that an
// implementation overrides; the named calls below them are plain forwarders that fix the format,
// so both routes reach the same state and events. Requests return nothing: their outcome comes
// through the events.
class MaxSdk {
public:
    virtual ~MaxSdk() = default;

    // InitializeSdk takes no argument, so the key can only come in through here.
    virtual void SetSdkKey(const std::string& key) = 0;
    // OnSdkInitialized follows, once.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // MaxEvent does not replay: a handler added after the one notification hears nothing, so late
    // callers should ask IsInitialized first. The reference lets them add to the SDK's own event.
    virtual MaxEvent<MaxSdkConfiguration>& OnSdkInitialized() = 0;
    virtual MaxSdkConfiguration configuration() const = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    // A plain bool: once given, consent can be changed here but not put back to "not set". The
    // same holds for SetDoNotSell.
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual bool IsTablet() const = 0;

    // Full-screen formats (Interstitial, Rewarded, AppOpen).
    virtual void LoadAd(MaxAdFormat format, const std::string& adUnitId) = 0;
    // The answer to ask for just before ShowAd. LoadAd itself reports by OnAdLoaded or
    // OnAdLoadFailed of the same format's events.
    virtual bool IsAdReady(MaxAdFormat format, const std::string& adUnitId) const = 0;
    // Success and failure both arrive as events, OnAdDisplayed or OnAdDisplayFailed, so code that
    // pauses the game for an ad must listen to both.
    virtual void ShowAd(MaxAdFormat format, const std::string& adUnitId,
                        const std::string& placement) = 0;
    // One set serves all units of a format. Handlers get the unit id as their first argument and
    // must compare it when the game uses several units.
    virtual FullScreenAdEvents& fullScreenEvents(MaxAdFormat format) = 0;

    // Ad views (Banner, MRec): created for a unit at a position, they load by themselves.
    virtual void CreateAdView(MaxAdFormat format, const std::string& adUnitId,
                              AdViewPosition position) = 0;
    virtual void DestroyAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void ShowAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void HideAdView(MaxAdFormat format, const std::string& adUnitId) = 0;
    virtual void SetAdViewExtraParameter(MaxAdFormat format, const std::string& adUnitId,
                                         const std::string& key, const std::string& value) = 0;
    virtual void SetAdViewWidth(MaxAdFormat format, const std::string& adUnitId, float width) = 0;
    virtual void SetAdViewBackgroundColor(MaxAdFormat format, const std::string& adUnitId,
                                          Color color) = 0;
    // Shared by all units of the format, as with full-screen ads, but a smaller set: there is no
    // displayed, hidden or reward event to wait for.
    virtual AdViewEvents& adViewEvents(MaxAdFormat format) = 0;

    // The calls by their format's name.
    void LoadInterstitial(const std::string& id) { LoadAd(MaxAdFormat::Interstitial, id); }
    bool IsInterstitialReady(const std::string& id) const {
        return IsAdReady(MaxAdFormat::Interstitial, id);
    }
    // A caller that names no placement passes an empty one on to ShowAd.
    void ShowInterstitial(const std::string& id, const std::string& placement = {}) {
        ShowAd(MaxAdFormat::Interstitial, id, placement);
    }
    void LoadRewardedAd(const std::string& id) { LoadAd(MaxAdFormat::Rewarded, id); }
    bool IsRewardedAdReady(const std::string& id) const {
        return IsAdReady(MaxAdFormat::Rewarded, id);
    }
    // The call does not tell whether the reward was earned; grant it from OnAdReceivedReward in
    // rewardedEvents. It may come after OnAdHidden, so hiding alone does not prove that there is
    // none.
    void ShowRewardedAd(const std::string& id, const std::string& placement = {}) {
        ShowAd(MaxAdFormat::Rewarded, id, placement);
    }
    void LoadAppOpenAd(const std::string& id) { LoadAd(MaxAdFormat::AppOpen, id); }
    bool IsAppOpenAdReady(const std::string& id) const {
        return IsAdReady(MaxAdFormat::AppOpen, id);
    }
    void ShowAppOpenAd(const std::string& id, const std::string& placement = {}) {
        ShowAd(MaxAdFormat::AppOpen, id, placement);
    }
    // The same object as fullScreenEvents gives, so handlers added by either route share one list
    // and their ids work with both.
    FullScreenAdEvents& interstitialEvents() { return fullScreenEvents(MaxAdFormat::Interstitial); }
    FullScreenAdEvents& rewardedEvents() { return fullScreenEvents(MaxAdFormat::Rewarded); }
    FullScreenAdEvents& appOpenEvents() { return fullScreenEvents(MaxAdFormat::AppOpen); }

    // Follow with the other banner calls for the same id: the format travels with each call, so
    // the MREC calls would ask for a different kind of view.
    void CreateBanner(const std::string& id, AdViewPosition p) {
        CreateAdView(MaxAdFormat::Banner, id, p);
    }
    void DestroyBanner(const std::string& id) { DestroyAdView(MaxAdFormat::Banner, id); }
    void ShowBanner(const std::string& id) { ShowAdView(MaxAdFormat::Banner, id); }
    void HideBanner(const std::string& id) { HideAdView(MaxAdFormat::Banner, id); }
    void SetBannerExtraParameter(const std::string& id, const std::string& key,
                                 const std::string& value) {
        SetAdViewExtraParameter(MaxAdFormat::Banner, id, key, value);
    }
    void SetBannerWidth(const std::string& id, float width) {
        SetAdViewWidth(MaxAdFormat::Banner, id, width);
    }
    void SetBannerBackgroundColor(const std::string& id, Color c) {
        SetAdViewBackgroundColor(MaxAdFormat::Banner, id, c);
    }
    AdViewEvents& bannerEvents() { return adViewEvents(MaxAdFormat::Banner); }

    // MRECs have no named calls for width, extra parameters or background color; use the calls
    // that take a format.
    void CreateMRec(const std::string& id, AdViewPosition p) {
        CreateAdView(MaxAdFormat::MRec, id, p);
    }
    void DestroyMRec(const std::string& id) { DestroyAdView(MaxAdFormat::MRec, id); }
    void ShowMRec(const std::string& id) { ShowAdView(MaxAdFormat::MRec, id); }
    void HideMRec(const std::string& id) { HideAdView(MaxAdFormat::MRec, id); }
    AdViewEvents& mrecEvents() { return adViewEvents(MaxAdFormat::MRec); }
};

}  // namespace engine::applovin
