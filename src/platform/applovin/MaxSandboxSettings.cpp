/*
 * Reads the settings through the shared loader templates, which are given MAX's settings type and,
 * for files, a network name.
 */
#include "applovin/MaxSandboxSettings.h"

#include "adsandbox/SettingsFile.h"

namespace engine::applovin {

std::optional<MaxSandboxSettings> MaxSandboxSettings::FromResource() {
    return adsandbox::SettingsFromResource<MaxSandboxSettings>();
}

std::optional<MaxSandboxSettings> MaxSandboxSettings::FromFile(const std::filesystem::path& file) {
    return adsandbox::SettingsFromFile<MaxSandboxSettings>(file, "AppLovin");
}

}  // namespace engine::applovin
