/*
 * Checks each event or revenue, wraps it in a record with an id and a time, keeps it in memory and
 * then appends it to the log file as one line of JSON. Memory comes first, so a record survives
 * even when the file cannot be written. The file is opened at the first record and stays open;
 * after one failure no more writes are tried.
 */
#include "adjust/SandboxAttribution.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "device/DeviceClock.h"
#include "log/Debug.h"

namespace engine::adjust {

namespace {

// For example, 1500 ms after the epoch gives 1970-01-01T00:00:01.500Z.
std::string UtcIsoWithMillis(std::int64_t millis) {
    DateTime t = DateTime::FromEpochMillis(millis);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.millisecond);
    return buf;
}

// The ordered JSON type keeps the keys in the order they are added, so id and time lead each line.
// If a partner parameter name occurs twice, the line holds the last value while the record in
// memory keeps both pairs.
nlohmann::ordered_json RecordJson(const AttributionRecord& r) {
    nlohmann::ordered_json line = {{"id", r.id}, {"time", r.time}};
    if (const auto* e = std::get_if<AttributionEvent>(&r.record)) {
        nlohmann::ordered_json partner = nlohmann::ordered_json::object();
        for (const auto& [name, value] : e->partnerParameters) partner[name] = value;
        line["kind"] = "event";
        line["token"] = e->token;
        line["partner_parameters"] = std::move(partner);
    } else {
        const auto& a = std::get<AdRevenue>(r.record);
        line["kind"] = "ad_revenue";
        line["source"] = a.source;
        line["revenue"] = a.revenue;
        line["currency"] = a.currency;
        line["network"] = a.network;
        line["unit"] = a.unit;
        line["placement"] = a.placement;
    }
    return line;
}

}  // namespace

SandboxAttribution::SandboxAttribution(const std::filesystem::path& dataDirectory)
    : sessionId_(std::to_string(DeviceClock::Current().UtcMillis())),
      file_(dataDirectory.empty() ? std::filesystem::path()
                                  : dataDirectory / "analytics" / "attribution.ndjson") {}

void SandboxAttribution::TrackEvent(const AttributionEvent& event) {
    if (event.token.empty()) throw std::invalid_argument("attribution event without a token");
    Keep(event);
}

void SandboxAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    // NaN and both infinities are refused; zero and negative amounts pass.
    if (!std::isfinite(revenue.revenue))
        throw std::invalid_argument("ad revenue amount is not a finite number");
    Keep(revenue);
}

void SandboxAttribution::Keep(std::variant<AttributionEvent, AdRevenue> record) {
    AttributionRecord r;
    // The number comes from the count before the record is added, so a session started at
    // 1700000000000 numbers its records 1700000000000-1, 1700000000000-2 and so on.
    r.id = sessionId_ + "-" + std::to_string(records_.size() + 1);
    r.time = UtcIsoWithMillis(DeviceClock::Current().UtcMillis());
    r.record = std::move(record);
    records_.push_back(std::move(r));
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // handler would throw.
    Append(RecordJson(records_.back())
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void SandboxAttribution::Append(const std::string& line) {
    if (file_.empty() || failed_) return;
    if (!out_.is_open()) {
        std::error_code ec;
        // The error code is not examined, because a missing directory makes the open fail and the
        // stream check below catches that.
        std::filesystem::create_directories(file_.parent_path(), ec);
        // Append mode keeps the lines of earlier sessions.
        out_.open(file_, std::ios::app | std::ios::binary);
    }
    if (out_) {
        out_ << line << '\n';
        // Flushing after each line brings a write error to light now, in time for the check that
        // follows.
        out_.flush();
    }
    if (!out_) {
        failed_ = true;
        Debug::LogWarning("Attribution: cannot write " + file_.string() +
                          "; records are kept in memory only");
    }
}

}  // namespace engine::adjust
