/*
 * Checks the DollUtilities helpers one at a time: slot rules, random choice, date strings, device
 * checks, mail links, PNG loading and layout. The tests steer them through the engine's clock and
 * the shared device state, set just before the call. That device state is reached through a static
 * accessor and outlives a test, so the fixture puts it back to defaults at the end. The fixed
 * engine seed keeps the random tests repeatable.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/UserData.h"
#include "device/Device.h"
#include "dolls/DollItemType.h"
#include "dolls/DollUtilities.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiScreen.h"

namespace {

class DollUtilitiesTest : public ::testing::Test {
protected:
    DollUtilitiesTest() : engine(Options()) {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    // The reset also drops the openUrl callback, which one test binds to a local variable by
    // reference and which must not be called after that test. The body runs before the engine
    // member is destroyed, so the engine is still alive at this point.
    ~DollUtilitiesTest() override { engine::Device::State() = engine::DeviceState{}; }
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 1234;
        return o;
    }
    engine::Engine engine;
};

}  // namespace

TEST_F(DollUtilitiesTest, SlotRules) {
    struct Row {
        int slot;
        bool notAllowNone, faceNotAllowNone, faceDecore, makeupTab;
    };
    // The flags are independent of each other: slot 5 is a face slot with a makeup tab and may
    // still be empty, while slot 14 is the one row that the general rule forbids to empty. The
    // last two rows show that numbers outside the slots answer false to every question.
    const Row rows[] = {
        {0, false, true, true, false},    {1, false, false, false, false},
        {2, false, true, true, false},    {3, false, true, true, true},
        {5, false, false, true, true},    {7, false, true, true, true},
        {8, false, false, true, false},   {9, false, false, false, false},
        {14, true, false, false, false},  {16, false, false, false, false},
        {-1, false, false, false, false}, {40, false, false, false, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(DollUtilities::isNotAllowNone(r.slot), r.notAllowNone) << r.slot;
        EXPECT_EQ(DollUtilities::isFaceNotAllowNone(r.slot), r.faceNotAllowNone) << r.slot;
        EXPECT_EQ(DollUtilities::isFaceDecore(r.slot), r.faceDecore) << r.slot;
        EXPECT_EQ(DollUtilities::isMakeupTab(r.slot), r.makeupTab) << r.slot;
    }
    EXPECT_EQ(DollItemTypeName(11), "earring");
    // A number without a name gives an empty string, not an error.
    EXPECT_EQ(DollItemTypeName(17), "");
}

TEST_F(DollUtilitiesTest, ChooseRandomFollowsTheWeights) {
    // With no weight to go by, the last index is returned, here 1 of 0 and 1. An empty list has no
    // index to give and yields -1, which callers have to check before indexing.
    EXPECT_EQ(DollUtilities::ChooseRandom({0, 0}), 1);
    EXPECT_EQ(DollUtilities::ChooseRandom({}), -1);
    int zeros = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) zeros += DollUtilities::ChooseRandom({70, 30}) == 0 ? 1 : 0;
    // With 20000 draws the share of zeros has a standard deviation of about 0.003, so a tolerance
    // of 0.02 is some six deviations wide and still notices wrong weights.
    EXPECT_NEAR(static_cast<double>(zeros) / draws, 0.7, 0.02);
}

TEST_F(DollUtilitiesTest, ShuffleKeepsEveryElementAndMovesThem) {
    // Fifty distinct values make it practically impossible for a real shuffle to return the
    // starting order.
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<std::size_t>(i)] = i;
    auto shuffled = list;
    DollUtilities::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    // Sorting the result must give back 0 to 49, which proves that no element was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    std::vector<int> empty, one{7};
    DollUtilities::Shuffle(empty);
    DollUtilities::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST_F(DollUtilitiesTest, DayStringAndFileNameComeFromTheDeviceClock) {
    engine.clock().SetLocalIso("2024-03-01T07:05:09");
    // Month and day are written without leading zeros: 2024, 3 and 1 become "202431". The file
    // name below pads its fields to two digits instead.
    EXPECT_EQ(DollUtilities::GetTodayString(), "202431");
    EXPECT_EQ(DollUtilities::GetFileName(), "decore_20240301070509");
}

TEST_F(DollUtilitiesTest, TabletNeedsABigScreenThatIsNotTooLong) {
    auto& d = engine::Device::State();
    struct Row {
        int w, h;
        float dpi;
        bool tablet;
    };
    // The first three rows have diagonals of about 5.5, 9.7 and 13.4 inches. The third is large
    // enough but twice as long as wide, so it is refused for its shape. The row of zeros checks
    // that an unknown density is answered with false.
    const Row rows[] = {{1080, 1920, 403, false},
                        {1536, 2048, 264, true},
                        {1200, 2400, 200, false},
                        {0, 0, 0, false}};
    for (const auto& r : rows) {
        d.screenWidth = r.w;
        d.screenHeight = r.h;
        d.dpi = r.dpi;
        EXPECT_EQ(DollUtilities::isTablet(), r.tablet) << r.w << "x" << r.h;
    }
}

TEST_F(DollUtilitiesTest, FeedbackMailEscapesSubjectAndBody) {
    // A space becomes %20 and not a plus sign. Plus and ampersand are escaped too, as a raw
    // ampersand would end the value inside the link's query.
    EXPECT_EQ(DollUtilities::MyEscapeURL("a b+c&d"), "a%20b%2Bc%26d");
    std::string opened;
    auto& d = engine::Device::State();
    // Catches the link so that no mail program is started, and reports success, which OpenFeedback
    // passes on.
    d.openUrl = [&](const std::string& url) {
        opened = url;
        return true;
    };
    d.productName = "Doll Studio";
    d.version = "1.2";
    EXPECT_TRUE(DollUtilities::OpenFeedback());
    // Only the two values are escaped; the separators between subject and body stay as they are,
    // or the link would not split into its fields.
    EXPECT_EQ(opened,
              "mailto:?subject=Doll%20Studio%20-%20Feedback%20for%20version%3A%201.2&body=Feedback%"
              "20message");
}

TEST_F(DollUtilitiesTest, PngBytesBecomeADrawableSpriteAndBadBytesNothing) {
    // Points the data directory at the test's temporary one, so anything stored under it stays out
    // of the working directory.
    engine::Device::State().dataDirectory = ::testing::TempDir();
    EXPECT_EQ(DollUtilities::LoadPNG({}), "");
    EXPECT_EQ(DollUtilities::LoadPNG({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}), "");
    // The eight signature bytes followed by three arbitrary ones. They are accepted, so at this
    // stage the signature decides and the picture itself need not decode.
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    std::string sprite = DollUtilities::LoadPNG(png);
    ASSERT_FALSE(sprite.empty());
    EXPECT_TRUE(engine::Resources::FindSprite(sprite));
    // The same bytes give the same sprite name again.
    EXPECT_EQ(DollUtilities::LoadPNG(png), sprite);
}

TEST_F(DollUtilitiesTest, ScreenAndWorldPositionsRoundTrip) {
    engine::UiScreen::Get().SetScreenSize(540, 960);
    // The middle of a 540 by 960 screen. A null first argument is allowed, and the world point
    // lies at depth 90; the way back must return depth 0 and not carry the 90 along.
    engine::Vec3 world = DollUtilities::GetWorldPosition(nullptr, {270, 480, 0});
    EXPECT_FLOAT_EQ(world.z, 90.0f);
    engine::Vec3 back = DollUtilities::GetScreenPosition(nullptr, world);
    EXPECT_NEAR(back.x, 270.0f, 1e-3);
    EXPECT_NEAR(back.y, 480.0f, 1e-3);
    EXPECT_FLOAT_EQ(back.z, 0.0f);
}

TEST_F(DollUtilitiesTest, StretchToParentCentresAndGrowsPastTheParent) {
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* parent = engine::RectTransform::Create("Panel", canvas->gameObject());
    parent->SetSizeDelta({400, 300});
    // Moved off the canvas centre so that a backdrop left in the middle of the canvas would fail
    // the position checks.
    parent->SetAnchoredPosition({100, -50});
    engine::RectTransform* backdrop =
        engine::RectTransform::Create("Backdrop", canvas->gameObject());
    DollUtilities::SetAndStretchToParentSize(backdrop, parent);
    EXPECT_EQ(backdrop->gameObject()->parent(), parent->gameObject());
    // The 400 by 300 panel gets a backdrop 800 wider and 400 taller than itself. The backdrop
    // started as the panel's sibling and is now its child.
    EXPECT_EQ(backdrop->size(), (engine::Vec2{1200, 700}));
    engine::Vec3 a = backdrop->transform().position(), b = parent->transform().position();
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    DollUtilities::SetAndStretchToParentSize(nullptr, parent);  // nothing to do, no crash
}
