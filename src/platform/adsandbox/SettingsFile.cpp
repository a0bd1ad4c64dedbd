/*
 * Reads the settings text through TextFile and turns a failure into a logged warning and an empty
 * result, which the caller passes on as no settings.
 */
#include "adsandbox/SettingsFile.h"

#include "log/Debug.h"
#include "resources/TextFile.h"

namespace engine::adsandbox {

std::optional<std::string> ReadSettingsText(const std::filesystem::path& file,
                                            std::string_view network) {
    std::string error;
    auto text = TextFile::Read(file, error);
    if (!text)
        Debug::LogWarning(std::string(network) +
                          " sandbox: cannot use the settings file: " + error);
    return text;
}

}  // namespace engine::adsandbox
