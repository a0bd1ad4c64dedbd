// ServicesFeature: the services' registration entry — the start-up chain's
// ads seam, and the driver commands of the services' sandboxes (remote
// configuration, analytics, messaging, and the two ad networks).
#pragma once

class GameRegistry;

class ServicesFeature {
public:
    static void Register(GameRegistry& registry);
};
