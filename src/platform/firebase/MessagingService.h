// MessagingService: the push-message service. The game only listens for a new
// registration token and for received messages; both arrive on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine::firebase {

struct RemoteMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class MessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const RemoteMessage& message)>;

    virtual ~MessagingService() = default;

    // Handlers stay subscribed for the run; the token comes soon after.
    virtual void Subscribe(TokenHandler onToken, MessageHandler onMessage) = 0;
};

}  // namespace engine::firebase
