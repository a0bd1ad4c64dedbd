// Every profile value: a new profile reads its default without writing, and a
// write lands under its exact key (keys are written out here, not taken from
// DataKeyname, so a typo there fails). Hooks are cleared, so these also show
// that hooked writes do nothing more when no screen has registered.
#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "UserDataTestFixture.h"

namespace {

// One profile value as a table row. The getter and setter are separate function pointers because
// both are overloads of one name in UserData, and the accessor text serves as the test's label.
struct IntRow {
    const char* accessor;
    const char* key;
    int defaultValue;
    int (*get)();
    void (*set)(int);
};

// Same shape as the int row, but the tests read the stored value back with GetInt, because a bool
// is kept as 1 or 0.
struct BoolRow {
    const char* accessor;
    const char* key;
    bool defaultValue;
    bool (*get)();
    void (*set)(bool);
};

// The setter takes a view and the getter returns its own string, so comparing the result with
// defaultValue compares text, not pointers.
struct StringRow {
    const char* accessor;
    const char* key;
    const char* defaultValue;
    std::string (*get)();
    void (*set)(std::string_view);
};

// GoogleTest finds these overloads by argument type, so they must stay in the same namespace as
// the rows. They make a failure message name the accessor; without them it would print the
// struct's raw bytes.
void PrintTo(const IntRow& row, std::ostream* os) {
    *os << row.accessor;
}
void PrintTo(const BoolRow& row, std::ostream* os) {
    *os << row.accessor;
}
void PrintTo(const StringRow& row, std::ostream* os) {
    *os << row.accessor;
}

// Gives each generated test a readable suffix, such as coin in place of an index. GoogleTest
// requires these suffixes to be unique within a suite and made of letters, digits and underscores,
// which accessor names satisfy as long as none is listed twice in a table.
template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.accessor;
}

// clang-format off
#define INT_ROW(name, key, def) \
    IntRow{#name, key, def, [] { return UserData::name(); }, [](int v) { UserData::name(v); }}
// The name is used both as text and as the function called, so a row's label cannot differ from
// the accessor it tests. The key is typed separately on purpose, so that it is checked
// independently.
#define BOOL_ROW(name, key, def) \
    BoolRow{#name, key, def, [] { return UserData::name(); }, [](bool v) { UserData::name(v); }}
#define STRING_ROW(name, key, def) \
    StringRow{#name, key, def, [] { return UserData::name(); }, \
              [](std::string_view v) { UserData::name(v); }}
// clang-format on

const IntRow INT_ROWS[] = {
    INT_ROW(coin, "keyCoin", 0),
    INT_ROW(ticket, "keyTicket", 0),
    INT_ROW(spinTicket, "keySpinTicket", 2),
    INT_ROW(currentKey, "keyCurrentKey", 0),
    INT_ROW(currentTrophy, "keynameCurrentTropyCount", 0),
    INT_ROW(totalGames, "keyTotalGames", 0),
    INT_ROW(totalStartedGames, "keyTotalStartedGames", 0),
    INT_ROW(totalWins, "keyTotalWins", 0),
    INT_ROW(highestScore, "keyHighScore", 0),
    INT_ROW(userActiveDay, "keyUserActiveDay", 0),
    INT_ROW(userSession, "keyUserSession", 1),
    INT_ROW(daySignin, "keyDaySignIn", 0),
    INT_ROW(trophyRoadNodeClaimedIndex, "keynameTrophyRoadClaimedIndex", -1),
    INT_ROW(trophyRoadCityClaimedIndex, "keynameTrophyRoadClaimedIndexCity", 0),
    INT_ROW(currentCharacterIdCount, "keyCurrentCharacterIdCount", 1),
    INT_ROW(currentPhotoCount, "keyCurrentPhotoCount", 10),
    INT_ROW(randomFreeCount, "keyRandomFreeCount", 3),
    INT_ROW(countLockedAvatar, "keyCountLockedAvatar", 6),
    INT_ROW(countTapExit, "countTapExit", 0),
    INT_ROW(showChristmasFirstTimeCount, "showChristmasFirstTimeCount", 0),
    INT_ROW(inter_count_show_audio_ads, "inter_count_show_audio_ads", 0),
    INT_ROW(selectedAvatar, "keySelectedAvatar", 0),
    INT_ROW(selectedAvatarBackground, "keySelectedAvatarBackground", 0),
    INT_ROW(selectedCharacterId, "keySelectedCharacterId", 1),
    INT_ROW(selectedModel, "keySelectedModel", 0),
    INT_ROW(selectedPhoto, "keySelectedPhoto", 0),
    INT_ROW(selectedLanguageIndex, "keySelectedLanguageIndex", -1),
    INT_ROW(tutorialStep, "keyTutorialStep", 1),
    INT_ROW(currentTutorial, "keynameCurrentTutorialIndex", 0),
    INT_ROW(shopVersionPremium, "keyShopVersionPremium", 0),
    INT_ROW(shopVersionSpecial, "keyShopVersionSpecial", 0),
};

// Sound and music default to true and the rest to false, so the shared tests cover both
// directions: a first write of 0 over a true default and of 1 over a false one.
const BoolRow BOOL_ROWS[] = {
    BOOL_ROW(soundOn, "keySound", true),
    BOOL_ROW(musicOn, "keyMusic", true),
    BOOL_ROW(isRated, "isRated", false),
    BOOL_ROW(photoAccepted, "keyPhotoAccepted", false),
    BOOL_ROW(hasNewImageData, "keyHasNewImageData", false),
    BOOL_ROW(isGotNewSkin, "keyWardrobeGotNewSkin", false),
    BOOL_ROW(isOpenedPaint, "keyIsOpenedPaint", false),
    BOOL_ROW(claimedDailyQuestFullReward, "keyClaimedDailyQuestFullReward", false),
    BOOL_ROW(showRate, "show_rate", false),
    BOOL_ROW(nativeExit, "native_exit", false),
    BOOL_ROW(nativeRate, "native_rate", false),
    BOOL_ROW(nativeExitGameplay, "native_exit_gameplay", false),
    BOOL_ROW(openApp, "open_app", false),
    BOOL_ROW(interFlash, "inter_flash", false),
    BOOL_ROW(showChristmasFirstTime, "showChristmasFirstTime", false),
};

// The rows with a non-empty default matter most for the empty-text check: username must read back
// as empty after an empty write, not as Lily.
const StringRow STRING_ROWS[] = {
    STRING_ROW(dateSignin, "keyDateSignin", ""),
    STRING_ROW(username, "keyUsername", "Lily"),
    STRING_ROW(configRate, "config_rate", "1_3_5_10_20"),
    STRING_ROW(rateInterAoa, "rate_inter_aoa", "50_50"),
    STRING_ROW(userDollDataJson, "keyUserData", ""),
    STRING_ROW(userDecoreDataJson, "keyUserDecoreImageData", ""),
    STRING_ROW(userBackgroundDataJson, "keyUserBackgroundData", ""),
    STRING_ROW(userItemDataJson, "keyUserItemData", ""),
    STRING_ROW(roomDecorDataJson, "keyRoomDecorData", ""),
    STRING_ROW(profileJson, "UserData", ""),
    STRING_ROW(saveGameDataJson, "SaveGameData", ""),
};

}  // namespace

// Each value type needs its own class because WithParamInterface is bound to one parameter type.
// The common base supplies the store and OnlyKey.
class IntAccessorTest : public UserDataTestFixture, public ::testing::WithParamInterface<IntRow> {};
class BoolAccessorTest : public UserDataTestFixture,
                         public ::testing::WithParamInterface<BoolRow> {};
class StringAccessorTest : public UserDataTestFixture,
                           public ::testing::WithParamInterface<StringRow> {};

TEST_P(IntAccessorTest, NewProfileReadsDefaultWithoutWriting) {
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
    // Reading must not save the default. spinTicket, for example, reads 2 while the store stays
    // empty.
    EXPECT_TRUE(store.Entries().empty());
}

TEST_P(IntAccessorTest, WriteLandsUnderItsKeyAndReadsBack) {
    const IntRow& row = GetParam();
    // The offset makes the written value differ from the default in each row, -1 giving 36 and 10
    // giving 47, so a setter that did nothing could not pass.
    const int value = row.defaultValue + 37;
    row.set(value);
    EXPECT_EQ(OnlyKey(), row.key);
    // INT_MIN is the fallback for an absent key and equals none of the written values, so a
    // missing entry cannot look like a match.
    EXPECT_EQ(store.GetInt(row.key, INT_MIN), value);
    EXPECT_EQ(row.get(), value);
}

TEST_P(BoolAccessorTest, NewProfileReadsDefaultWithoutWriting) {
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
    EXPECT_TRUE(store.Entries().empty());
}

TEST_P(BoolAccessorTest, WritesOneOrZeroUnderItsKey) {
    const BoolRow& row = GetParam();
    // Starts with the opposite of the default, because writing the default first could not be told
    // apart from writing nothing.
    row.set(!row.defaultValue);
    EXPECT_EQ(OnlyKey(), row.key);
    // A true default has just been switched off and must be stored as 0, a false one as 1. The
    // fallback -99 is neither, so an absent key fails.
    EXPECT_EQ(store.GetInt(row.key, -99), row.defaultValue ? 0 : 1);
    EXPECT_EQ(row.get(), !row.defaultValue);

    row.set(row.defaultValue);
    // Going back to the default must store it explicitly; removing the key would bring back -99
    // here.
    EXPECT_EQ(store.GetInt(row.key, -99), row.defaultValue ? 1 : 0);
    EXPECT_EQ(row.get(), row.defaultValue);
}

// The getter compares with 1 instead of testing for non-zero. For soundOn, whose default is true,
// a stored 2 still reads false: the default applies only when the key is absent.
TEST_P(BoolAccessorTest, OnlyOneReadsTrue) {
    const BoolRow& row = GetParam();
    store.SetInt(row.key, 2);
    EXPECT_FALSE(row.get());
    store.SetInt(row.key, -1);
    EXPECT_FALSE(row.get());
    store.SetInt(row.key, 1);
    EXPECT_TRUE(row.get());
}

TEST_P(StringAccessorTest, NewProfileReadsDefaultWithoutWriting) {
    EXPECT_EQ(GetParam().get(), GetParam().defaultValue);
    EXPECT_TRUE(store.Entries().empty());
}

TEST_P(StringAccessorTest, WriteLandsUnderItsKeyAndReadsBack) {
    const StringRow& row = GetParam();
    // Contains the accessor's name, so each row writes a different text; username writes
    // {"written":"username"}. The quotes and braces also show that JSON text comes back unchanged.
    const std::string value = std::string("{\"written\":\"") + row.accessor + "\"}";
    row.set(value);
    EXPECT_EQ(OnlyKey(), row.key);
    EXPECT_EQ(store.GetString(row.key, "missing"), value);
    EXPECT_EQ(row.get(), value);

    // An empty text is a value too, not the default coming back.
    row.set("");
    EXPECT_EQ(row.get(), "");
}

// Runs both int tests once per table row, so a new accessor is covered by adding its row alone.
INSTANTIATE_TEST_SUITE_P(Profile, IntAccessorTest, ::testing::ValuesIn(INT_ROWS), RowName<IntRow>);
// The 15 bool rows run through three tests each, giving 45.
INSTANTIATE_TEST_SUITE_P(Profile, BoolAccessorTest, ::testing::ValuesIn(BOOL_ROWS),
                         RowName<BoolRow>);
// Without an instantiation like this one, the parameterised tests above it would have no rows to
// run on.
INSTANTIATE_TEST_SUITE_P(Profile, StringAccessorTest, ::testing::ValuesIn(STRING_ROWS),
                         RowName<StringRow>);
