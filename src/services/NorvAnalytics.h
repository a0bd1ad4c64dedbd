// NorvAnalytics: the plug-in set's analytics facade, created by the services
// hub. It sends the launch-level events (first open, day and session
// milestones, user active, loading start) and the rest of the plug-in's
// event set; each event goes to the analytics service when it is available,
// and is offered to the attribution wrapper whatever the analytics state.
// Nothing at all is sent while analytics is switched off.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "firebase/AnalyticsService.h"
#include "services/LevelEndResultType.h"
#include "services/UserActiveData.h"

class NorvAnalytics {
public:
    using TextParams = std::vector<std::pair<std::string, std::string>>;
    using ValueParams = engine::firebase::AnalyticsParameters;

    static constexpr std::array<int, 6> campaignValidArray{1, 3, 8, 10, 15, 20};
    static constexpr std::array<int, 7> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array<int, 5> campaignSessionValid{1, 2, 3, 4, 5};

    bool IsFirebaseInitialized = false;
    bool EnableAnalytics = false;
    bool EnableDebug = false;

    // The hub's launch record and start time, read for "day", "session" and
    // the play times; the record must outlive this facade.
    void SetLaunch(const UserActiveData* userActive, double timeStart);

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, std::string_view paramName,
                  std::string_view paramValue);
    void LogEvent(std::string_view eventName, std::string_view paramName, int paramValue);
    void LogEvent(std::string_view eventName, std::string_view paramName, std::int64_t paramValue);
    void LogEvent(std::string_view eventName, std::string_view paramName, double paramValue);
    // Map forms: every value is sent as its text, in the order given.
    void LogEvent(std::string_view eventName, const TextParams& dicParams);
    void LogEvent(std::string_view eventName, const ValueParams& dicParams);

    void LoadingStart();
    void LoadingEnd();
    void TutorialBegin();
    void TutorialComplete();
    void TutorialStep(int step);
    void SettingSound(bool on);
    void SettingMusic(bool on);
    void SettingVibrate(bool on);
    void LevelStart(int level, int userLevel, std::string_view map);
    void LevelEnd(int level, LevelEndResultType result, int userLevel, std::string_view map);
    void RateShow(std::string_view position);
    void RateNotNow();
    void RateSubmit(int star);
    void SpendVirtualCurrency(std::int64_t value, std::string_view currency, std::string_view item);
    void EarnVirtualCurrency(std::int64_t value, std::string_view currency,
                             std::string_view source);

    // Milestones: sent only for the numbers of the matching list.
    void CampaignLevelUp(int n);
    void CampaignMatchStart(int n);
    void CampaignAdTotalView(int n);
    void CampaignAdInterView(int n);
    void CampaignAdVideoView(int n);
    void CampaignDay();
    void CampaignSession();
    void CampaignFirstOpen();
    void GeneralUserActive();

    void AdVideoLoadSuccess(std::string_view position);
    void AdVideoShow(std::string_view position);
    void AdInterLoadSuccess(std::string_view position);
    void AdInterShow(std::string_view position);
    void AdOpenShow(std::string_view position);
    void AdNativeShow(std::string_view position);
    void AdBannerShow();
    void AdNativeLoadSuccess(std::string_view position);
    void AdVideoRewarded(std::string_view position, std::string_view rewardType);
    void AdVideoLoadFailed(int code, std::string_view message, std::string_view position,
                           std::string_view domain, std::string_view response);
    void AdInterLoadFailed(int code, std::string_view message, std::string_view position,
                           std::string_view domain, std::string_view response);
    void AdNativeLoadFailed(int code, std::string_view message, std::string_view position,
                            std::string_view domain, std::string_view response);

    void CrossFrameShow(std::string_view position);
    void CrossListShow(std::string_view position);
    void CrossFrameClick(std::string_view position, std::string_view packageName);
    void CrossListClick(std::string_view position, std::string_view packageName);

    void UnlockAchievementLevel(int n);
    void UnlockAchievement(std::string_view name, int value);

    // Ad revenue to the analytics service (sent only while it is available).
    void LogAdImpression(std::string_view network, std::string_view adType,
                         std::string_view mediation, std::string_view adUnit, double value,
                         std::int64_t microValue, std::string_view currency);

private:
    void Send(std::string_view eventName, ValueParams params);
    ValueParams DaySession() const;
    double PlayTime() const;
    void LevelParams(ValueParams& params, int level, int userLevel, std::string_view map) const;
    void AdLoadFailed(const char* eventName, const char* positionParam, int code,
                      std::string_view message, std::string_view position, std::string_view domain,
                      std::string_view response);

    const UserActiveData* userActive_ = nullptr;
    double timeStart_ = 0.0;
};
