// PopupNoInternet: says the game needs a connection for matches, with a
// retry that closes it once the network is back.
#pragma once

namespace engine {
class GameObject;
}

class PopupNoInternet {
public:
    static constexpr const char* MESSAGE =
        "No internet connection. Please check your network and try again.";
    static engine::GameObject* Build(engine::GameObject* parent);
};
