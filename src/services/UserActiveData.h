// UserActiveData: the plug-in set's count of launches and days of use, kept
// as JSON under "NorvPluginsUserActive". The services hub counts each launch
// once at start and writes the record back on pause and quit.
#pragma once

#include <string>

#include "device/DeviceClock.h"

struct UserActiveData {
    static constexpr const char* STORE_KEY = "NorvPluginsUserActive";
    // The minimum date-time: no launch recorded yet.
    static constexpr const char* MIN_DATE_TIME = "0001-01-01T00:00:00";

    int UserActiveSession = 0;                       // launches so far, this one included
    int UserActiveDay = 0;                           // days of use after the first one
    std::string LastActiveDateTime = MIN_DATE_TIME;  // local date (midnight) of the last launch

    // What counting a launch found.
    struct Launch {
        bool dayChanged = false;
        bool firstOpen = false;
    };

    // The stored record, or a new one when it is absent or unreadable.
    static UserActiveData Load();
    void Save() const;
    // Counts a launch on the local date of `now`.
    Launch CountLaunch(const engine::DateTime& now);

    template <class V>
    void Fields(V& v) {
        v("UserActiveSession", UserActiveSession);
        v("UserActiveDay", UserActiveDay);
        v("LastActiveDateTime", LastActiveDateTime);
    }
};
