/*
 * Runs each event through a repeating cycle: a run, a pause, then a new run, timed in Unix minutes
 * from the device clock. Start publishes the stored end flags, then a timer updates every event,
 * signals refreshed and books itself again. The start time and end flag live in PlayerPrefs, so
 * the cycle carries on after a restart; listEvents holds the copies that screens read.
 */
#include "match/events/EventManager.h"

#include <cstdio>

#include "device/DeviceClock.h"
#include "match/events/EventController.h"
#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"

namespace {

std::string Key(const char* prefix, FashionEventType type) {
    return std::string(prefix) + FashionEventTypeName(type);
}

engine::DeviceClock& Clock() {
    return engine::Engine::Get().clock();
}

}  // namespace

void EventManager::Awake() {
    ClaimInstance(false);
    // Types are set here so that key lookups work even if Configure has not run.
    for (int i = 0; i < EVENT_COUNT; ++i)
        listEvents[i].fashionEvent.eventType = static_cast<FashionEventType>(i);
}

void EventManager::Configure(const FashionEventScheduleConfig& config) {
    for (int i = 0; i < EVENT_COUNT; ++i)
        listEvents[i].fashionEvent = config.Get(static_cast<FashionEventType>(i));
}

void EventManager::Start() {
    for (EventConfigData& e : listEvents) {
        e.isEnded = IsEventEnded(e.fashionEvent.eventType);
        if (e.isEnded) e.textRemainTime = "Ended";
    }
    refreshed.Invoke();
    Invoke([this] { RefreshEventTimer(); }, FIRST_TICK_SECONDS);
}

void EventManager::RefreshEventTimer() {
    // One clock reading serves the whole pass, so the events are measured against the same minute.
    const std::int64_t now = GetNowConvertToMinute();
    for (EventConfigData& e : listEvents) RefreshDataEvent(e, now);
    refreshed.Invoke();
    Invoke([this] { RefreshEventTimer(); }, TICK_SECONDS);
}

void EventManager::RefreshDataEvent(EventConfigData& e, std::int64_t now) {
    const FashionEventDetailConfig& config = e.fashionEvent;
    const FashionEventType type = config.eventType;
    e.startTimeMinute = GetStartTimeEvent(type);
    if (IsEventEnded(type)) {
        e.isEnded = true;
        // Minutes since the pause ended; negative means it still lasts. With start 10000, duration
        // 4320, pause 1440 and now 15800, b is 40, so the new run starts today at hourStart; above
        // 1440 it starts the day before.
        const std::int64_t b =
            now - e.startTimeMinute - config.durationMinute - config.spacingTimeMinute;
        if (b < 0) {
            e.textRemainTime = "Ended";
            return;
        }
        const std::int64_t start =
            GetFirstStartTimeConvertToMinute(b > 1440 ? -1 : 0, config.hourStart);
        SetStartTimeEvent(type, start);
        // The run's own start moves too, or the new run would end at once.
        e.startTimeMinute = start;
        SetEventEnded(type, false);
        e.isEnded = false;
        // The old join, score and claim must go, or the new run would open as already joined or
        // paid.
        EventController::ResetEvent(type);
    }
    // 0 is what the store gives when no start was saved. The first run is dated from yesterday.
    if (e.startTimeMinute == 0) {
        e.startTimeMinute = GetFirstStartTimeConvertToMinute(-1, config.hourStart);
        SetStartTimeEvent(type, e.startTimeMinute);
    }
    // With start 10000, duration 4320 and now 14000, 320 minutes remain, shown as 0d 05h 20m; at
    // exactly 0 the run ends.
    const std::int64_t remaining = e.startTimeMinute + config.durationMinute - now;
    if (remaining <= 0) {
        OnEndEvent(e);
    } else {
        e.textRemainTime = RemainText(remaining);
    }
}

void EventManager::OnEndEvent(EventConfigData& e) {
    SetEventEnded(e.fashionEvent.eventType, true);
    e.isEnded = true;
    e.textRemainTime = "Ended";
}

const EventConfigData* EventManager::Get(FashionEventType type) const {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= EVENT_COUNT) return nullptr;
    return &listEvents[i];
}

bool EventManager::IsEventEnded(FashionEventType type) {
    return engine::PlayerPrefs::GetInt(Key(keynameEventIsEnd, type), 0) == 1;
}

void EventManager::SetEventEnded(FashionEventType type, bool isEnded) {
    engine::PlayerPrefs::SetInt(Key(keynameEventIsEnd, type), isEnded ? 1 : 0);
}

std::int64_t EventManager::GetStartTimeEvent(FashionEventType type) {
    return engine::PlayerPrefs::GetInt(Key(keynameEventStartTime, type), 0);
}

void EventManager::SetStartTimeEvent(FashionEventType type, std::int64_t startTime) {
    // Unix minutes fit an int until the year 6053.
    engine::PlayerPrefs::SetInt(Key(keynameEventStartTime, type), static_cast<int>(startTime));
}

std::int64_t EventManager::GetNowConvertToMinute() {
    return Clock().UnixMinutes();
}

std::int64_t EventManager::GetFirstStartTimeConvertToMinute(int startDay, int startHour) {
    engine::DeviceClock& clock = Clock();
    engine::DateTime local = clock.Local();
    engine::DateTime midnight;
    midnight.year = local.year;
    midnight.month = local.month;
    midnight.day = local.day;
    // The local date is converted as if it were UTC, so the offset is subtracted to reach the real
    // minute. With an offset of 120, startDay -1 and startHour 8, the result is 120 + 1440 - 480 =
    // 1080 minutes before this midnight value.
    const std::int64_t midnightLocalMinutes = midnight.ToEpochMillis() / 60000;
    return midnightLocalMinutes - clock.localOffsetMinutes() +
           static_cast<std::int64_t>(startDay) * 1440 + static_cast<std::int64_t>(startHour) * 60;
}

std::string EventManager::RemainText(std::int64_t remaining) {
    if (remaining < 0) remaining = 0;
    char buffer[48];
    std::snprintf(
        buffer, sizeof buffer, "%lldd %02lldh %02lldm", static_cast<long long>(remaining / 1440),
        static_cast<long long>((remaining % 1440) / 60), static_cast<long long>(remaining % 60));
    return buffer;
}
