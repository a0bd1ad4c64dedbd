/*
 * Holds the engine's current ad SDK and creates a sandbox when none has been installed by the
 * first use. The slot keeps a second, typed pointer to the same object for sandbox-only calls, and
 * it is null while another kind of SDK is installed.
 */
#include "admob/AdMob.h"

#include <optional>

#include "admob/SandboxAdMob.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

namespace engine::admob {

namespace {

struct Installed {
    explicit Installed(Engine&) {}
    std::shared_ptr<AdMobSdk> sdk;
    std::shared_ptr<SandboxAdMob> sandbox;  // the same object as sdk, when it is the sandbox
    std::optional<AdMobSandboxSettings> fileSettings;
};

Installed& Slot() {
    return Engine::Get().Module<Installed>();
}

AdMobSandboxSettings DefaultSettings() {
    Installed& slot = Slot();
    // A settings file accepted earlier wins over the bundled resource, and empty settings are the
    // last resort.
    if (slot.fileSettings) return *slot.fileSettings;
    if (auto settings = AdMobSandboxSettings::FromResource()) return *settings;
    Debug::LogWarning("AdMob sandbox: no settings; every ad unit will be refused as invalid");
    return AdMobSandboxSettings{};
}

}  // namespace

AdMobSdk& AdMob::Sdk() {
    Installed& slot = Slot();
    if (!slot.sdk) InstallSandbox(DefaultSettings());
    return *slot.sdk;
}

SandboxAdMob* AdMob::Sandbox() {
    Installed& slot = Slot();
    if (!slot.sdk) InstallSandbox(DefaultSettings());
    return slot.sandbox.get();
}

void AdMob::Install(std::shared_ptr<AdMobSdk> sdk) {
    Installed& slot = Slot();
    // The cast has to come before the move, which leaves the parameter null.
    slot.sandbox = std::dynamic_pointer_cast<SandboxAdMob>(sdk);
    slot.sdk = std::move(sdk);
}

std::shared_ptr<SandboxAdMob> AdMob::InstallSandbox(AdMobSandboxSettings settings) {
    auto sandbox = SandboxAdMob::Create(std::move(settings));
    Install(sandbox);
    return sandbox;
}

bool AdMob::UseSettingsFile(const std::filesystem::path& file) {
    auto settings = AdMobSandboxSettings::FromFile(file);
    if (!settings) return false;
    Installed& slot = Slot();
    // The settings are remembered for a sandbox created later, and a live one takes them at once.
    // A file that cannot be read changes neither.
    slot.fileSettings = settings;
    if (slot.sandbox) slot.sandbox->SetSettings(*settings);
    return true;
}

}  // namespace engine::admob
