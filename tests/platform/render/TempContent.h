// TempContent: a throw-away content folder for one test, made the content
// root while it lives; and the switch that keeps SDL off the real display.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/Resources.h"

namespace testsupport {

// Before any SDL start-up: windows go to SDL's dummy driver, sound nowhere.
inline void UseHeadlessSdl() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

class TempContent {
public:
    TempContent() {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("ds-render-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_);
        previous_ = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(root_);
    }
    ~TempContent() {
        engine::Resources::SetContentRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes content/<relative> and returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace testsupport
