// EventManager: the schedule of the three fashion events on the home scene.
// Every minute it checks each event: a run that has used up its duration
// ends; an ended run restarts after its pause at the start hour (yesterday's
// when more than a day has passed, else today's); an event never run on
// this device starts at yesterday's start hour. It keeps each event's
// remaining-time text ("1d 01h 00m") and its ended state for the screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "match/events/FashionEventDetailConfig.h"
#include "runtime/Signal.h"
#include "runtime/Singleton.h"

struct EventConfigData {
    FashionEventDetailConfig fashionEvent;
    std::string textRemainTime;
    std::int64_t startTimeMinute = 0;
    bool isEnded = false;
};

class EventManager : public engine::SingleInstance<EventManager> {
public:
    static constexpr const char* keynameEventStartTime = "keynameEventStartTime";
    static constexpr const char* keynameEventIsEnd = "keynameEventIsEnd";
    static constexpr float FIRST_TICK_SECONDS = 0.1f;
    static constexpr float TICK_SECONDS = 60.0f;
    static constexpr int EVENT_COUNT = 3;

    std::array<EventConfigData, EVENT_COUNT> listEvents;
    // After every tick and every end: the screens refresh their texts.
    engine::Signal<> refreshed;

    void Awake() override;
    void Start() override;

    // Reads the authored schedules into listEvents (the builder calls it).
    void Configure(const FashionEventScheduleConfig& config);
    void RefreshEventTimer();
    // One event's tick at `nowMinute`.
    static void RefreshDataEvent(EventConfigData& eventData, std::int64_t nowMinute);
    static void OnEndEvent(EventConfigData& eventData);
    // The state of `type` as the screens show it ("Ended", the remaining time).
    const EventConfigData* Get(FashionEventType type) const;

    static bool IsEventEnded(FashionEventType type);
    static void SetEventEnded(FashionEventType type, bool isEnded);
    static std::int64_t GetStartTimeEvent(FashionEventType type);
    static void SetStartTimeEvent(FashionEventType type, std::int64_t startTime);

    // Unix minutes now, and of local midnight today + startDay days + startHour hours.
    static std::int64_t GetNowConvertToMinute();
    static std::int64_t GetFirstStartTimeConvertToMinute(int startDay, int startHour);
    static std::int64_t GetFirstStartTimeConvertToMinute(int startHour) {
        return GetFirstStartTimeConvertToMinute(0, startHour);
    }
    // "{d}d {hh}h {mm}m".
    static std::string RemainText(std::int64_t remainingMinutes);
};
