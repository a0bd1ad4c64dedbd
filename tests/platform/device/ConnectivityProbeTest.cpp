/*
 * Points a ConnectivityProbe at a server whose answer never completes and checks that it reports
 * unreachable in bounded time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "device/ConnectivityProbe.h"
#include "support/TrickleServer.h"

using namespace engine;

TEST(ConnectivityProbeTest, AServerThatTricklesItsAnswerIsUnreachableByTheTimeOut) {
    using Clock = std::chrono::steady_clock;
    // The header has no closing blank line, so the answer stays incomplete.
    TrickleServer server("", "HTTP/1.1 200 OK\r\nX-Padding: aaaaaaaaaaaaaaaaaaaaaaaa");
    ConnectivityProbe probe;
    const auto start = Clock::now();
    ASSERT_TRUE(probe.Start(server.Url()));
    std::optional<bool> result;
    // The 10 s bound keeps a stuck probe from hanging the test.
    while (!(result = probe.Poll()) && Clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(result.has_value()) << "the probe never ended";
    EXPECT_FALSE(*result);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(ConnectivityProbe::TIMEOUT_SECONDS + 2));
}
