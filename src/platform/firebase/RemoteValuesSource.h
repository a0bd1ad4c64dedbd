// RemoteValuesSource: where the remote configuration stand-in's "server"
// values come from — a JSON object of key → text in a file or resource, or
// the answer to a plain HTTP GET. Numbers and booleans in the object are
// taken as their text; other non-text values are dropped with a warning.
// Anything that is not such an object is a failed fetch with one reason.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::firebase {

struct RemoteValuesResult {
    bool ok = false;
    std::map<std::string, std::string> values;
    std::string error;                  // why it failed, for the one log line
    std::vector<std::string> warnings;  // dropped members; logged by the caller
};

// The parts of an http://HOST[:PORT][/PATH] address.
struct HttpAddress {
    std::string host;
    int port = 80;
    std::string path = "/";
};

class RemoteValuesSource {
public:
    // Larger answers are refused, so that an endless answer cannot fill memory.
    static constexpr std::size_t MAX_BYTES = 1 << 20;

    static bool IsHttp(std::string_view source);
    static std::optional<HttpAddress> ParseHttpAddress(std::string_view url);

    // `origin` names the source in errors and warnings.
    static RemoteValuesResult Parse(std::string_view text, std::string_view origin);
    static RemoteValuesResult ReadFile(const std::filesystem::path& file);
    static RemoteValuesResult ReadResource(std::string_view resourcePath);
    // Blocks for up to about `timeout` (connecting, then reading the whole
    // answer); run it on a worker thread.
    static RemoteValuesResult HttpGet(std::string_view url, std::chrono::milliseconds timeout);
};

}  // namespace engine::firebase
