/*
 * Converts between calendar dates and milliseconds since 1970, and keeps a clock that can be moved
 * to another moment. The clock stores a base in milliseconds, to which a reading adds either the
 * system time or the elapsed seconds. Setters work backwards from the wanted moment to that base,
 * so time goes on running from there. Local time is UTC plus a fixed number of minutes, read from
 * the system at construction.
 */
#include "device/DeviceClock.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days since 1970-01-01 for a civil date (proleptic Gregorian), and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0, so yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * months since March + 2) / 5 is the number of days before that month: 0 for March, 31
    // for April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. 1970-01-01 gives era 4 and doe 135080, so 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, still inside the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the month formula above: day 306 gives 1532 / 153 = 10, which is January, and the
    // day comes out as 1.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int SystemOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving as it stands at this moment.
    return static_cast<int>(local.tm_gmtoff / 60);
}

DeviceClock*& Installed() {
    static DeviceClock* clock = nullptr;
    return clock;
}

}  // namespace

std::int64_t DateTime::ToEpochMillis() const {
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

DateTime DateTime::FromEpochMillis(std::int64_t millis) {
    const std::int64_t msPerDay = 86400000LL;
    std::int64_t days = millis / msPerDay;
    std::int64_t rest = millis % msPerDay;
    // Division rounds toward zero, so -1 ms first gives day 0 and rest -1; this makes it day -1 at
    // 23:59:59.999.
    if (rest < 0) {
        rest += msPerDay;
        --days;
    }
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    std::int64_t dow = (days + 4) % 7;  // 1970-01-01 was a Thursday
    t.dayOfWeek = static_cast<int>(dow < 0 ? dow + 7 : dow);
    return t;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // sscanf needs a terminated string, which a string_view does not promise.
    std::string s(text.substr(0, 64));
    DateTime t;
    int consumed = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &t.year, &t.month, &t.day, &consumed) != 3)
        return std::nullopt;
    std::string_view rest = std::string_view(s).substr(static_cast<std::size_t>(consumed));
    if (!rest.empty() && (rest[0] == 'T' || rest[0] == ' ')) {
        std::string time(rest.substr(1));
        // %n stores the position reached and is not counted as a field. "09:30" leaves n at 5 with
        // two fields, and "09:30:15.5" moves it to 8, so the tail is ".5".
        int n = 0;
        int fields =
            std::sscanf(time.c_str(), "%2d:%2d%n:%2d%n", &t.hour, &t.minute, &n, &t.second, &n);
        if (fields < 2) return std::nullopt;
        if (fields == 2) t.second = 0;
        std::string_view tail = std::string_view(time).substr(static_cast<std::size_t>(n));
        if (!tail.empty() && tail[0] == '.') {
            // Scaled to three digits: ".5" gives 500, and ".1234" gives 123 with the rest ignored.
            int ms = 0, digits = 0;
            for (std::size_t i = 1;
                 i < tail.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(tail[i]));
                 ++i, ++digits) {
                ms = ms * 10 + (tail[i] - '0');
            }
            while (digits < 3) ms *= 10, ++digits;
            t.millisecond = ms;
        }
    }
    // The month is tested first because DaysInMonth uses it as an index.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 59) {
        return std::nullopt;
    }
    t = FromEpochMillis(t.ToEpochMillis());  // fills dayOfWeek
    return t;
}

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute,
                  second);
    return buf;
}

DeviceClock::DeviceClock() : DeviceClock(Mode::Real) {}

DeviceClock::DeviceClock(Mode mode) : mode_(mode), localOffsetMinutes_(SystemOffsetMinutes()) {
    // A virtual clock starts at the real moment of its creation unless set.
    baseMillis_ = mode == Mode::Virtual ? SystemMillis() : 0;
}

std::int64_t DeviceClock::SystemMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceClock::UtcMillis() const {
    if (mode_ == Mode::Real) return SystemMillis() + baseMillis_;
    return baseMillis_ + static_cast<std::int64_t>(std::llround(Elapsed() * 1000.0));
}

void DeviceClock::SetUtcMillis(std::int64_t millis) {
    if (mode_ == Mode::Real) {
        baseMillis_ = millis - SystemMillis();
    } else {
        // With 2.5 s elapsed, setting 10000 stores 7500, so the clock reads 10000 now and moves on
        // from there.
        baseMillis_ = millis - static_cast<std::int64_t>(std::llround(Elapsed() * 1000.0));
    }
}

void DeviceClock::SetLocal(const DateTime& local) {
    // 09:00 in a zone 120 minutes east is 07:00 UTC.
    SetUtcMillis(local.ToEpochMillis() - localOffsetMinutes_ * 60000LL);
}

bool DeviceClock::SetLocalIso(std::string_view text) {
    auto t = DateTime::ParseIso(text);
    if (!t) return false;
    SetLocal(*t);
    return true;
}

void DeviceClock::SetElapsedSource(std::function<double()> elapsedSeconds) {
    // Must be read before the swap, since the new source may count from a different start.
    std::int64_t now = UtcMillis();
    elapsed_ = std::move(elapsedSeconds);
    SetUtcMillis(now);  // keep reading the same moment across the switch
}

DeviceClock& DeviceClock::Current() {
    static DeviceClock fallback(Mode::Real);
    DeviceClock* clock = Installed();
    return clock ? *clock : fallback;
}

void DeviceClock::Install(DeviceClock* clock) {
    // The clock is not owned: it must outlive its use here. Null brings back the real-time
    // fallback.
    Installed() = clock;
}

}  // namespace engine
