// AppLovin: where the game finds the AppLovin MAX SDK. One is installed per
// engine — the sandbox by default (its settings from the resource
// "Settings/AdsSandbox", or from the file the command line names), or a
// test's fake — and dies with the engine. Call these while an engine exists.
#pragma once

#include <filesystem>
#include <memory>

#include "applovin/MaxSandboxSettings.h"
#include "applovin/MaxSdk.h"

namespace engine::applovin {

class SandboxMax;

class AppLovin {
public:
    // The installed SDK; installs the sandbox when there is none yet.
    static MaxSdk& Sdk();
    // The sandbox when it is the installed SDK (installing it when nothing
    // is installed yet); null when a fake is installed.
    static SandboxMax* Sandbox();
    static void Install(std::shared_ptr<MaxSdk> sdk);
    static std::shared_ptr<SandboxMax> InstallSandbox(MaxSandboxSettings settings);
    // The command line's --ads-sandbox FILE: the sandbox's settings come
    // from that file from now on (an installed sandbox takes them at once).
    // False, keeping the current settings, when the file cannot be read.
    static bool UseSettingsFile(const std::filesystem::path& file);
};

}  // namespace engine::applovin
