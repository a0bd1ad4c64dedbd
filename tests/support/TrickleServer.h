// TrickleServer: a slow HTTP server for tests of request deadlines.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

// One thread on a socket of 127.0.0.1: after the request it sends `head` at
// once, then `trickle` one byte at a time, for ever (until stopped).
class TrickleServer {
public:
    // Each byte comes well within any read time-out, so only a deadline over
    // the whole exchange can end the request.
    TrickleServer(std::string head, std::string trickle,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(150))
        : head_(std::move(head)), trickle_(std::move(trickle)), pause_(pause) {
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
                std::this_thread::sleep_for(pause_);
                open = ::send(client, &trickle_[i], 1, MSG_NOSIGNAL) == 1;
            }
            ::close(client);
        }
    }

    std::string head_, trickle_;
    std::chrono::milliseconds pause_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
