/*
 * Ties the ad manager's signals and show calls to analytics events and to counters stored in
 * PlayerPrefs. The constructor subscribes the handlers and then starts the manager; from there,
 * close events raise the stored counters, and the counters decide which milestone events are sent.
 * Show requests go straight to the manager with a callback that guards the screen's own action
 * against running twice. The placement and label that ShowVideo stores are shared state, read
 * later by the rewarded show and earn handlers.
 */
#include "services/NorvMobileAdImplement.h"

#include "device/Device.h"
#include "log/Debug.h"
#include "services/FirebaseEventController.h"
#include "storage/PlayerPrefs.h"

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// Milestones 5, 10, ..., 50 of a lifetime counter.
bool IsCampaignMilestone(int count) {
    // The lower bound also keeps out 0, which is divisible by 5. So 45 passes, 12 fails the
    // remainder test and 55 is past the end.
    return count >= 5 && count <= 50 && count % 5 == 0;
}

// A key not stored yet counts as 0, so the first call stores and returns 1. The returned count
// already includes the ad just closed, which is what the milestone tests need.
int Increase(const char* key) {
    int value = PlayerPrefs::GetInt(key, 0) + 1;
    PlayerPrefs::SetInt(key, value);
    return value;
}

}  // namespace

NorvMobileAdImplement::NorvMobileAdImplement(AdManager& ads, FirebaseEventController& firebaseEvent)
    : ads_(ads), firebaseEvent_(firebaseEvent) {
    screenRewarded.clear();
    rewardType.clear();
    // Handlers go in before the manager starts, so that an event raised during its start is not
    // missed.
    Subscribe();
    ads_.Initialize();
    Debug::Log("============> Init Ads");
}

NorvMobileAdImplement::~NorvMobileAdImplement() {
    // The handlers hold this wrapper or its event controller by raw pointer, so they must be gone
    // before the wrapper is. The stored closures refer to the manager's signals, which therefore
    // must still exist here.
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
}

// Static, because the load-failure handlers that call it hold only the event controller. It is
// asked when the failure arrives, so the status is the one of that moment.
const char* NorvMobileAdImplement::InternetStatus() {
    // A desktop has no carrier network: reachable means the local network.
    return engine::Device::IsInternetReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

void NorvMobileAdImplement::Subscribe() {
    // Makes each subscription together with the closure that undoes it, so a handler added through
    // this helper needs no extra code in the destructor.
    auto on = [this](auto& signal, auto handler) {
        int id = signal.Subscribe(std::move(handler));
        unsubscribe_.push_back([&signal, id] { signal.Unsubscribe(id); });
    };
    FirebaseEventController* log = &firebaseEvent_;
    on(ads_.OnBannerLoaded, [log](const std::string&) {
        Debug::Log("==> Banner Loaded");
        log->LogEvent("ad_banner_load_success");
    });
    on(ads_.OnBannerLoadFailed, [log](const std::string&, const AdLoadFailedData& error) {
        Debug::Log("==> Banner Load Failed " + error.ErrorMessage);
        log->LogEvent("ad_banner_load_failed", "error_code", error.ErrorMessage, "internet_status",
                      InternetStatus());
    });
    on(ads_.OnBannerShow, [log](const std::string&) {
        Debug::Log("==> Banner Show");
        log->LogEvent("ad_banner_show");
    });
    on(ads_.OnInterstitialLoaded, [log](const std::string&) {
        Debug::Log("==> Interstitial Loaded");
        log->LogEvent("ad_inter_load_success");
    });
    on(ads_.OnInterstitialLoadFailed, [log](const std::string&, const AdLoadFailedData& error) {
        Debug::Log("==> Interstitial Load Failed " + error.ErrorCode);
        log->LogEvent("ad_inter_load_failed", "error_code", error.ErrorCode, "internet_status",
                      InternetStatus());
    });
    on(ads_.OnInterstitialShow, [log](const std::string&, const std::string&) {
        Debug::Log("==> Interstitial Show");
        log->LogEvent("ad_inter_show");
    });
    on(ads_.OnInterstitialClosed, [this](const std::string&) {
        Debug::Log("==> Interstitial Closed");
        OnInterstitialClosed();
    });
    on(ads_.OnRewardedLoaded, [log](const std::string&) {
        Debug::Log("==> Rewarded Loaded");
        log->LogEvent("ad_video_load_success");
    });
    on(ads_.OnRewardedLoadFailed, [log](const std::string&, const AdLoadFailedData& error) {
        Debug::Log("==> Rewarded Load Failed " + error.ErrorCode);
        log->LogEvent("ad_video_load_failed", "error_code", error.ErrorCode, "internet_status",
                      InternetStatus());
    });
    // Captures the wrapper, not just the controller, because the placement must be read when the
    // event comes: it changes with each ShowVideo call.
    on(ads_.OnRewardedShow, [this](const std::string&, const std::string&) {
        Debug::Log("==> Rewarded Show");
        firebaseEvent_.LogEvent("ad_video_show", "screen_name", screenRewarded);
    });
    on(ads_.OnRewardedClosed, [this](const std::string&) {
        Debug::Log("==> Rewarded Closed");
        OnRewardedClosed();
    });
    on(ads_.OnUserEarnRewarded, [this](const std::string&, const std::string&) {
        Debug::Log("==> User Earn Rewarded");
        firebaseEvent_.LogEvent("ad_video_reward", "screen_name", screenRewarded,
                                "ad_video_rewardType", rewardType);
    });
    on(ads_.OnAppOpenShow, [log](const std::string&, const std::string&) {
        Debug::Log("==> App Open Show");
        log->LogEvent("ad_open_show");
    });
    // Revenue is only written to the debug log here; no analytics event is sent.
    on(ads_.OnPaid, [](const std::string& network, const std::string& adType,
                       const AdPaidData& paid) {
        Debug::Log("==> Paid Event " + network + " " + adType + " " + std::to_string(paid.Value));
    });
}

// The total is worked out from the stored counters, so it has to come after the increase. With no
// videos closed so far, the fifth interstitial sends both the interstitial milestone 5 and the
// total milestone 5.
void NorvMobileAdImplement::OnInterstitialClosed() {
    Increase("inter_count_show_audio_ads");
    int count = Increase(KEY_INTER_COUNT);
    if (IsCampaignMilestone(count)) firebaseEvent_.LogEventInterCountPerday(count);
    LogTotalCount();
}

void NorvMobileAdImplement::OnRewardedClosed() {
    int count = Increase(KEY_VIDEO_COUNT);
    if (IsCampaignMilestone(count)) firebaseEvent_.LogEventVideoCountPerday(count);
    // This counter stops at its maximum: a stored 7 becomes 8, and later closes leave it at 8.
    if (PlayerPrefs::GetInt(KEY_REWARDED_SHOWN_COUNT, 0) < REWARDED_SHOWN_COUNT_MAX)
        Increase(KEY_REWARDED_SHOWN_COUNT);
    LogTotalCount();
}

void NorvMobileAdImplement::LogTotalCount() {
    // Each close adds one to the sum, so 3 videos and 2 interstitials send the milestone 5, and
    // the next close, making 6, sends nothing.
    int total = PlayerPrefs::GetInt(KEY_VIDEO_COUNT, 0) + PlayerPrefs::GetInt(KEY_INTER_COUNT, 0);
    if (IsCampaignMilestone(total)) firebaseEvent_.LogEventAdsPerday(total);
}

void NorvMobileAdImplement::ShowInter(const std::string& placement,
                                      std::function<void()> actionClose) {
    std::weak_ptr<int> alive = alive_;
    FirebaseEventController* log = &firebaseEvent_;
    // The flag is shared because a std::function may be copied: every copy must see that the close
    // was already handled.
    auto done = std::make_shared<bool>(false);
    ads_.ShowInterstitial(placement,
                          [alive, log, placement, actionClose = std::move(actionClose), done] {
                              // Exactly once, even if the manager reported the close twice.
                              if (*done) return;
                              *done = true;
                              // The action runs before the check on the wrapper, so the screen
                              // goes on even when the wrapper is gone, and an action that destroys
                              // the wrapper itself is covered too.
                              if (actionClose) actionClose();
                              if (alive.lock())
                                  log->LogEvent("ad_inter_show", "ad_inter_position", placement);
                          });
}

void NorvMobileAdImplement::ShowVideo(const std::string& placement, const std::string& rewardLabel,
                                      std::function<void()> rewarded) {
    // Stored before the manager is called, since its show and earn events read them, possibly
    // during the call.
    screenRewarded = placement;
    rewardType = rewardLabel;
    auto done = std::make_shared<bool>(false);
    ads_.ShowRewardedVideo(placement, [rewarded = std::move(rewarded), done](bool earned) {
        // A report without a reward does not set the flag, so an earned report that follows it
        // still pays out.
        if (!earned || *done) return;
        *done = true;
        if (rewarded) rewarded();
    });
}

void NorvMobileAdImplement::ShowBanner() {
    ads_.ShowBanner(BannerPosition::BOTTOM, BannerType::Adaptive);
}

void NorvMobileAdImplement::HideBanner() {
    ads_.HideBanner();
}

void NorvMobileAdImplement::ShowAppOpenAd() {
    ads_.ShowAppOpenAd("resume");
}

bool NorvMobileAdImplement::IsAppOpenAvailable() {
    return ads_.IsAppOpenAvailable();
}

bool NorvMobileAdImplement::IsInterAvailable() {
    return ads_.CanShowInterstitial() && ads_.IsInterstitialAvailable();
}
