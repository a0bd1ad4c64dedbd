// Loans of items by video, their badges and their end, and stored unlock
// states of any value.
#include <climits>

#include "dolls/DressUpFixture.h"

namespace {

class DressUpLoanTest : public DressUpFixture {};

TEST_F(DressUpLoanTest, LoanBadgesAndEnds) {
    std::int64_t now = engine.clock().UnixSeconds();
    struct Case {
        std::int64_t endsIn;
        bool usable;
        const char* badge;  // nullptr: no badge
        int storedAfter;    // -1: unchanged
    };
    // A loan is usable while its end lies more than 0 and less than 43200 seconds (12 hours)
    // ahead. The badge shows hours and minutes rounded down, so 59 seconds read "00:00" though the
    // item still works, and 43199 read "11:59". Outside that range the stored value is cleared to
    // 0.
    const Case cases[] = {
        {3600, true, "01:00", -1},
        {59, true, "00:00", -1},
        {43199, true, "11:59", -1},
        {0, false, nullptr, 0},
        {-10, false, nullptr, 0},
        // Further ahead than any loan can be: the clock was set back.
        {43200, false, nullptr, 0},
        {5000000, false, nullptr, 0},
    };
    Open();
    int item = FindItem(7, true);
    std::string key = UnlockKey(7, item);
    for (const Case& c : cases) {
        // The key that holds small unlock states also holds a loan, as the Unix second at which it
        // ends.
        engine::PlayerPrefs::SetInt(key, static_cast<int>(now + c.endsIn));
        skin->currentTimestamp = now;
        // Tab 7 is already open after the first case, so a detour through tab 2 makes its cells
        // read the store again.
        Tab(2);
        Tab(7);
        ItemButton* cell = Cell(7, item);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isAvailable, c.usable) << c.endsIn;
        EXPECT_EQ(Shown(cell->objAdIcon), !c.usable) << c.endsIn;
        engine::GameObject* badge = cell->textLoanTimer->gameObject()->parent();
        EXPECT_EQ(badge->activeSelf(), c.badge != nullptr) << c.endsIn;
        if (c.badge) {
            EXPECT_EQ(cell->textLoanTimer->text, c.badge) << c.endsIn;
        }
        int expected = c.storedAfter < 0 ? static_cast<int>(now + c.endsIn) : c.storedAfter;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key), expected) << c.endsIn;
    }
}

TEST_F(DressUpLoanTest, AnyStoredStateOpensAndDraws) {
    Open();
    // The extremes of int are included because a stored value is also compared as a time. The test
    // only asks that the tabs open and something is drawn.
    for (int state : {INT_MIN, -5, -1, 0, 1, 2, 3, 1000, INT_MAX}) {
        for (int slot = 0; slot < 17; ++slot) {
            for (std::size_t i = 0;
                 i < Catalogue().listDecoreIcons[static_cast<std::size_t>(slot)].sprites.size();
                 ++i)
                engine::PlayerPrefs::SetInt(UnlockKey(slot, static_cast<int>(i)), state);
        }
        Tab(7);
        Tab(16);
        engine.StepFrames(1);
        EXPECT_FALSE(engine::UiRenderer::Get().Build().commands.empty()) << state;
    }
}

}  // namespace
