#include "adsandbox/SettingsFile.h"

#include <fstream>
#include <sstream>

#include "log/Debug.h"

namespace engine::adsandbox {

std::optional<std::string> ReadSettingsText(const std::filesystem::path& file,
                                            std::string_view network) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogWarning(std::string(network) + " sandbox: cannot read the settings file \"" +
                          file.string() + "\"");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine::adsandbox
