// NorvMobileAdImplement: the game-side ad wrapper, created by the service hub
// during start-up and reached by every screen through it. Screens ask it for
// interstitials and rewarded videos instead of the ad manager: it adds each
// ad's analytics, counts the ads closed, and keeps the reward convention —
// an interstitial's close action runs exactly once, a video's reward at most
// once and only when earned.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/AdManager.h"

class FirebaseEventController;

class NorvMobileAdImplement {
public:
    static constexpr const char* KEY_INTER_COUNT = "keyInterCount";
    static constexpr const char* KEY_VIDEO_COUNT = "keyVideoCount";
    static constexpr const char* KEY_REWARDED_SHOWN_COUNT = "keyname_rewarded_shown_count";
    static constexpr int REWARDED_SHOWN_COUNT_MAX = 8;

    // Subscribes to the manager's events and starts it (a second start does
    // nothing). Both must outlive the wrapper.
    NorvMobileAdImplement(AdManager& ads, FirebaseEventController& firebaseEvent);
    ~NorvMobileAdImplement();
    NorvMobileAdImplement(const NorvMobileAdImplement&) = delete;
    NorvMobileAdImplement& operator=(const NorvMobileAdImplement&) = delete;

    // Placement and reward label of the last rewarded request.
    std::string screenRewarded;
    std::string rewardType;

    void ShowInter(const std::string& placement, std::function<void()> actionClose);
    void ShowVideo(const std::string& placement, const std::string& rewardLabel,
                   std::function<void()> rewarded);
    void ShowBanner();
    void HideBanner();
    void ShowAppOpenAd();
    bool IsAppOpenAvailable();
    bool IsInterAvailable();

private:
    void Subscribe();
    void OnInterstitialClosed();
    void OnRewardedClosed();
    void LogTotalCount();
    static const char* InternetStatus();

    AdManager& ads_;
    FirebaseEventController& firebaseEvent_;
    // Ad callbacks may come after the wrapper is gone (at quit): they then
    // still run the caller's action, but log nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::vector<std::function<void()>> unsubscribe_;
};
