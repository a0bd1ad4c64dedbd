/*
 * Checks SoundPlayer from loading a sound table through playing, stopping and muting effects and
 * music. A test uses either the authored table or a small one written through TempContent, which
 * has to be complete before LoadTable is called. LogCapture counts the warnings, so a silent
 * failure shows up as a wrong count. The fixture selects the headless SDL setup before a player is
 * built, and one test replaces it with an unknown driver to run without a device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio/SoundPlayer.h"
#include "log/Debug.h"
#include "platform/render/TempContent.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"

using namespace engine;

namespace {

// A 0.2 s WAV of a quiet tone: long enough to still be playing when checked.
std::string Wav(int milliseconds = 200) {
    // The default 200 ms gives 22050 * 200 / 1000 = 4410 samples, which is 8820 bytes of data. The
    // product is computed in int, which holds up to about 97 s.
    const int rate = 22050, n = rate * milliseconds / 1000;
    std::string data;
    for (int i = 0; i < n; ++i) {
        // A square wave with a period of 50 samples, 22050 / 50 = 441 Hz, at a small part of the
        // 16-bit range.
        auto v = static_cast<std::int16_t>((i % 50 < 25) ? 2000 : -2000);
        // WAV samples are little-endian, so the low byte goes first.
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    auto u32 = [](std::uint32_t x) {
        return std::string{static_cast<char>(x), static_cast<char>(x >> 8),
                           static_cast<char>(x >> 16), static_cast<char>(x >> 24)};
    };
    auto u16 = [](std::uint16_t x) {
        return std::string{static_cast<char>(x), static_cast<char>(x >> 8)};
    };
    // The 36 counts what follows the size field apart from the samples: 4 bytes for "WAVE", 24 for
    // the format chunk and 8 for the data chunk's header. The default tone therefore writes 36 +
    // 8820 = 8856. The format fields say PCM, one channel, 2 bytes per sample frame and 16 bits
    // per sample.
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

class SoundPlayerTest : public ::testing::Test {
protected:
    // Runs before each test body, and so before the player there opens its device.
    SoundPlayerTest() { testsupport::UseHeadlessSdl(); }
};

}  // namespace

TEST_F(SoundPlayerTest, TheAuthoredTableLoadsEveryFileAndPlays) {
    // The real content folder (the source tree's).
    LogCapture logs;
    SoundPlayer player;
    ASSERT_TRUE(player.hasDevice());
    ASSERT_TRUE(player.LoadTable());
    // effectCount counts slots up to the highest index, as the test with bad entries shows, so 25
    // means the highest index is 24. Extending the authored table changes this number here and in
    // two tests below.
    EXPECT_EQ(player.effectCount(), 25);
    EXPECT_GE(player.musicCount(), 2);  // home and character scene
    // A file that is missing or unreadable is warned about, so zero warnings means each listed
    // file loaded.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);

    player.PlaySound(0);
    EXPECT_TRUE(player.IsSoundPlaying());
    player.PlaySound(14);  // overlapping is fine
    // Without an index StopSound ends all voices, here those of effects 0 and 14.
    player.StopSound();
    EXPECT_FALSE(player.IsSoundPlaying());

    player.PlayMusic(0);
    EXPECT_TRUE(player.IsMusicPlaying());
    EXPECT_EQ(player.currentMusic(), 0);
    // The second track replaces the first with no StopMusic in between.
    player.PlayMusic(1);
    EXPECT_EQ(player.currentMusic(), 1);
    EXPECT_TRUE(player.IsMusicPlaying());
    player.StopMusic();
    EXPECT_FALSE(player.IsMusicPlaying());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
}

TEST_F(SoundPlayerTest, SwitchesSilenceAndMusicComesBack) {
    testsupport::TempContent content;
    content.Write("Audio/a.wav", Wav());
    content.Write("Audio/song.wav", Wav(1000));
    content.Write("Audio/SoundTable.json",
                  R"({"effects":[{"index":0,"file":"Audio/a.wav"}],)"
                  R"("music":[{"index":0,"file":"Audio/song.wav","loop":true}]})");
    SoundPlayer player;
    ASSERT_TRUE(player.LoadTable());

    player.SetSoundOn(false);
    player.PlaySound(0);
    EXPECT_FALSE(player.IsSoundPlaying());
    player.SetSoundOn(true);
    player.PlaySound(0);
    EXPECT_TRUE(player.IsSoundPlaying());
    player.SetSoundOn(false);  // stops what plays
    EXPECT_FALSE(player.IsSoundPlaying());

    player.PlayMusic(0);
    EXPECT_TRUE(player.IsMusicPlaying());
    player.SetMusicOn(false);
    EXPECT_FALSE(player.IsMusicPlaying());
    player.PlayMusic(0);  // ignored while off
    EXPECT_FALSE(player.IsMusicPlaying());
    player.SetMusicOn(true);
    // The song returns without another PlayMusic: switching music off stops the playback but keeps
    // the chosen index. Effects have no such memory and need a new PlaySound.
    EXPECT_TRUE(player.IsMusicPlaying());
    EXPECT_EQ(player.currentMusic(), 0);
}

TEST_F(SoundPlayerTest, StoppingOneEffectLeavesTheOthersPlaying) {
    testsupport::TempContent content;
    // One-second waves, so that no voice runs out by itself while the checks below are made.
    content.Write("Audio/a.wav", Wav(1000));
    content.Write("Audio/b.wav", Wav(1000));
    content.Write("Audio/SoundTable.json", R"({"effects":[{"index":0,"file":"Audio/a.wav"},)"
                                           R"({"index":1,"file":"Audio/b.wav"}],"music":[]})");
    SoundPlayer player;
    ASSERT_TRUE(player.LoadTable());
    player.PlaySound(0);
    player.PlaySound(0);  // two voices of the same effect
    player.PlaySound(1);
    EXPECT_TRUE(player.IsSoundPlaying(0));
    EXPECT_TRUE(player.IsSoundPlaying(1));

    // Stops both voices of effect 0 at once; if one were left, the next check would still find it
    // playing.
    player.StopSound(0);
    EXPECT_FALSE(player.IsSoundPlaying(0));
    EXPECT_TRUE(player.IsSoundPlaying(1));
    EXPECT_TRUE(player.IsSoundPlaying());

    // One index below the table, the first one past its two slots, and one far beyond it.
    for (int index : {-1, 2, 5000}) {  // nothing there: nothing stops, nothing breaks
        player.StopSound(index);
        EXPECT_FALSE(player.IsSoundPlaying(index)) << index;
    }
    EXPECT_TRUE(player.IsSoundPlaying(1));
    player.StopSound(1);
    EXPECT_FALSE(player.IsSoundPlaying());
}

TEST_F(SoundPlayerTest, UnknownIndexesAndBadEntriesPlayNothing) {
    testsupport::TempContent content;
    content.Write("Audio/a.wav", Wav());
    content.Write("Audio/notsound.wav", "this is no wave file");
    // Index 0 is valid and 3 appears twice, once with a volume of the wrong type. The others fail
    // in different ways: a path leaving the content folder, a missing file, a file that is no
    // wave, and indexes above and below the range.
    content.Write("Audio/SoundTable.json", R"({"effects":[
        {"index":0,"file":"Audio/a.wav","volume":0.5},
        {"index":3,"file":"Audio/a.wav"},
        {"index":3,"file":"Audio/a.wav","volume":"loud"},
        {"index":4,"file":"../outside.wav"},
        {"index":5,"file":"Audio/missing.wav"},
        {"index":6,"file":"Audio/notsound.wav"},
        {"index":5000,"file":"Audio/a.wav"},
        {"index":-1,"file":"Audio/a.wav"}],
      "music":[]})");
    LogCapture logs;
    SoundPlayer player;
    // A bad entry costs only itself; the table as a whole still loads.
    ASSERT_TRUE(player.LoadTable());
    // The gaps at 1 and 2 count as slots, while the refused index 5000 does not stretch the table.
    EXPECT_EQ(player.effectCount(), 7);  // slots 0..6
    EXPECT_TRUE(logs.Contains("repeats an index"));
    EXPECT_TRUE(logs.Contains("volume"));  // the wrong type, named
    EXPECT_TRUE(logs.Contains("outside the content folder"));
    EXPECT_TRUE(logs.Contains("Audio/missing.wav"));
    EXPECT_TRUE(logs.Contains("Audio/notsound.wav"));
    EXPECT_TRUE(logs.Contains("index outside 0..999"));

    // Drops the load warnings so that the count below covers only the play calls.
    logs.Clear();
    for (int index : {-1, 1, 2, 4, 5, 6, 7, 5000}) {
        // Asking twice proves that a repeated request does not warn again.
        player.PlaySound(index);
        player.PlaySound(index);
        EXPECT_FALSE(player.IsSoundPlaying()) << index;
    }
    player.PlayMusic(0);
    player.PlayMusic(0);
    EXPECT_FALSE(player.IsMusicPlaying());
    // One warning per index the table does not fill: effects -1, 1, 2, 4
    // (its entry was refused), 7 and 5000, and music 0. Effects 5 and 6 are
    // filled but failed to load, which was warned about already.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 7);

    // A repeated index still leaves a playable effect in its slot.
    player.PlaySound(3);
    EXPECT_TRUE(player.IsSoundPlaying());
}

TEST_F(SoundPlayerTest, WithoutADeviceEverythingWorksSilently) {
    // SDL reads this variable when it opens audio, so it must be set before the player is
    // constructed.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture logs;
    SoundPlayer player;
    EXPECT_FALSE(player.hasDevice());
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(logs.Contains("no audio device"));

    // The missing device was reported once; after this, none of the calls may warn about it again.
    logs.Clear();
    ASSERT_TRUE(player.LoadTable());  // the table still loads
    EXPECT_EQ(player.effectCount(), 25);
    player.PlaySound(0);
    player.PlayMusic(0);
    player.SetMusicOn(false);
    player.SetMusicOn(true);
    player.SetSoundOn(false);
    player.StopSound();
    player.StopSound(0);
    player.StopMusic();
    player.SetPaused(true);
    player.SetPaused(false);
    EXPECT_FALSE(player.IsSoundPlaying());
    EXPECT_FALSE(player.IsMusicPlaying());
    // StopMusic came after PlayMusic(0), yet the index is still 0: currentMusic names the last
    // track chosen, not one that can be heard.
    EXPECT_EQ(player.currentMusic(), 0);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
    // The environment belongs to the whole process, so SDL's silent driver is put back for the
    // tests that follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST_F(SoundPlayerTest, AsAnEngineModuleItLoadsTheAuthoredTable) {
    Engine engine;
    // No LoadTable call is needed here: the module arrives with its table loaded. Asking again
    // must return the same object, which the address comparison below checks.
    SoundPlayer& player = engine.Module<SoundPlayer>();
    EXPECT_EQ(player.effectCount(), 25);
    EXPECT_EQ(&engine.Module<SoundPlayer>(), &player);
}
