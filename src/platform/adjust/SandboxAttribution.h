// SandboxAttribution: the stand-in attribution service. Each tracked event
// and ad-revenue record is one JSON line in analytics/attribution.ndjson of
// the data directory and stays in memory for tests. Like the real library it
// refuses an event without a token and a revenue that is not a finite amount
// (std::invalid_argument).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "adjust/AttributionService.h"

namespace engine::adjust {

struct AttributionRecord {
    std::string id;
    std::string time;  // ISO 8601 UTC, with milliseconds
    std::variant<AttributionEvent, AdRevenue> record;
};

class SandboxAttribution : public AttributionService {
public:
    // An empty data directory keeps the records in memory only.
    explicit SandboxAttribution(const std::filesystem::path& dataDirectory);

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    const std::vector<AttributionRecord>& records() const { return records_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void Keep(std::variant<AttributionEvent, AdRevenue> record);
    void Append(const std::string& line);

    std::string sessionId_;
    std::vector<AttributionRecord> records_;
    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine::adjust
