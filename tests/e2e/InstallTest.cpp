// Installs the game into an empty prefix, as a package would, and runs the
// installed binary: it must find its content under the prefix by itself
// (no --content-dir) and reach the home screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/PngFile.h"

namespace {

namespace fs = std::filesystem;

class InstallTest : public ::testing::Test {
protected:
    InstallTest() {
        root = fs::temp_directory_path() /
               ("ds-install-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~InstallTest() override { fs::remove_all(root); }

    // Runs `cmd` (no user input in it) and returns its standard output.
    static std::string Run(const std::string& cmd, int* exitCode) {
        std::string out;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return out;
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
        *exitCode = WEXITSTATUS(::pclose(p));
        return out;
    }

    fs::path root;
};

}  // namespace

TEST_F(InstallTest, TheInstalledGameFindsItsContentAndReachesHome) {
    const fs::path prefix = root / "prefix";
    int code = -1;
    Run(std::string(DS_CMAKE_COMMAND) + " --install " + DS_BUILD_DIR + " --prefix " +
            prefix.string() + " > " + (root / "install.log").string() + " 2>&1",
        &code);
    ASSERT_EQ(code, 0) << "cmake --install failed; see " << (root / "install.log");

    const fs::path binary = prefix / "bin" / "dollstudio";
    EXPECT_TRUE(fs::is_regular_file(binary));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/dollstudio/content/Audio/SoundTable.json"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/applications/dollstudio.desktop"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/dollstudio.svg"));
    // The theme's PNG sizes: square pictures of the icon, not empty canvases.
    for (int size : {48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        auto png =
            engine::PngFile::Read(prefix / "share/icons/hicolor" / dir / "apps/dollstudio.png");
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, size);
        EXPECT_EQ(png->height, size);
        const auto centre = png->At(size / 2, size / 2);
        EXPECT_GT(centre.a, 200) << "the icon fills its middle";
        EXPECT_LT(png->At(0, 0).a, 60) << "its rounded corners stay clear";
    }
    {
        std::ifstream entry(prefix / "share/applications/dollstudio.desktop");
        std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Exec=dollstudio"), std::string::npos);
        EXPECT_NE(text.find("Icon=dollstudio"), std::string::npos);
    }

    // Run from elsewhere, so nothing relative to the working folder helps.
    const fs::path script = root / "script.jsonl";
    // Start-up is the services' answers, then the 7 s loading bar.
    std::ofstream(script) << "{\"cmd\":\"advance\",\"seconds\":15}\n"
                          << "{\"cmd\":\"scene\"}\n";
    const std::string out =
        Run("cd " + root.string() + " && " + binary.string() + " --headless --seed 3 --data-dir " +
                (root / "data").string() + " --script " + script.string() + " 2>" +
                (root / "err.log").string(),
            &code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("\"home_scene\""), std::string::npos) << out;

    // The content check of the installed copy passes too.
    const std::string check = Run(binary.string() + " --check-content 2>&1", &code);
    EXPECT_EQ(code, 0) << check;
    // ... and it is the prefix's copy, not the source tree's the build knows.
    const std::string installedContent =
        (prefix / "share/dollstudio/content").lexically_normal().string();
    EXPECT_NE(check.find("content ok in " + installedContent), std::string::npos) << check;
}
