/*
 * Decides which content folder a run uses by testing the disk for an installed layout around the
 * executable, and otherwise takes the fallback the caller passes.
 */
#include "ContentLocation.h"

#include <system_error>

namespace fs = std::filesystem;

std::optional<fs::path> ContentLocation::Installed(const fs::path& executable) {
    if (executable.empty()) return std::nullopt;
    std::error_code error;
    // Worked out on the text alone: /opt/g/bin/dollstudio gives /opt/g/share/dollstudio/content,
    // the `..` folded away.
    fs::path candidate = (executable.parent_path() / INSTALLED_RELATIVE).lexically_normal();
    if (!fs::is_directory(candidate, error)) return std::nullopt;
    return candidate;
}

fs::path ContentLocation::RunningExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path{} : self;
}

fs::path ContentLocation::Resolve(const fs::path& executable, const fs::path& buildTreeRoot) {
    if (auto installed = Installed(executable)) return *installed;
    return buildTreeRoot;
}
