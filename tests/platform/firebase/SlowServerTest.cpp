// A server that never finishes its answer must not hold a fetch, or the quit
// that waits for it, past the request's deadline.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "firebase/RemoteValuesSource.h"
#include "firebase/SandboxRemoteConfig.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

using namespace engine;
using namespace engine::firebase;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto TIMEOUT = std::chrono::milliseconds(600);
// Each read gets an answer well within the time-out, so only a deadline over
// the whole exchange can end it.
constexpr auto TRICKLE_PAUSE = std::chrono::milliseconds(150);

// One thread on a socket of 127.0.0.1: after the request it sends `head` at
// once, then `trickle` one byte at a time, for ever (until stopped).
class TrickleServer {
public:
    TrickleServer(std::string head, std::string trickle)
        : head_(std::move(head)), trickle_(std::move(trickle)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TrickleServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }

private:
    void Serve() {
        while (!stopping_) {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            (void)::recv(client, request, sizeof request, 0);
            bool open = ::send(client, head_.data(), head_.size(), MSG_NOSIGNAL) >= 0;
            for (std::size_t i = 0; open && !stopping_; i = (i + 1) % trickle_.size()) {
                std::this_thread::sleep_for(TRICKLE_PAUSE);
                open = ::send(client, &trickle_[i], 1, MSG_NOSIGNAL) == 1;
            }
            ::close(client);
        }
    }

    std::string head_, trickle_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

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
