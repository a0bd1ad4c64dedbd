/*
 * Binds the shared settings reader to AdMob's settings type; the two loaders differ in their
 * source, and the file one also passes "AdMob".
 */
#include "admob/AdMobSandboxSettings.h"

#include "adsandbox/SettingsFile.h"

namespace engine::admob {

std::optional<AdMobSandboxSettings> AdMobSandboxSettings::FromResource() {
    return adsandbox::SettingsFromResource<AdMobSandboxSettings>();
}

std::optional<AdMobSandboxSettings> AdMobSandboxSettings::FromFile(
    const std::filesystem::path& file) {
    return adsandbox::SettingsFromFile<AdMobSandboxSettings>(file, "AdMob");
}

}  // namespace engine::admob
