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
