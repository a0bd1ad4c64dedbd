// SandboxSettings: the settings both sandbox ad networks share. Per unit:
// load latency and fill, view time, the rewarded outcome and amount, the
// click and the field-failure switches; for the whole sandbox: the init and
// invalid-unit latencies, worker-thread delivery, self-closing ads, the
// all-fail switch and the unit list. Each network's record derives from
// these and adds what is its own (ids, error codes, reward and revenue
// fields). The base's fields are visited flat, in the network's own JSON
// object: a base record is not a nested member, so the settings file keeps
// one object per network.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::adsandbox {

struct UnitSettings {
    std::string id;
    std::string format = "interstitial";      // one of the network's format names
    float latencySeconds = 1.0f;              // real seconds from load to its answer
    int fillRate = 100;                       // percent of loads that are filled
    float viewSeconds = 5.0f;                 // how long a full-screen ad runs
    std::string rewardedOutcome = "watched";  // or "closed_early" (at half the view time)
    int rewardAmount = 1;
    bool click = false;  // the user taps the ad once
    // Field failures.
    bool rewardAfterDismiss = false;
    bool rewardNever = false;
    bool dismissNever = false;     // the ad ends but its dismiss is never sent
    bool backgroundMidAd = false;  // at half the view time: dismissed without a reward
    bool showNotReady = false;     // the ad says it is ready, the show fails as not ready
    bool paidBeforeDismiss = false;
    // A reward after the dismiss and a paid event after the dismiss trail it
    // by this many real seconds (0: in the same batch as the dismiss).
    float lateNoticeSeconds = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("format", format);
        v("latencySeconds", latencySeconds);
        v("fillRate", fillRate);
        v("viewSeconds", viewSeconds);
        v("rewardedOutcome", rewardedOutcome);
        v("rewardAmount", rewardAmount);
        v("click", click);
        v("rewardAfterDismiss", rewardAfterDismiss);
        v("rewardNever", rewardNever);
        v("dismissNever", dismissNever);
        v("backgroundMidAd", backgroundMidAd);
        v("showNotReady", showNotReady);
        v("paidBeforeDismiss", paidBeforeDismiss);
        v("lateNoticeSeconds", lateNoticeSeconds);
    }
};

// Unit: the network's unit record (derived from UnitSettings).
template <class Unit>
struct SandboxSettings {
    float initLatencySeconds = 0.5f;
    float invalidUnitLatencySeconds = 0.3f;
    bool workerThread = false;  // callbacks hop through a worker thread
    bool selfClosing = true;    // a full-screen ad ends by itself (headless)
    bool allUnitsFail = false;  // every load of every unit fails
    std::vector<Unit> units;

    template <class V>
    void Fields(V& v) {
        v("initLatencySeconds", initLatencySeconds);
        v("invalidUnitLatencySeconds", invalidUnitLatencySeconds);
        v("workerThread", workerThread);
        v("selfClosing", selfClosing);
        v("allUnitsFail", allUnitsFail);
        v("units", units);
    }

    // The first unit with this id; null when there is none.
    Unit* FindUnit(std::string_view id) {
        for (auto& unit : units) {
            if (unit.id == id) return &unit;
        }
        return nullptr;
    }
    const Unit* FindUnit(std::string_view id) const {
        return const_cast<SandboxSettings*>(this)->FindUnit(id);
    }
};

}  // namespace engine::adsandbox
