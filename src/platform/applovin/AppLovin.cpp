/*
 * Keeps the installed SDK in an engine module. Sdk and Sandbox fill the empty slot on first use
 * through InstallSandbox, which itself goes through Install, so the two pointers are set in one
 * place and stay in step.
 */
#include "applovin/AppLovin.h"

#include <optional>

#include "applovin/SandboxMax.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

namespace engine::applovin {

namespace {

struct Installed {
    explicit Installed(Engine&) {}
    std::shared_ptr<MaxSdk> sdk;
    std::shared_ptr<SandboxMax> sandbox;  // the same object as sdk, when it is the sandbox
    std::optional<MaxSandboxSettings> fileSettings;
};

Installed& Slot() {
    return Engine::Get().Module<Installed>();
}

// Settings from the command line's file win over the resource. With neither, the defaults let the
// game run on, with its loads refused.
MaxSandboxSettings DefaultSettings() {
    Installed& slot = Slot();
    if (slot.fileSettings) return *slot.fileSettings;
    if (auto settings = MaxSandboxSettings::FromResource()) return *settings;
    Debug::LogWarning("AppLovin sandbox: no settings; every ad unit will be refused as invalid");
    return MaxSandboxSettings{};
}

}  // namespace

MaxSdk& AppLovin::Sdk() {
    Installed& slot = Slot();
    if (!slot.sdk) InstallSandbox(DefaultSettings());
    return *slot.sdk;
}

SandboxMax* AppLovin::Sandbox() {
    Installed& slot = Slot();
    if (!slot.sdk) InstallSandbox(DefaultSettings());
    return slot.sandbox.get();
}

void AppLovin::Install(std::shared_ptr<MaxSdk> sdk) {
    Installed& slot = Slot();
    // Must come before the move, which empties sdk. For a fake the cast gives null, and that is
    // what Sandbox() returns.
    slot.sandbox = std::dynamic_pointer_cast<SandboxMax>(sdk);
    slot.sdk = std::move(sdk);
}

std::shared_ptr<SandboxMax> AppLovin::InstallSandbox(MaxSandboxSettings settings) {
    auto sandbox = SandboxMax::Create(std::move(settings));
    Install(sandbox);
    return sandbox;
}

bool AppLovin::UseSettingsFile(const std::filesystem::path& file) {
    auto settings = MaxSandboxSettings::FromFile(file);
    if (!settings) return false;
    Installed& slot = Slot();
    // Kept even when no sandbox is installed, so that one installed later by default starts from
    // this file.
    slot.fileSettings = settings;
    if (slot.sandbox) slot.sandbox->SetSettings(*settings);
    return true;
}

}  // namespace engine::applovin
