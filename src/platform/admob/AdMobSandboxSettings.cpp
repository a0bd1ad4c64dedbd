#include "admob/AdMobSandboxSettings.h"

#include <fstream>
#include <sstream>

#include "json/RecordJson.h"
#include "log/Debug.h"
#include "resources/Resources.h"

namespace engine::admob {

namespace {

// The settings file holds both networks; this module reads its own member.
struct SettingsDocument {
    AdMobSandboxSettings admob;

    template <class V>
    void Fields(V& v) {
        v("admob", admob);
    }
};

}  // namespace

AdMobUnitSettings* AdMobSandboxSettings::FindUnit(std::string_view id) {
    for (auto& unit : units) {
        if (unit.id == id) return &unit;
    }
    return nullptr;
}

const AdMobUnitSettings* AdMobSandboxSettings::FindUnit(std::string_view id) const {
    return const_cast<AdMobSandboxSettings*>(this)->FindUnit(id);
}

std::optional<AdMobSandboxSettings> AdMobSandboxSettings::FromResource() {
    auto document = Resources::Load<SettingsDocument>("Settings/AdsSandbox");
    if (!document) return std::nullopt;
    return document->admob;
}

std::optional<AdMobSandboxSettings> AdMobSandboxSettings::FromFile(
    const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("AdMob sandbox: cannot read the settings file \"" + file.string() + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    SettingsDocument document;
    if (!FromJson(text.str(), document, file.string())) return std::nullopt;
    return document.admob;
}

}  // namespace engine::admob
