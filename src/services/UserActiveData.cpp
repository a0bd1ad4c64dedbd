/*
 * Keeps the record of launches and days of use. Load reads it from the store, CountLaunch changes
 * it in memory only, and Save writes it back, so a counted launch is lost unless Save follows.
 */
#include "services/UserActiveData.h"

#include <climits>
#include <tuple>

#include "json/RecordJson.h"
#include "log/Debug.h"
#include "storage/PlayerPrefs.h"

namespace {

// Stops at INT_MAX, since overflowing a signed int is undefined behaviour.
int Increment(int value) {
    return value < INT_MAX ? value + 1 : value;
}

auto DateOf(const engine::DateTime& t) {
    return std::make_tuple(t.year, t.month, t.day);
}

}  // namespace

UserActiveData UserActiveData::Load() {
    UserActiveData record;
    if (!engine::PlayerPrefs::HasKey(STORE_KEY)) return record;
    std::string text = engine::PlayerPrefs::GetString(STORE_KEY);
    if (!engine::FromJson(text, record, STORE_KEY)) return UserActiveData{};
    // The minimum date is let through without parsing, because CountLaunch takes it to mean that
    // no launch was recorded yet.
    if (record.LastActiveDateTime != MIN_DATE_TIME &&
        !engine::DateTime::ParseIso(record.LastActiveDateTime)) {
        engine::Debug::LogWarning(std::string(STORE_KEY) + ": unreadable LastActiveDateTime \"" +
                                  record.LastActiveDateTime.substr(0, 40) +
                                  "\"; starting a new record");
        return UserActiveData{};
    }
    return record;
}

void UserActiveData::Save() const {
    engine::PlayerPrefs::SetString(STORE_KEY, engine::ToJson(*this));
}

UserActiveData::Launch UserActiveData::CountLaunch(const engine::DateTime& now) {
    Launch launch;
    UserActiveSession = Increment(UserActiveSession);
    auto last = LastActiveDateTime == MIN_DATE_TIME
                    ? std::nullopt
                    : engine::DateTime::ParseIso(LastActiveDateTime);
    if (!last) {
        // The first launch on this install: day 0; the next calendar day of use makes it 1.
        launch.dayChanged = true;
        launch.firstOpen = true;
    } else if (DateOf(now) > DateOf(*last)) {
        // One day is added however long the gap: from the 1st to the 5th adds 1. A second launch
        // on the same date, or a clock set back, adds none.
        UserActiveDay = Increment(UserActiveDay);
        launch.dayChanged = true;
    }
    engine::DateTime today;
    today.year = now.year;
    today.month = now.month;
    today.day = now.day;
    LastActiveDateTime = today.ToIso();
    return launch;
}
