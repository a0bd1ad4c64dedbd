// ContentLocation: where the game's content is when no --content-dir is
// given. An installed game keeps it beside its binary's prefix
// (<prefix>/bin/dollstudio and <prefix>/share/dollstudio/content); a game run
// from its build tree uses the source tree's content/ it was built with.
#pragma once

#include <filesystem>
#include <optional>

class ContentLocation {
public:
    // Relative to the folder holding the executable.
    static constexpr const char* INSTALLED_RELATIVE = "../share/dollstudio/content";

    // The installed folder for an executable at `executable`, when it exists.
    static std::optional<std::filesystem::path> Installed(const std::filesystem::path& executable);
    // The running executable's own path (through /proc), or empty.
    static std::filesystem::path RunningExecutable();
    // The installed folder when there is one, else `buildTreeRoot`.
    static std::filesystem::path Resolve(const std::filesystem::path& executable,
                                         const std::filesystem::path& buildTreeRoot);
};
