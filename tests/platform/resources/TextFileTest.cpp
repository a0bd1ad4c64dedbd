/*
 * Checks the size cap on files at three levels. TextFile::Read gives the whole text or a reason
 * for refusing, FitsCap judges a file that something else will open, and Resources::LoadText turns
 * a refusal into an empty result and a logged warning. The tests work in temporary folders and
 * pass small caps where they can, so few large files are needed.
 */
#include <gtest/gtest.h>

#include "log/Debug.h"
#include "platform/storage/ScopedTempDir.h"
#include "resources/Resources.h"
#include "resources/TextFile.h"

using namespace engine;

TEST(TextFileTest, EveryFileIsReadWholeOrRefusedWithAClearReason) {
    ScopedTempDir dir;
    WriteBytes(dir / "small.json", "{\"a\":1}");
    WriteBytes(dir / "big.json", std::string(2000, ' '));
    struct Case {
        std::filesystem::path file;
        std::size_t cap;
        const char* error;  // nullptr: read
    };
    // A file exactly as long as the cap is still read: 2000 bytes pass at 2000 and fail at 1024.
    const Case cases[] = {
        {dir / "small.json", TextFile::MAX_BYTES, nullptr},
        {dir / "big.json", 2000, nullptr},
        {dir / "big.json", 1024, "is larger than 1 KiB"},
        // A device with no end, as --ads-sandbox /dev/zero gave it.
        {"/dev/zero", TextFile::MAX_BYTES, "is larger than 16 MiB"},
        {dir.path(), TextFile::MAX_BYTES, "is a folder"},
        {dir / "missing.json", TextFile::MAX_BYTES, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        std::string error;
        auto text = TextFile::Read(c.file, error, c.cap);
        EXPECT_EQ(text.has_value(), c.error == nullptr);
        // The pointer is null for rows that must be read, and a null must not reach find.
        if (c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(TextFileTest, AContentFilePastTheCapIsMissingWithAWarning) {
    ScopedTempDir dir;
    std::filesystem::create_directories(dir / "Settings");
    // Sparse, so it costs no disk.
    WriteBytes(dir / "Settings" / "Endless.json", "{");
    // One byte past the cap is the smallest size that has to be refused.
    std::filesystem::resize_file(dir / "Settings" / "Endless.json", TextFile::MAX_BYTES + 1);
    auto root = Resources::ContentRoot();
    Resources::SetContentRoot(dir.path());
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Settings/Endless").has_value());
    EXPECT_TRUE(log.Contains("larger than 16 MiB"));
    // No fixture restores the root here. The checks above are EXPECT, which carry on after a
    // failure, so this line is still reached.
    Resources::SetContentRoot(root);
}

TEST(TextFileTest, FilesALibraryOpensAreCheckedAgainstTheCapFirst) {
    ScopedTempDir dir;
    WriteBytes(dir / "tap.wav", std::string(2048, 'x'));
    std::string error;
    EXPECT_TRUE(TextFile::FitsCap(dir / "tap.wav", error));
    EXPECT_FALSE(TextFile::FitsCap(dir / "tap.wav", error, 1024));
    EXPECT_NE(error.find("larger than 1 KiB"), std::string::npos) << error;
    // Here the device is refused for its kind, while Read reports it as too large.
    EXPECT_FALSE(TextFile::FitsCap("/dev/zero", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(TextFile::FitsCap(dir / "none.wav", error));
}
