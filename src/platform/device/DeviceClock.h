// DeviceClock: the one place the game reads the date and time. Local time and
// UTC both come from here so that a test or the automation driver can set the
// day and hour (daily features, events, loans). In a real run it follows the
// wall clock; in a virtual run (tests, headless) it starts at a set moment and
// advances only with the engine's unscaled time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar moment, broken down. dayOfWeek: 0 Sunday .. 6 Saturday.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfWeek = 4;

    // Milliseconds since 1970-01-01 00:00 of this calendar moment, taken as UTC.
    std::int64_t ToEpochMillis() const;
    static DateTime FromEpochMillis(std::int64_t millis);
    // "2026-03-05T09:00:00" (seconds and a ".mmm" part optional; a trailing
    // "Z" or offset is ignored: the text is read in the clock's own zone).
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;
};

class DeviceClock {
public:
    // Real: follows the system clock. Virtual: frozen at construction time
    // until SetElapsedSource gives it a clock to advance with.
    enum class Mode { Real, Virtual };

    DeviceClock();
    explicit DeviceClock(Mode mode);

    Mode mode() const { return mode_; }

    std::int64_t UtcMillis() const;
    std::int64_t UnixSeconds() const { return FloorDiv(UtcMillis(), 1000); }
    std::int64_t UnixMinutes() const { return FloorDiv(UtcMillis(), 60000); }
    DateTime Utc() const { return DateTime::FromEpochMillis(UtcMillis()); }
    DateTime Local() const {
        return DateTime::FromEpochMillis(UtcMillis() + localOffsetMinutes_ * 60000LL);
    }

    // Moves the clock so that now reads as the given moment (both modes).
    void SetUtcMillis(std::int64_t millis);
    void SetLocal(const DateTime& local);
    bool SetLocalIso(std::string_view text);

    // The local zone as minutes east of UTC (taken from the system at start).
    int localOffsetMinutes() const { return localOffsetMinutes_; }
    void SetLocalOffsetMinutes(int minutes) { localOffsetMinutes_ = minutes; }

    // Virtual mode: seconds elapsed since start (the engine's unscaled time).
    void SetElapsedSource(std::function<double()> elapsedSeconds);

    // The clock the game reads; the engine installs its own.
    static DeviceClock& Current();
    static void Install(DeviceClock* clock);

private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
        return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
    }
    std::int64_t SystemMillis() const;
    double Elapsed() const { return elapsed_ ? elapsed_() : 0.0; }

    Mode mode_;
    // Real: offset added to the system clock. Virtual: the moment at elapsed 0.
    std::int64_t baseMillis_ = 0;
    int localOffsetMinutes_ = 0;
    std::function<double()> elapsed_;
};

}  // namespace engine
