// A server that never finishes its answer must not hold a fetch, or the quit
// that waits for it, past the request's deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/TrickleServer.h"

#include "firebase/RemoteValuesSource.h"
#include "firebase/SandboxRemoteConfig.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::firebase;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto TIMEOUT = std::chrono::milliseconds(600);

struct SlowCase {
    const char* what;
    const char* head;
    const char* trickle;
};

const SlowCase SLOW_CASES[] = {
    {"headers a byte at a time", "",
     "HTTP/1.1 200 OK\r\nX-Padding: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
    {"a chunk line that never ends", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "0"},
    {"a body that never ends", "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n{", " "},
};

}  // namespace

TEST(SlowServerTest, TheDeadlineHoldsForTheWholeExchange) {
    for (const SlowCase& c : SLOW_CASES) {
        SCOPED_TRACE(c.what);
        TrickleServer server(c.head, c.trickle);
        const auto start = Clock::now();
        RemoteValuesResult result = RemoteValuesSource::HttpGet(server.Url(), TIMEOUT);
        const auto took = Clock::now() - start;
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("did not end within 600 ms"), std::string::npos)
            << result.error;
        // Generous: the point is that it ends at all (it hung for ever before).
        EXPECT_LT(took, TIMEOUT + std::chrono::seconds(2));
    }
}

TEST(SlowServerTest, QuitWaitsNoLongerThanTheDeadline) {
    Engine engine;
    engine.scenes().Register(0, "boot", [] {});
    engine.Boot(0);
    TrickleServer server("", "HTTP/1.1 200 OK\r\nX-Padding: aaaaaaaaaaaaaaaaaaaaaaaa");
    LogCapture log;
    auto remote =
        std::make_unique<SandboxRemoteConfig>(server.Url(), FetchOutcome::Success, 0.0f, 60);
    remote->SetConfigSettings({static_cast<std::uint64_t>(TIMEOUT.count()), 0});
    remote->FetchAsync(0, [](FetchTaskState) {});
    const auto start = Clock::now();
    remote.reset();  // what quit does with the service: it waits for the request
    EXPECT_LT(Clock::now() - start, TIMEOUT + std::chrono::seconds(2));
}
