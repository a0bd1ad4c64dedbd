// SandboxMessaging: the stand-in push-message service. A subscriber gets a
// registration token after the sandbox latency; messages come only
// when a test or the driver sends one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "firebase/MessagingService.h"

namespace engine::firebase {

class SandboxMessaging : public MessagingService {
public:
    explicit SandboxMessaging(float latencySeconds);
    ~SandboxMessaging() override;

    void Subscribe(TokenHandler onToken, MessageHandler onMessage) override;

    // Hands the message to every subscriber at the next frame.
    void Send(RemoteMessage message);
    const std::string& token() const { return token_; }

private:
    struct Subscriber {
        TokenHandler onToken;
        MessageHandler onMessage;
    };
    float latency_;
    std::string token_;
    std::vector<Subscriber> subscribers_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::firebase
