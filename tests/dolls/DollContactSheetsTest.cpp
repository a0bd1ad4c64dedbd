/*
 * Runs the contact sheet writer with a callback in place of a file saver and inspects the display
 * lists it receives. Record gathers the sheets of one run, Find picks one by file name and
 * WithPrefix picks the draw commands of one sprite folder. The tests check sheet order, bounds and
 * content, that a repeated run gives the same sprites, and that a refused save ends the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dolls/DollContactSheets.h"
#include "runtime/Engine.h"
#include "ui/UiScreen.h"

namespace {

// A sheet's bare file name and its own copy of the display list, which therefore outlives the
// callback that delivered it.
struct Sheet {
    std::string file;
    engine::DisplayList list;
};

class DollContactSheetsTest : public ::testing::Test {
protected:
    DollContactSheetsTest() {
        engine.scenes().Register(0, "sheets", [] {});
        engine.Boot(0);
    }
    std::vector<Sheet> Record() {
        std::vector<Sheet> sheets;
        auto result = DollContactSheets::WriteAll(
            "sheets", [&](const engine::DisplayList& l, const std::filesystem::path& f) {
                sheets.push_back({f.filename().string(), l});
                return true;
            });
        EXPECT_TRUE(result.ok);
        // The result must list as many files as the callback accepted.
        EXPECT_EQ(result.files.size(), sheets.size());
        return sheets;
    }
    // Returns a pointer into sheets, valid while that vector is unchanged, or null when the name
    // is absent; callers assert it before use.
    static const Sheet* Find(const std::vector<Sheet>& sheets, const std::string& name) {
        auto it = std::find_if(sheets.begin(), sheets.end(),
                               [&](const Sheet& s) { return s.file == name; });
        return it == sheets.end() ? nullptr : &*it;
    }
    static std::vector<const engine::DrawCommand*> WithPrefix(const engine::DisplayList& list,
                                                              const std::string& prefix) {
        std::vector<const engine::DrawCommand*> out;
        // rfind with position 0 tests for a prefix without searching further. The pointers keep
        // the command order and refer into list, so list must outlive them.
        for (const auto& c : list.commands)
            if (c.sprite.rfind(prefix, 0) == 0) out.push_back(&c);
        return out;
    }
    engine::Engine engine;
};

}  // namespace

TEST_F(DollContactSheetsTest, EveryModelTopicAndPictureIsLaidOutInsideItsSheet) {
    std::vector<Sheet> sheets = Record();
    // models, three sheets per topic, then the interface, the avatars and the topics' art
    ASSERT_EQ(sheets.size(), 1u + 9u * 3u + 3u);
    // 1 + 9 * 3 + 3 makes 31 sheets; the models come first and the topics' art last.
    EXPECT_EQ(sheets.front().file, "models.png");
    EXPECT_EQ(sheets[1].file, "topic_0_Christmas.png");
    EXPECT_EQ(sheets.back().file, "topics.png");

    for (const auto& sheet : sheets) {
        ASSERT_FALSE(sheet.list.commands.empty()) << sheet.file;
        for (const auto& c : sheet.list.commands) {
            // Plain shapes without a sprite are exempt from the bounds check; the half unit of
            // slack below allows for rounding.
            if (c.sprite.empty() && c.kind != engine::DrawCommand::Kind::Text) continue;
            // nothing hangs off the sheet's edges
            EXPECT_GE(c.rect.x, -0.5f) << sheet.file << " " << c.sprite << c.text;
            EXPECT_GE(c.rect.y, -0.5f) << sheet.file << " " << c.sprite << c.text;
            EXPECT_LE(c.rect.x + c.rect.w, sheet.list.canvasWidth + 0.5f)
                << sheet.file << " " << c.sprite << c.text;
            EXPECT_LE(c.rect.y + c.rect.h, sheet.list.canvasHeight + 0.5f)
                << sheet.file << " " << c.sprite << c.text;
        }
    }

    // Ten dolls on a topic sheet, each model twice, every layer at half size.
    const Sheet* party = Find(sheets, "topic_3_Party.png");
    ASSERT_TRUE(party);
    auto skins = WithPrefix(party->list, "Dolls/skin/skin_model_");
    ASSERT_EQ(skins.size(), 10u);
    // The commands keep their order in the list, so models 0 to 4 fill places 0 to 4 and again 5
    // to 9: skins[2] and skins[7] are both model 02.
    for (int m = 0; m < 5; ++m) {
        std::string model = "Dolls/skin/skin_model_0" + std::to_string(m);
        EXPECT_EQ(skins[static_cast<std::size_t>(m)]->sprite, model);
        EXPECT_EQ(skins[static_cast<std::size_t>(m) + 5]->sprite, model);
    }
    // A layer is 600 wide on the doll, so half size gives 300.
    for (const auto* skin : skins) EXPECT_FLOAT_EQ(skin->rect.w, 300.0f);

    // Every hair style of a topic wears a hat on its headwear sheet.
    const Sheet* heads = Find(sheets, "headwear_1_Halloween.png");
    ASSERT_TRUE(heads);
    EXPECT_EQ(WithPrefix(heads->list, "Dolls/hair/").size(), 12u);
    EXPECT_EQ(WithPrefix(heads->list, "Dolls/hat/").size(), 12u);

    // Every picture of the interface kit, the coin and the ad's picture among them.
    const Sheet* ui = Find(sheets, "icons_ui.png");
    ASSERT_TRUE(ui);
    auto kit = WithPrefix(ui->list, "UI/");
    EXPECT_GE(kit.size(), 70u);
    EXPECT_TRUE(
        std::any_of(kit.begin(), kit.end(), [](const auto* c) { return c->sprite == "UI/coin"; }));
    EXPECT_TRUE(std::any_of(kit.begin(), kit.end(),
                            [](const auto* c) { return c->sprite == "UI/ad_sample"; }));
    const Sheet* avatars = Find(sheets, "icons_avatars.png");
    ASSERT_TRUE(avatars);
    EXPECT_EQ(WithPrefix(avatars->list, "Avatars/Loading/").size(), 5u);

    // The screen is left as it was, and a second run draws the same.
    EXPECT_EQ(engine::UiScreen::Get().referenceResolution(), (engine::Vec2{1080, 1920}));
    std::vector<Sheet> again = Record();
    ASSERT_EQ(again.size(), sheets.size());
    // The equal counts asserted for sheets and for commands keep the indexing of again in range.
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        ASSERT_EQ(again[i].list.commands.size(), sheets[i].list.commands.size()) << sheets[i].file;
        for (std::size_t c = 0; c < sheets[i].list.commands.size(); ++c)
            EXPECT_EQ(again[i].list.commands[c].sprite, sheets[i].list.commands[c].sprite)
                << sheets[i].file;
    }
}

TEST_F(DollContactSheetsTest, AFailingSaverStopsTheRun) {
    int calls = 0;
    auto result = DollContactSheets::WriteAll(
        "sheets", [&](const engine::DisplayList&, const std::filesystem::path&) {
            ++calls;
            return false;
        });
    // The first refusal must stop the run: one call, a failed result and no file listed, not even
    // the refused one.
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.files.empty());
    EXPECT_EQ(calls, 1);
}
