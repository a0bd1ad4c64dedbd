// ServicesSetup: how the game's set-up starts the outside services' stand-ins
// (remote configuration and analytics, attribution, the sandbox ad networks)
// and the ad layer over them, so that nothing above the services touches a
// stand-in itself.
#pragma once

#include <string>

#include "adjust/Attribution.h"
#include "firebase/FirebaseSettings.h"

struct ServicesSettings {
    engine::firebase::FirebaseSettings firebase;
    engine::adjust::AttributionSettings attribution;
    // The sandbox ad networks' settings file (--ads-sandbox); empty: the authored ones.
    std::string adsSandboxFile;
};

class ServicesSetup {
public:
    // Configures the current engine's stand-ins; "" or what was wrong.
    static std::string Configure(const ServicesSettings& settings);
    // The real ad layer over the sandbox networks, with the plug-in's common
    // hooks, in place of the no-network one.
    static void InstallSandboxAdLayer();
    // No ad layer: the no-network manager each engine starts with, and none
    // of the common hooks an earlier engine of this process installed.
    static void InstallNoNetworkAdLayer();
};
