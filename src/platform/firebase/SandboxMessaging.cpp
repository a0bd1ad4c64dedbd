#include "firebase/SandboxMessaging.h"

#include <cstdio>

#include "device/DeviceClock.h"
#include "firebase/Delivery.h"
#include "runtime/Random.h"

namespace engine::firebase {

SandboxMessaging::SandboxMessaging(float latencySeconds) : latency_(latencySeconds) {
    // A made-up token for this run. It is not kept anywhere: a registration
    // token is a credential, and nothing in the game needs it again.
    RandomGenerator random(static_cast<std::uint32_t>(DeviceClock::Current().UtcMillis()) ^
                           0x5EED7043u);
    char buf[40];
    std::snprintf(buf, sizeof buf, "sandbox-%08x%08x%08x", random.NextBits(), random.NextBits(),
                  random.NextBits());
    token_ = buf;
}

SandboxMessaging::~SandboxMessaging() = default;

void SandboxMessaging::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
    subscribers_.push_back({onToken, std::move(onMessage)});
    if (onToken)
        DeliverAfter(latency_, [onToken = std::move(onToken), token = token_] { onToken(token); });
}

void SandboxMessaging::Send(RemoteMessage message) {
    std::weak_ptr<int> alive = alive_;
    DeliverAfter(0.0f, [this, alive, message = std::move(message)] {
        if (!alive.lock()) return;
        // Copy: a handler may subscribe again.
        auto subscribers = subscribers_;
        for (const auto& s : subscribers) {
            if (s.onMessage) s.onMessage(message);
        }
    });
}

}  // namespace engine::firebase
