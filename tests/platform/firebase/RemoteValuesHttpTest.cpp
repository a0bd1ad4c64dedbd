/*
 * Runs SandboxRemoteConfig against a real HTTP server inside the test process and checks good
 * answers, bad answers, time-outs and a server that is down. Requests run on a worker thread,
 * while callbacks must arrive on the main thread during an engine frame. The fixture's Fetch
 * checks that hand-over step by step. The last two tests cover the parsing of addresses and the
 * way stepped frames wait for a request in real time.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <thread>

#include "firebase/RemoteValuesSource.h"
#include "firebase/SandboxRemoteConfig.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::firebase;

namespace {

// Shared by the client's settings and the server's delays, so they keep their relation when it
// changes: /slow sleeps 800 + 700 = 1500 ms and misses the time-out, /late sleeps 400 ms and meets
// it.
constexpr std::uint64_t TIMEOUT_MS = 800;

// A local server on an OS-chosen port of 127.0.0.1, one route per answer kind.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"greeting":"hi","count":7})", "application/json");
        });
        server_.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>oops</html>", "text/html");
        });
        server_.Get("/missing",
                    [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Past the client's time-out: the one place these tests wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(TIMEOUT_MS + 700));
            res.set_content("{}", "application/json");
        });
        server_.Get("/late", [](const httplib::Request&, httplib::Response& res) {
            // Within the client's time-out, but far slower than stepped frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(TIMEOUT_MS / 2));
            res.set_content(R"({"greeting":"late"})", "application/json");
        });
        // Sends five bytes about every 50 ms and never finishes the body. Data keeps coming well
        // inside the time-out, so a limit on the silence between two reads would not end this
        // request; the time for the whole answer has to be limited.
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/json", [this](std::size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    // Returning false ends the response. Without the flag, the endless body could
                    // keep its handler busy while Stop waits for the server to finish.
                    return !stopping_ && sink.write("{\"k\":", 5);
                });
        });
        // Sends 64 KiB of spaces at a time with no end and no pause, so the body reaches 1 MiB
        // after 16 chunks. The client has to give up while reading, since it can never hold the
        // complete answer.
        server_.Get("/flood", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/json", [this](std::size_t, httplib::DataSink& sink) {
                    static const std::string chunk(64 * 1024, ' ');
                    return !stopping_ && sink.write(chunk.data(), chunk.size());
                });
        });
        // Binding happens on this thread, so the port is known before the listener starts and Url
        // can be used once the constructor returns. The wait below makes sure that the server is
        // running before a test sends a request or stops it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LocalServer() { Stop(); }
    // Can be called more than once: after the first call the thread is no longer joinable, so the
    // destructor does nothing when a test has already stopped the server. The flag is raised
    // before the join so that the endless bodies can end.
    void Stop() {
        if (!thread_.joinable()) return;
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    // Set by the test's thread and read by the server's handler threads, hence atomic.
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

class RemoteValuesHttpTest : public ::testing::Test {
protected:
    RemoteValuesHttpTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    // Fetches from url; the answer is handed over from the worker thread
    // through the main-thread queue at the next frame.
    std::optional<FetchTaskState> Fetch(SandboxRemoteConfig& remote) {
        remote.SetConfigSettings({TIMEOUT_MS, 0});
        auto result = std::make_shared<std::optional<FetchTaskState>>();
        remote.FetchAsync(0, [result](FetchTaskState s) { *result = s; });
        EXPECT_FALSE(result->has_value()) << "answered before the hand-over";
        // Blocks until the worker is done but runs no frame. The result must therefore still be
        // empty afterwards, and the single frame below delivers it.
        remote.WaitForNetwork();
        EXPECT_FALSE(result->has_value()) << "answered on the worker thread";
        engine.StepFrames(1);
        return *result;
    }

    Engine engine;
    LocalServer server;
};

}  // namespace

TEST_F(RemoteValuesHttpTest, TheServersObjectBecomesTheFetchedValues) {
    // The last two arguments are the sandbox latency in seconds and the length of a throttle
    // window in seconds.
    SandboxRemoteConfig remote(server.Url("/config"), FetchOutcome::Success, 0.1f, 60);
    EXPECT_EQ(Fetch(remote), FetchTaskState::Completed);
    remote.ActivateAsync(nullptr);
    EXPECT_EQ(remote.GetValue("greeting").StringValue(), "hi");
    EXPECT_EQ(remote.GetValue("count").LongValue(), 7);
}

TEST_F(RemoteValuesHttpTest, EveryBadAnswerIsAFailedFetchWithOneLine) {
    // In order: a body that is not JSON, a 404 status, an answer after the time-out, a body that
    // trickles without end and one that floods without end. All must end as the same failure with
    // exactly one warning.
    const char* paths[] = {"/garbage", "/missing", "/slow", "/trickle", "/flood"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        SandboxRemoteConfig remote(server.Url(path), FetchOutcome::Success, 0.1f, 60);
        LogCapture log;
        EXPECT_EQ(Fetch(remote), FetchTaskState::Faulted);
        EXPECT_EQ(remote.info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(remote.info().lastFetchFailureReason, FetchFailureReason::Error);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(RemoteValuesHttpTest, AServerThatIsDownFailsTheFetch) {
    std::string url = server.Url("/config");
    // The address stays well formed, but nothing listens on its port any more, so the connection
    // itself fails.
    server.Stop();
    SandboxRemoteConfig remote(url, FetchOutcome::Success, 0.1f, 60);
    EXPECT_EQ(Fetch(remote), FetchTaskState::Faulted);
    EXPECT_EQ(remote.info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST(HttpAddressTest, OnlyPlainHttpAddressesAreTaken) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* path;
    };
    // A missing port becomes 80 and a missing path becomes "/". Ports 0 and 70000 lie outside the
    // valid range, and "8x" is refused as a whole instead of being read as 8. A plain file path
    // gives no address.
    const Case cases[] = {
        {"http://127.0.0.1:8080/remote.json", true, "127.0.0.1", 8080, "/remote.json"},
        {"http://localhost/cfg", true, "localhost", 80, "/cfg"},
        {"http://example.test:9000", true, "example.test", 9000, "/"},
        {"https://example.test/cfg", false, "", 0, ""},
        {"http://:80/cfg", false, "", 0, ""},
        {"http://host:0/cfg", false, "", 0, ""},
        {"http://host:70000/cfg", false, "", 0, ""},
        {"http://host:8x/cfg", false, "", 0, ""},
        {"http://user@host/cfg", false, "", 0, ""},
        {"content/Settings/RemoteConfig.json", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        auto address = RemoteValuesSource::ParseHttpAddress(c.url);
        // Has to be an assertion that stops the test, because the lines below dereference the
        // address.
        ASSERT_EQ(address.has_value(), c.ok) << c.url;
        if (!address) continue;
        EXPECT_EQ(address->host, c.host) << c.url;
        EXPECT_EQ(address->port, c.port) << c.url;
        EXPECT_EQ(address->path, c.path) << c.url;
    }
}

TEST_F(RemoteValuesHttpTest, SteppedFramesWaitForTheAnswerBeforeTheGameWouldGiveUp) {
    // The answer takes 400 ms of real time, while stepped frames can run through 12 seconds of
    // engine time much faster. Unless stepping waits for the open request, the give-up timer at
    // 0.8 + 1.0 = 1.8 engine seconds would fire first and the order would be reversed.
    SandboxRemoteConfig remote(server.Url("/late"), FetchOutcome::Success, 0.0f, 60);
    remote.SetConfigSettings({TIMEOUT_MS, 0});
    std::vector<std::string> order;
    // The game's own give-up comes a second after the request's time-out.
    engine.scheduler().After(
        static_cast<float>(TIMEOUT_MS) / 1000.0f + 1.0f, [&order] { order.push_back("gave up"); },
        nullptr, TimeBase::Unscaled);
    remote.FetchAsync(0, [&order](FetchTaskState s) {
        order.push_back(s == FetchTaskState::Completed ? "answered" : "failed");
    });
    engine.Advance(12.0f);  // as a script does right after launch
    EXPECT_EQ(order, (std::vector<std::string>{"answered", "gave up"}));
}
