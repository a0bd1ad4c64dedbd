// SettingsFile: reads one network's settings from the sandbox settings file.
// The file (the resource "Settings/AdsSandbox", or the command line's
// --ads-sandbox FILE) holds both networks, each under its own member; a
// network reads only its own, named by its settings record's FILE_MEMBER.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "json/RecordJson.h"
#include "resources/Resources.h"

namespace engine::adsandbox {

// The file as one network sees it.
template <class Settings>
struct SettingsDocument {
    Settings settings;

    template <class V>
    void Fields(V& v) {
        v(Settings::FILE_MEMBER, settings);
    }
};

// The file's text; none, with a warning that starts with `network`, when
// it cannot be read.
std::optional<std::string> ReadSettingsText(const std::filesystem::path& file,
                                            std::string_view network);

// None, with a warning, when the resource cannot be read.
template <class Settings>
std::optional<Settings> SettingsFromResource() {
    auto document = Resources::Load<SettingsDocument<Settings>>("Settings/AdsSandbox");
    if (!document) return std::nullopt;
    return document->settings;
}

// None, with a warning, when the file cannot be read or is not a JSON object.
template <class Settings>
std::optional<Settings> SettingsFromFile(const std::filesystem::path& file,
                                         std::string_view network) {
    auto text = ReadSettingsText(file, network);
    if (!text) return std::nullopt;
    SettingsDocument<Settings> document;
    if (!FromJson(*text, document, file.string())) return std::nullopt;
    return document.settings;
}

}  // namespace engine::adsandbox
