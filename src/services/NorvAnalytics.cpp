/*
 * Turns game, ad and campaign happenings into named events with typed parameters. The public
 * methods build a parameter list and end in Send, which gives the event to Firebase when that is
 * ready, to NorvAdjust as text, and to the debug log if wanted. Level, currency and several
 * campaign events start from DaySession, which reads the activity record given to SetLaunch, and
 * play times count from the start time given there, so SetLaunch belongs before them.
 */
#include "services/NorvAnalytics.h"

#include <algorithm>
#include <exception>

#include "firebase/FirebaseServices.h"
#include "log/Debug.h"
#include "runtime/Time.h"
#include "services/NorvAdjust.h"

using engine::firebase::AnalyticsParameter;
using engine::firebase::ParameterText;

namespace {

// Linear search, with the array size deduced so that the campaign lists can differ in length.
template <std::size_t N>
bool IsIn(const std::array<int, N>& list, int n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

// Makes an owned copy, because a parameter list outlives the expression that builds it and must
// not point into the caller's text.
std::string Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

// The record is kept as a plain pointer, not copied: it must outlive its use here, and later
// changes to it show up in later events. timeStart has to come from the same clock as
// Time::timeAsDouble, since PlayTime subtracts the two.
void NorvAnalytics::SetLaunch(const UserActiveData* userActive, double timeStart) {
    userActive_ = userActive;
    timeStart_ = timeStart;
}

// EnableAnalytics stops everything, the forwarding to NorvAdjust included. IsFirebaseInitialized
// stops only the Firebase part, so an event raised before Firebase is ready still reaches
// NorvAdjust but is not queued for Firebase.
void NorvAnalytics::Send(std::string_view eventName, ValueParams params) {
    if (!EnableAnalytics) return;
    if (IsFirebaseInitialized) {
        // Caught here so that a failed Firebase send does not keep the event from NorvAdjust and
        // the debug log below.
        try {
            engine::firebase::FirebaseServices::Analytics().LogEvent(eventName, params);
        } catch (const std::exception& error) {
            engine::Debug::LogError("[<color=orange>Analytics</color>] " + Text(eventName) +
                                    " not sent: " + error.what());
        }
    }
    // NorvAdjust takes text pairs, so each value is converted once and the same text is reused for
    // the log. Parameters a = "x" and b = "y" give the description "a : x; b : y".
    NorvAdjust::Params texts;
    std::string description;
    for (const auto& p : params) {
        texts.emplace_back(p.name, ParameterText(p.value));
        if (!description.empty()) description += "; ";
        description += p.name + " : " + texts.back().second;
    }
    if (NorvAdjust* adjust = NorvAdjust::Instance()) adjust->LogEvent(eventName, texts);
    // Checked only after both sends, so the debug switch affects logging and not delivery.
    if (!EnableDebug) return;
    std::string line = "[<color=orange>Analytics</color>] <color=yellow>" + Text(eventName);
    if (!params.empty()) line += " : {" + description + "}";
    engine::Debug::Log(line + "</color>");
    if (IsFirebaseInitialized)
        engine::Debug::Log(
            "[<color=orange>Analytics</color>] <color=white>Send Firebase Success!!!</color>");
}

// Builds a new list on each call, which callers extend with their own parameters. Without an
// activity record both numbers are 0.
NorvAnalytics::ValueParams NorvAnalytics::DaySession() const {
    const int day = userActive_ ? userActive_->UserActiveDay : 0;
    const int session = userActive_ ? userActive_->UserActiveSession : 0;
    return {{"day", day}, {"session", session}};
}

// With a start time of 2.0 and a clock at 14.5 this gives 12.5.
double NorvAnalytics::PlayTime() const {
    return engine::Time::timeAsDouble() - timeStart_;
}

void NorvAnalytics::LogEvent(std::string_view eventName) {
    Send(eventName, {});
}

void NorvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                             std::string_view paramValue) {
    Send(eventName, {{Text(paramName), Text(paramValue)}});
}

// The single-value overloads keep the number's type up to Firebase; NorvAdjust gets it as text.
void NorvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                             int paramValue) {
    Send(eventName, {{Text(paramName), paramValue}});
}

void NorvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                             std::int64_t paramValue) {
    Send(eventName, {{Text(paramName), paramValue}});
}

void NorvAnalytics::LogEvent(std::string_view eventName, std::string_view paramName,
                             double paramValue) {
    Send(eventName, {{Text(paramName), paramValue}});
}

void NorvAnalytics::LogEvent(std::string_view eventName, const TextParams& dicParams) {
    ValueParams params;
    for (const auto& [name, value] : dicParams) params.emplace_back(name, value);
    Send(eventName, std::move(params));
}

// Unlike the single-value overloads, this one turns each value into text before sending, so
// Firebase receives strings even for numbers. Code that needs typed numbers in a longer list has
// to go through Send, as the methods below do.
void NorvAnalytics::LogEvent(std::string_view eventName, const ValueParams& dicParams) {
    ValueParams params;
    for (const auto& p : dicParams) params.emplace_back(p.name, ParameterText(p.value));
    Send(eventName, std::move(params));
}

void NorvAnalytics::LoadingStart() {
    Send("loading_start", {});
}

// The time counts from the launch start time, not from LoadingStart, so the two calls do not
// depend on each other.
void NorvAnalytics::LoadingEnd() {
    Send("loading_end", {{"loading_time", PlayTime()}});
}

void NorvAnalytics::TutorialBegin() {
    Send("tutorial_begin", {});
}
void NorvAnalytics::TutorialComplete() {
    Send("tutorial_complete", {});
}
// The step is part of the event name, so step 3 sends "tutorial_step_3" and each step is a
// separate event.
void NorvAnalytics::TutorialStep(int step) {
    Send("tutorial_step_" + std::to_string(step), {});
}

// The three setting events send the switch as the integer 1 or 0, not as a bool or text.
void NorvAnalytics::SettingSound(bool on) {
    Send("setting_sound", {{"value", on ? 1 : 0}});
}
void NorvAnalytics::SettingMusic(bool on) {
    Send("setting_music", {{"value", on ? 1 : 0}});
}
void NorvAnalytics::SettingVibrate(bool on) {
    Send("setting_vibrate", {{"value", on ? 1 : 0}});
}

// Assigns the whole list, so anything already in params is lost. Callers add their own parameters
// afterwards, as LevelEnd does with the result.
void NorvAnalytics::LevelParams(ValueParams& params, int level, int userLevel,
                                std::string_view map) const {
    params = DaySession();
    params.emplace_back("level_number", level);
    params.emplace_back("playtime", PlayTime());
    params.emplace_back("user_level", userLevel);
    params.emplace_back("map", Text(map));
}

void NorvAnalytics::LevelStart(int level, int userLevel, std::string_view map) {
    ValueParams params;
    LevelParams(params, level, userLevel, map);
    Send("level_start", std::move(params));
}

void NorvAnalytics::LevelEnd(int level, LevelEndResultType result, int userLevel,
                             std::string_view map) {
    ValueParams params;
    LevelParams(params, level, userLevel, map);
    // Sent as the enumerator's name, so a win arrives as "WIN" and not as 1.
    params.emplace_back("result", LevelEndResultTypeName(result));
    Send("level_end", std::move(params));
}

void NorvAnalytics::RateShow(std::string_view position) {
    Send("rate_show", {{"rate_position", Text(position)}});
}
void NorvAnalytics::RateNotNow() {
    Send("rate_notnow", {});
}
void NorvAnalytics::RateSubmit(int star) {
    Send("rate_submit", {{"rate_star", star}});
}

// The amount stays a 64-bit integer. The currency goes under "virtual_currency_name" here and in
// EarnVirtualCurrency; what differs is "item_name" for spending and "source" for earning.
void NorvAnalytics::SpendVirtualCurrency(std::int64_t value, std::string_view currency,
                                         std::string_view item) {
    ValueParams params = DaySession();
    params.emplace_back("value", value);
    params.emplace_back("virtual_currency_name", Text(currency));
    params.emplace_back("item_name", Text(item));
    Send("spend_virtual_currency", std::move(params));
}

void NorvAnalytics::EarnVirtualCurrency(std::int64_t value, std::string_view currency,
                                        std::string_view source) {
    ValueParams params = DaySession();
    params.emplace_back("value", value);
    params.emplace_back("virtual_currency_name", Text(currency));
    params.emplace_back("source", Text(source));
    Send("earn_virtual_currency", std::move(params));
}

// The number becomes part of the event name, so the list limits how many different events can
// exist. A number outside campaignValidArray sends nothing, and the caller is not told. The four
// campaign methods that follow use the same list.
void NorvAnalytics::CampaignLevelUp(int n) {
    if (IsIn(campaignValidArray, n)) Send("campaign_levelup_" + std::to_string(n), DaySession());
}
void NorvAnalytics::CampaignMatchStart(int n) {
    if (IsIn(campaignValidArray, n))
        Send("campaign_match_start_" + std::to_string(n), DaySession());
}
void NorvAnalytics::CampaignAdTotalView(int n) {
    if (IsIn(campaignValidArray, n))
        Send("campaign_ad_total_view_" + std::to_string(n), DaySession());
}
void NorvAnalytics::CampaignAdInterView(int n) {
    if (IsIn(campaignValidArray, n))
        Send("campaign_ad_inter_view_" + std::to_string(n), DaySession());
}
void NorvAnalytics::CampaignAdVideoView(int n) {
    if (IsIn(campaignValidArray, n))
        Send("campaign_ad_video_view_" + std::to_string(n), DaySession());
}

// The day comes from the activity record and is already in the name, so no parameters are added.
// Day 1 would send "campaign_day_1" if campaignDayValid holds 1. Without a record the day is 0 and
// goes through the same check.
void NorvAnalytics::CampaignDay() {
    const int day = userActive_ ? userActive_->UserActiveDay : 0;
    if (IsIn(campaignDayValid, day)) Send("campaign_day_" + std::to_string(day), {});
}

// Works like CampaignDay, but with the session number and its own list. Neither method remembers
// what it sent, so calling it twice in one session sends the event twice.
void NorvAnalytics::CampaignSession() {
    const int session = userActive_ ? userActive_->UserActiveSession : 0;
    if (IsIn(campaignSessionValid, session))
        Send("campaign_session_" + std::to_string(session), {});
}

void NorvAnalytics::CampaignFirstOpen() {
    Send("campaign_first_open", {});
}
void NorvAnalytics::GeneralUserActive() {
    Send("general_user_active", DaySession());
}

// Each ad format has its own name for the position parameter, such as ad_video_position or
// ad_inter_position, so a new event should reuse the one of its format.
void NorvAnalytics::AdVideoLoadSuccess(std::string_view p) {
    Send("ad_video_load_success", {{"ad_video_position", Text(p)}});
}
void NorvAnalytics::AdVideoShow(std::string_view p) {
    Send("ad_video_show", {{"ad_video_position", Text(p)}});
}
void NorvAnalytics::AdInterLoadSuccess(std::string_view p) {
    Send("ad_inter_load_success", {{"ad_inter_position", Text(p)}});
}
void NorvAnalytics::AdInterShow(std::string_view p) {
    Send("ad_inter_show", {{"ad_inter_position", Text(p)}});
}
void NorvAnalytics::AdOpenShow(std::string_view p) {
    Send("ad_open_show", {{"ad_open_position", Text(p)}});
}
void NorvAnalytics::AdNativeShow(std::string_view p) {
    Send("ad_native_show", {{"ad_native_position", Text(p)}});
}
void NorvAnalytics::AdBannerShow() {
    Send("ad_banner_show", {});
}
void NorvAnalytics::AdNativeLoadSuccess(std::string_view /*position*/) {
    Send("ad_native_load_success", {});
}

void NorvAnalytics::AdVideoRewarded(std::string_view p, std::string_view rewardType) {
    Send("ad_video_reward",
         {{"ad_video_position", Text(p)}, {"ad_video_rewardType", Text(rewardType)}});
}

// Shared by the three load-failure events, which differ only in event name and position parameter.
// The four texts have the same type, so swapped arguments would still compile: the message comes
// before the position here, while the position is sent first.
void NorvAnalytics::AdLoadFailed(const char* eventName, const char* positionParam, int code,
                                 std::string_view message, std::string_view position,
                                 std::string_view domain, std::string_view response) {
    Send(eventName, {{positionParam, Text(position)},
                     {"ad_error_code", code},
                     {"ad_error_message", Text(message)},
                     {"ad_error_domain", Text(domain)},
                     {"ad_error_response", Text(response)}});
}

void NorvAnalytics::AdVideoLoadFailed(int code, std::string_view message, std::string_view p,
                                      std::string_view domain, std::string_view response) {
    AdLoadFailed("ad_video_load_failed", "ad_video_position", code, message, p, domain, response);
}
void NorvAnalytics::AdInterLoadFailed(int code, std::string_view message, std::string_view p,
                                      std::string_view domain, std::string_view response) {
    AdLoadFailed("ad_inter_load_failed", "ad_inter_position", code, message, p, domain, response);
}
void NorvAnalytics::AdNativeLoadFailed(int code, std::string_view message, std::string_view p,
                                       std::string_view domain, std::string_view response) {
    AdLoadFailed("ad_native_load_failed", "ad_native_position", code, message, p, domain, response);
}

void NorvAnalytics::CrossFrameShow(std::string_view p) {
    Send("cross_frame_show", {{"cross_frame_position", Text(p)}});
}
void NorvAnalytics::CrossListShow(std::string_view p) {
    Send("cross_list_show", {{"cross_list_position", Text(p)}});
}
// The click events repeat the position parameter of the matching show event and add the package
// name, so shows and clicks can be compared by position.
void NorvAnalytics::CrossFrameClick(std::string_view p, std::string_view packageName) {
    Send("cross_frame_click",
         {{"cross_frame_position", Text(p)}, {"package_name", Text(packageName)}});
}
void NorvAnalytics::CrossListClick(std::string_view p, std::string_view packageName) {
    Send("cross_list_click",
         {{"cross_list_position", Text(p)}, {"package_name", Text(packageName)}});
}

// Only multiples of ten count: level 20 sends the id "A_Level_20", level 23 sends nothing, and 0
// passes the test too.
void NorvAnalytics::UnlockAchievementLevel(int n) {
    if (n % 10 == 0) UnlockAchievement("Level", n);
}

// Has no such filter, so a direct call sends for any value. Name and value are joined into a
// single id parameter.
void NorvAnalytics::UnlockAchievement(std::string_view name, int value) {
    Send("unlock_achievement",
         {{"achievement_id", "A_" + Text(name) + "_" + std::to_string(value)}});
}

void NorvAnalytics::LogAdImpression(std::string_view network, std::string_view adType,
                                    std::string_view mediation, std::string_view adUnit,
                                    double value, std::int64_t /*microValue*/,
                                    std::string_view currency) {
    // Send would still forward to NorvAdjust while Firebase is not ready. Returning here keeps
    // impressions from going there alone.
    if (!EnableAnalytics || !IsFirebaseInitialized) return;
    std::string eventName = "ad_impression";
    std::string platform;
    // The names are matched exactly, and the platform text sent can be spelled differently from
    // the network name: "AppLovin" becomes "Applovin". An unknown network keeps the plain event
    // name and an empty platform, which the last step relies on.
    if (network == "Admob") {
        eventName = "ad_impression_admob";
        platform = "Admob";
    } else if (network == "AppLovin") {
        eventName = "ad_impression_max";
        platform = "Applovin";
    } else if (network == "IronSource") {
        eventName = "ad_impression_iron";
        platform = "ironSource";
    }
    ValueParams params{{"ad_platform", platform},
                       {"ad_source", Text(mediation)},
                       {"ad_unit_name", Text(adUnit)},
                       {"ad_format", Text(adType)},
                       {"value", value},
                       {"currency", Text(currency)}};
    // Passed as a copy because the list may be needed once more below, where it can be moved.
    Send(eventName, params);
    // AppLovin and IronSource send a second, general event: "AppLovin" gives "ad_impression_max"
    // and then "ad_impression". Admob sends only "ad_impression_admob". An unknown network has
    // already sent "ad_impression" above, so the empty platform prevents a duplicate.
    if (!platform.empty() && platform != "Admob") Send("ad_impression", std::move(params));
}
