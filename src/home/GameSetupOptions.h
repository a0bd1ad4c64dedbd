// GameSetupOptions: what GameSetup::Install is told — where the services'
// stand-ins write and read, and what a test replaces. The defaults install
// the game as the binary runs it, with no files written and no driver.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/AdManager.h"
#include "services/MRecAdView.h"
#include "services/ServicesSetup.h"

namespace engine {
class Driver;
}

struct GameSetupOptions {
    // The device's data directory (gallery, cache); empty leaves it as it is.
    std::string dataDir;
    // The stand-ins' files and behaviour (remote values, analytics and
    // attribution files, the sandbox ad networks' settings).
    ServicesSettings services;

    // The ad layer: the sandbox networks behind the real ad manager, or none
    // (nothing shown; close and reward actions run at once).
    enum class Ads { Sandbox, NoNetwork };
    Ads ads = Ads::Sandbox;
    // Replace the ad manager or the MREC view (test fakes); called once.
    std::function<std::unique_ptr<AdManager>()> adManager;
    std::function<std::unique_ptr<MRecAdView>()> mrecView;

    // When given, every feature's driver commands are registered on it;
    // `screenshot` answers its "screenshot" command.
    engine::Driver* driver = nullptr;
    std::function<std::string(const std::string& path)> screenshot;

    // Boot scene 0 at the end; false leaves that to GameSetup::Boot (the app
    // opens its window in between, a test installs its fakes).
    bool boot = true;
};
