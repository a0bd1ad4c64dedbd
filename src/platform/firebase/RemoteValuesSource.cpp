/*
 * Loads remote values from a file, a resource or an HTTP address and brings all three through
 * Parse, so the same rules for shape and types hold whatever the origin. Problems come back as a
 * result with an error text that names the origin, not as exceptions thrown here. The size limit
 * is applied before Parse, and HttpGet applies it while the body is still arriving. HttpGet blocks
 * its caller until the exchange ends.
 */
#include "firebase/RemoteValuesSource.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "device/HttpDeadline.h"
#include "json/JsonLimits.h"
#include "resources/Resources.h"
#include "resources/TextFile.h"

namespace engine::firebase {

namespace {

// A remote value file is one object of key to text.
constexpr int MAX_DEPTH = 64;

std::string Shortened(std::string_view text) {
    return ShortPrefix(text, 120);
}

RemoteValuesResult Failure(std::string error) {
    RemoteValuesResult r;
    r.error = std::move(error);
    return r;
}

}  // namespace

bool RemoteValuesSource::IsHttp(std::string_view source) {
    return source.rfind("http://", 0) == 0;
}

std::optional<HttpAddress> RemoteValuesSource::ParseHttpAddress(std::string_view url) {
    if (!IsHttp(url)) return std::nullopt;
    std::string_view rest = url.substr(7);
    HttpAddress address;
    std::size_t slash = rest.find('/');
    std::string_view hostPort = rest.substr(0, slash);
    if (slash != std::string_view::npos) address.path = std::string(rest.substr(slash));
    std::size_t colon = hostPort.rfind(':');
    std::string_view host = hostPort.substr(0, colon);
    if (colon != std::string_view::npos) {
        std::string_view port = hostPort.substr(colon + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // An empty port, as in "localhost:", fails in from_chars, and "80x" fails because the
        // parse stops before the end.
        if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
            return std::nullopt;
        address.port = value;
    }
    // Refuses user names before an "@" and bracketed IPv6 addresses, which the simple split above
    // does not handle.
    if (host.empty() || host.find_first_of("@[] ") != std::string_view::npos) return std::nullopt;
    address.host = std::string(host);
    return address;
}

RemoteValuesResult RemoteValuesSource::Parse(std::string_view text, std::string_view origin) {
    nlohmann::json document;
    if (std::string why = ParseBoundedJson(text, document, {MAX_DEPTH}); !why.empty()) {
        return Failure(std::string(origin) + " " + why);
    }
    if (!document.is_object()) {
        return Failure(std::string(origin) + " is not a JSON object of key to text");
    }
    RemoteValuesResult result;
    result.ok = true;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            result.values[key] = value.get<std::string>();
        } else if (value.is_boolean() || value.is_number()) {
            // The service only holds texts; a number or a flag is what its text says.
            result.values[key] = value.dump();
        } else if (result.warnings.size() < 16) {
            // An unsuitable value costs only its own key and the result stays ok. After 16
            // warnings further keys are dropped silently, which bounds the log for a large
            // document.
            result.warnings.push_back(std::string(origin) + ": dropped \"" + Shortened(key) +
                                      "\", whose value is " + value.type_name() + ", not a text");
        }
    }
    return result;
}

RemoteValuesResult RemoteValuesSource::ReadFile(const std::filesystem::path& file) {
    std::string error;
    auto text = TextFile::Read(file, error, MAX_BYTES);
    if (!text) return Failure(error);
    return Parse(*text, file.string());
}

RemoteValuesResult RemoteValuesSource::ReadResource(std::string_view resourcePath) {
    auto text = Resources::LoadText(resourcePath);
    if (!text) return Failure("the resource " + std::string(resourcePath) + " is missing");
    if (text->size() > MAX_BYTES)
        return Failure("the resource " + std::string(resourcePath) + " is larger than 1 MiB");
    return Parse(*text, resourcePath);
}

RemoteValuesResult RemoteValuesSource::HttpGet(std::string_view url,
                                               std::chrono::milliseconds timeout) {
    auto address = ParseHttpAddress(url);
    if (!address)
        return Failure("\"" + Shortened(std::string(url)) +
                       "\" is not an http://HOST:PORT/PATH address");
    // Splits the timeout into whole seconds and the rest in microseconds: 2500 ms becomes 2 and
    // 500000.
    const auto seconds = static_cast<time_t>(timeout.count() / 1000);
    const auto micros = static_cast<time_t>(timeout.count() % 1000 * 1000);
    httplib::Client client(address->host, address->port);
    // These limits apply to single waits, so a server sending a few bytes at a time could stay
    // within them for long; the deadline below bounds the whole exchange.
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    client.set_keep_alive(false);

    // The whole exchange, headers included, ends by the deadline; the body
    // reader also stops at it. This is a network deadline on a worker thread,
    // so it is measured in wall time.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string body;
    bool tooLarge = false;
    bool tooSlow = false;
    httplib::ContentReceiver receive = [&](const char* data, std::size_t length) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Returning false makes Get fail without saying why, so the flag keeps the reason for
            // the error text.
            tooSlow = true;
            return false;
        }
        // Tested before appending, so the body never grows past MAX_BYTES, whatever length the
        // server announced.
        if (body.size() + length > MAX_BYTES) {
            tooLarge = true;
            return false;
        }
        body.append(data, length);
        return true;
    };
    // Has to exist before Get starts, because the receiver runs only when body data arrives and
    // cannot end a wait for the connection or the headers.
    HttpDeadline watch(client, deadline);
    auto result = client.Get(address->path, receive);
    watch.Done();
    tooSlow = tooSlow || watch.expired();
    std::string origin = "the answer of " + Shortened(std::string(url));
    // The two flags come before the test of result, since a stopped transfer also leaves a failed
    // result and would otherwise be reported as a general GET error.
    if (tooSlow)
        return Failure(origin + " did not end within " + std::to_string(timeout.count()) + " ms");
    if (tooLarge) return Failure(origin + " is larger than 1 MiB");
    if (!result)
        return Failure("GET " + Shortened(std::string(url)) +
                       " failed: " + httplib::to_string(result.error()));
    // Only 200 counts, so the body of an error page is not parsed as values.
    if (result->status != 200)
        return Failure(origin + " has HTTP status " + std::to_string(result->status));
    return Parse(body, origin);
}

}  // namespace engine::firebase
