#include "applovin/MaxSandboxSettings.h"

#include <fstream>
#include <sstream>

#include "json/RecordJson.h"
#include "log/Debug.h"
#include "resources/Resources.h"

namespace engine::applovin {

namespace {

// The settings file holds both networks; this module reads its own member.
struct SettingsDocument {
    MaxSandboxSettings applovin;

    template <class V>
    void Fields(V& v) {
        v("applovin", applovin);
    }
};

}  // namespace

MaxUnitSettings* MaxSandboxSettings::FindUnit(std::string_view id) {
    for (auto& unit : units) {
        if (unit.id == id) return &unit;
    }
    return nullptr;
}

const MaxUnitSettings* MaxSandboxSettings::FindUnit(std::string_view id) const {
    return const_cast<MaxSandboxSettings*>(this)->FindUnit(id);
}

std::optional<MaxSandboxSettings> MaxSandboxSettings::FromResource() {
    auto document = Resources::Load<SettingsDocument>("Settings/AdsSandbox");
    if (!document) return std::nullopt;
    return document->applovin;
}

std::optional<MaxSandboxSettings> MaxSandboxSettings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning("AppLovin sandbox: cannot read the settings file \"" + file.string() +
                          "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    SettingsDocument document;
    if (!FromJson(text.str(), document, file.string())) return std::nullopt;
    return document.applovin;
}

}  // namespace engine::applovin
