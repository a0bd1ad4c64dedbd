/*
 * Runs DollScreenshots on a freshly booted engine and checks both the pictures it draws and the
 * looks it picks. WriteAll hands each display list and path to a saver callback, so Record() keeps
 * the lists in memory and most checks read sprite names and rectangles without drawing a pixel.
 * One test passes a saver backed by the SDL renderer and reads real files and pixels instead. The
 * order of frames matters: five model pictures come first, then nine topics, so topic t is found
 * at index 5 + t.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

#include "core/FashionEventConfig.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "dolls/DollScreenshots.h"
#include "render/SdlRenderBackend.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "ui/UiScreen.h"

namespace {

// gtest builds a new fixture for every test, so each one starts from its own engine with the same
// seed. Scene 0 has to be registered before Boot(0) asks for it; its builder is empty because the
// pictures need no scene objects.
class DollScreenshotsTest : public ::testing::Test {
protected:
    DollScreenshotsTest() : engine(Options()) {
        engine.scenes().Register(0, "dolls", [] {});
        engine.Boot(0);
    }
    // Static because the constructor calls it to initialise the engine member, before the fixture
    // is complete.
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 1234;
        return o;
    }
    struct Frame {
        std::string file;
        engine::DisplayList list;
    };
    // The lambda writes nothing to disk, so "shots" only serves to form paths, of which the file
    // name is kept. It returns true because a false would end the run. The checks are EXPECT,
    // since gtest's ASSERT macros cannot be used in a function that returns a value.
    std::vector<Frame> Record() {
        std::vector<Frame> frames;
        auto result = DollScreenshots::WriteAll(
            "shots", [&](const engine::DisplayList& l, const std::filesystem::path& f) {
                frames.push_back({f.filename().string(), l});
                return true;
            });
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.files.size(), frames.size());
        return frames;
    }
    // Reduces a picture to its sprite names in draw order. Two pictures compare equal when the
    // same layers are drawn in the same order, whatever their rectangles.
    static std::vector<std::string> Sprites(const engine::DisplayList& list) {
        std::vector<std::string> out;
        for (const auto& c : list.commands) out.push_back(c.sprite);
        return out;
    }
    engine::Engine engine;
};

}  // namespace

TEST_F(DollScreenshotsTest, EveryModelAndTopicIsDrawnTheSameOnEveryRun) {
    std::vector<Frame> frames = Record();
    // Must stop the test on failure, because fixed indexes up to 13 follow.
    ASSERT_EQ(frames.size(), 5u + 9u);
    EXPECT_EQ(frames[0].file, "model_0_default.png");
    EXPECT_EQ(frames[5].file, "topic_0_Christmas_random.png");
    EXPECT_EQ(frames[13].file, "topic_8_India_Dream_random.png");
    // Equal looks collapse into one entry, so the later check for more than 10 tolerates at most
    // three repeats among the 14 pictures.
    std::set<std::vector<std::string>> distinctLooks;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& list = frames[i].list;
        EXPECT_EQ(list.canvasWidth, 600.0f);
        EXPECT_EQ(list.canvasHeight, 1000.0f);
        ASSERT_GE(list.commands.size(), 8u) << frames[i].file;
        // A plain background over the whole picture, then the body.
        EXPECT_EQ(list.commands[0].kind, engine::DrawCommand::Kind::SolidRect);
        EXPECT_EQ(list.commands[0].rect.w, 600.0f);
        // rfind with start position 0 can only match at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(list.commands[1].sprite.rfind("Dolls/skin/skin_model_", 0), 0u) << frames[i].file;
        for (std::size_t c = 1; c < list.commands.size(); ++c) {
            EXPECT_EQ(list.commands[c].rect.w, 600.0f)
                << frames[i].file;  // every layer on the doll canvas
        }
        distinctLooks.insert(Sprites(list));
    }
    EXPECT_EQ(frames[3].list.commands[1].sprite, "Dolls/skin/skin_model_03");
    EXPECT_GT(distinctLooks.size(), 10u);
    // The screen is left as it was.
    EXPECT_EQ(engine::UiScreen::Get().referenceResolution(), (engine::Vec2{1080, 1920}));

    // Same engine, with no reboot or reseed in between: a look that depended on how many random
    // numbers had been drawn before would differ here.
    std::vector<Frame> again = Record();
    ASSERT_EQ(again.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(Sprites(again[i].list), Sprites(frames[i].list)) << i;
}

TEST_F(DollScreenshotsTest, OffScreenRendererWritesThePictures) {
    // Set before the backend is created, as SDL reads the variable when its video part starts. The
    // dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderBackend backend;
    // The process id keeps test processes running side by side out of each other's directory.
    auto dir =
        std::filesystem::temp_directory_path() / ("doll_shots_" + std::to_string(::getpid()));
    std::optional<engine::PixelImage> first;
    auto result = DollScreenshots::WriteAll(
        dir, [&](const engine::DisplayList& l, const std::filesystem::path& f) {
            // Only the first picture is also rendered to memory, for the pixel checks below; each
            // one goes to a file.
            if (!first) first = backend.RenderToPixels(l, 600, 1000);
            return backend.SaveScreenshot(l, f, 600, 1000);
        });
    ASSERT_TRUE(result.ok);
    for (const auto& file : result.files) {
        std::ifstream in(file, std::ios::binary);
        // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the comparison
        // from the second byte. The zero fill makes a missing or short file fail the comparison
        // instead of reading leftovers.
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << file;
    }
    ASSERT_TRUE(first);
    // The corner is the pastel background; the middle of the body is not.
    engine::Rgba8 corner = first->At(5, 5), body = first->At(300, 520);
    EXPECT_GT(corner.r, 200);
    EXPECT_GT(corner.g, 200);
    EXPECT_GT(corner.b, 200);
    EXPECT_FALSE(corner == body);
    std::filesystem::remove_all(dir);

    // A saver that fails stops the run and says so.
    auto failed = DollScreenshots::WriteAll(
        dir, [](const engine::DisplayList&, const std::filesystem::path&) { return false; });
    EXPECT_FALSE(failed.ok);
    // The saver refuses the very first picture, so no file may be reported as written.
    EXPECT_TRUE(failed.files.empty());
}

TEST_F(DollScreenshotsTest, RandomLookAlwaysDressesTheLowerBody) {
    // Dresses 1..3, of which 2 is a top; two skirts; a bracelet to leave off.
    auto slotOf = [](DollItemType t) { return static_cast<int>(t); };
    ListItemScriptable available;
    // One list per slot, so slots with nothing on offer are present but empty.
    available.listItemsInfo.resize(static_cast<std::size_t>(DOLL_SLOT_COUNT));
    auto offer = [&](DollItemType t, std::vector<int> ids) {
        for (int id : ids)
            available.listItemsInfo[static_cast<std::size_t>(slotOf(t))].listItemsInfo.push_back(
                {slotOf(t), id});
    };
    offer(DollItemType::dress, {1, 2, 3});
    offer(DollItemType::skirtbikini, {0, 1});
    offer(DollItemType::bracelet, {0});
    // Item 0 counts as a top but is not among the dresses on offer, so in the first loop 2 is the
    // only top that can come from the offer.
    const std::vector<int> tops{0, 2};
    const auto dress = static_cast<std::size_t>(DollItemType::dress);
    const auto skirt = static_cast<std::size_t>(DollItemType::skirtbikini);
    int withTop = 0, withDress = 0, braceletOff = 0;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> look = DollScreenshots::RandomLook(available, tops);
        // A look holds one entry more than there are slots. The slot number is the index, and -1
        // means nothing is worn there.
        ASSERT_EQ(look.size(), static_cast<std::size_t>(DOLL_SLOT_COUNT) + 1);
        if (look[dress] == 2) {
            ++withTop;
            EXPECT_GE(look[skirt], 0) << "a top without a skirt";
        } else {
            ++withDress;
            EXPECT_EQ(look[skirt], -1) << "a skirt under the full dress " << look[dress];
        }
        braceletOff += look[static_cast<std::size_t>(slotOf(DollItemType::bracelet))] < 0;
    }
    // Guards against an empty proof: if 200 draws gave only full dresses, the skirt check for tops
    // would not have run once.
    EXPECT_GT(withTop, 0);
    EXPECT_GT(withDress, 0);
    EXPECT_GT(braceletOff, 0);  // accessories still come and go

    // No dress offered at all: the skirt still dresses the legs.
    available.listItemsInfo[dress].listItemsInfo.clear();
    for (int i = 0; i < 20; ++i) EXPECT_GE(DollScreenshots::RandomLook(available, tops)[skirt], 0);
}

TEST_F(DollScreenshotsTest, TopicPicturesPairTopsWithSkirtsAndDressesWithout) {
    auto tops = engine::Resources::Load<DressTopsScriptable>(DressTopsScriptable::PATH);
    ASSERT_TRUE(tops);
    std::vector<Frame> frames = Record();
    ASSERT_EQ(frames.size(), 14u);
    auto topics =
        engine::Resources::Load<FashionEventConfigScriptable>("Config/FashionEventConfig");
    ASSERT_TRUE(topics);
    for (std::size_t t = 0; t < topics->listFashionEvents.size(); ++t) {
        const std::string path =
            "ListSpriteTopics/DecoreConfig" + topics->listFashionEvents[t].eventName;
        auto catalogue = engine::Resources::Load<DollConfigScriptable>(path);
        ASSERT_TRUE(catalogue);
        // A dress's position in this list is its item number, the same number the list of tops
        // holds.
        const auto& dresses =
            catalogue->listDecoreSprites[static_cast<std::size_t>(DollItemType::dress)].sprites;
        const auto& topList = tops->TopsOf(path);
        // Starts as true so that a picture without any dress sprite is held to the same rule as a
        // top: it must show a skirt.
        bool top = true, skirt = false;
        for (const auto& sprite : Sprites(frames[5 + t].list)) {
            auto at = std::find(dresses.begin(), dresses.end(), sprite);
            // For example, a sprite found at position 2 makes top true only if topList contains 2.
            // Sprites of other slots are not found and leave the flag alone.
            if (at != dresses.end())
                top = std::find(topList.begin(), topList.end(),
                                static_cast<int>(at - dresses.begin())) != topList.end();
            skirt = skirt || sprite.rfind("Dolls/skirtbikini/", 0) == 0;
        }
        // Comparing the two flags catches both mistakes at once: a top with bare legs and a skirt
        // under a full dress.
        EXPECT_EQ(skirt, top) << frames[5 + t].file;
    }
}
