// The KeyValueStore contract, run against every store the engine has: game
// code must not be able to tell them apart. Where a store keeps its values,
// every check is repeated after closing and opening it again.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "ScopedTempDir.h"
#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"

namespace {

using engine::KeyValueStore;
using ValueType = KeyValueStore::ValueType;

// Runs the same typed tests over two makers, each of which opens its own store and knows how to
// reopen it. The fixture holds a maker and a store for each test. A test writes through store(),
// and most then hand their expectations to CheckNowAndAfterReopen, which runs them on the live
// store and, for a persistent maker, again after a flush, a close and an open. Reopening replaces
// the store object, so the check lambdas call store() afresh instead of using the reference taken
// at the start of the test.
struct MemoryStoreMaker {
    static constexpr bool kPersistent = false;
    std::unique_ptr<KeyValueStore> Open() { return std::make_unique<engine::MemoryStore>(); }
    // Nothing to close: the same values stay.
    void Reopen(std::unique_ptr<KeyValueStore>&) {}
};

struct SqliteStoreMaker {
    static constexpr bool kPersistent = true;
    // The directory belongs to the maker, not to one Open call, so the file outlives each store
    // and the second Open finds what the first one wrote.
    ScopedTempDir dir;
    std::unique_ptr<KeyValueStore> Open() { return engine::SqliteStore::Open(dir / "prefs.db", 0); }
    void Reopen(std::unique_ptr<KeyValueStore>& store) {
        // The old store must be gone before the file is opened again. A plain `store = Open()`
        // would open the new store while the old one still held the file.
        store.reset();
        store = Open();
        ASSERT_NE(store, nullptr);
    }
};

template <class Maker>
class KeyValueStoreTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so store() is not called on a null
    // pointer.
    void SetUp() override {
        store_ = maker_.Open();
        ASSERT_NE(store_, nullptr);
    }
    // The reference dangles once a persistent maker has reopened, because the store behind it is
    // destroyed.
    KeyValueStore& store() { return *store_; }
    void Reopen() { maker_.Reopen(store_); }

    // Runs `check` now, then again after the store was closed and reopened.
    void CheckNowAndAfterReopen(const std::function<void()>& check) {
        {
            // The inner block ends this trace before the second pass, so a later failure is not
            // labelled with both.
            SCOPED_TRACE("before reopen");
            check();
        }
        if constexpr (Maker::kPersistent) {
            // A failed flush is reported here, not later as a row of missing values.
            ASSERT_TRUE(store().Flush());
            Reopen();
            // An ASSERT inside Reopen only leaves that function. Without this return, check would
            // go on to use a null store. It also stops after a fatal failure in the first pass.
            if (::testing::Test::HasFatalFailure()) return;
            SCOPED_TRACE("after reopen");
            check();
        }
    }

    Maker maker_;
    // Declared after maker_ and so destroyed first: the store closes its file before the maker's
    // directory is removed.
    std::unique_ptr<KeyValueStore> store_;
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
class MakerNames {
public:
    template <class T>
    static std::string GetName(int) {
        // The name comes from kPersistent alone, so a further maker needs its own branch here, or
        // two suites would share a name.
        return T::kPersistent ? "Sqlite" : "Memory";
    }
};
TYPED_TEST_SUITE(KeyValueStoreTest, StoreMakers, MakerNames);

// Compares bits, so -0.0f and 0.0f differ although == calls them equal. NaN is never equal to
// itself, so two NaNs match whatever their payload.
bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TYPED_TEST(KeyValueStoreTest, MissingKeyReadsTheCallersDefault) {
    KeyValueStore& s = this->store();
    EXPECT_FALSE(s.HasKey("absent"));
    EXPECT_EQ(s.GetInt("absent", 7), 7);
    EXPECT_EQ(s.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("absent", "fallback"), "fallback");
    EXPECT_TRUE(s.GetBool("absent", true));
    EXPECT_FALSE(s.GetBool("absent", false));
    // The reads above must not have created the key they asked for.
    EXPECT_TRUE(s.Entries().empty());
}

// Each key is read with every getter: only the stored type gives the value.
TYPED_TEST(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefault) {
    struct Case {
        const char* key;
        ValueType stored;
    };
    const Case cases[] = {{"i", ValueType::Int}, {"f", ValueType::Float}, {"s", ValueType::String}};
    KeyValueStore& s = this->store();
    s.SetInt("i", 5);
    s.SetFloat("f", 1.5f);
    s.SetString("s", "five");
    // Overwriting with another type replaces the type, too.
    s.SetString("i-then-s", "was int");
    // The key goes from text to int and back before any flush, so the last type has to win within
    // one batch of writes.
    s.SetInt("i-then-s", 0);
    s.SetString("i-then-s", "now text");

    this->CheckNowAndAfterReopen([&] {
        KeyValueStore& st = this->store();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_TRUE(st.HasKey(c.key));
            // The defaults differ from each stored value, so a conversion would show. For "f",
            // which holds 1.5f, GetInt must give -1 and not 1, and GetString must give "dflt".
            EXPECT_EQ(st.GetInt(c.key, -1), c.stored == ValueType::Int ? 5 : -1);
            EXPECT_EQ(st.GetFloat(c.key, -1.0f), c.stored == ValueType::Float ? 1.5f : -1.0f);
            EXPECT_EQ(st.GetString(c.key, "dflt"), c.stored == ValueType::String ? "five" : "dflt");
        }
        EXPECT_EQ(st.GetString("i-then-s"), "now text");
        EXPECT_EQ(st.GetInt("i-then-s", -1), -1);
    });
}

TYPED_TEST(KeyValueStoreTest, OnlyOneReadsAsTrue) {
    struct Case {
        const char* key;
        int stored;
        bool expected;
    };
    // 2 and -1 are the telling cases: C++ would convert both to true, while here 1 alone counts.
    const Case cases[] = {
        {"one", 1, true}, {"zero", 0, false}, {"two", 2, false}, {"minus", -1, false}};
    KeyValueStore& s = this->store();
    for (const Case& c : cases) s.SetInt(c.key, c.stored);
    s.SetFloat("float-one", 1.0f);
    s.SetBool("set-true", true);
    s.SetBool("set-false", false);

    this->CheckNowAndAfterReopen([&] {
        KeyValueStore& st = this->store();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            // The stored value wins over either default.
            EXPECT_EQ(st.GetBool(c.key, true), c.expected);
            EXPECT_EQ(st.GetBool(c.key, false), c.expected);
        }
        // A float is not a bool: the default comes back.
        EXPECT_TRUE(st.GetBool("float-one", true));
        EXPECT_FALSE(st.GetBool("float-one", false));
        // A bool is kept as the int 1 or 0. The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(st.GetInt("set-true", -1), 1);
        EXPECT_EQ(st.GetInt("set-false", -1), 0);
    });
}

TYPED_TEST(KeyValueStoreTest, DeletedKeyIsGone) {
    KeyValueStore& s = this->store();
    s.SetInt("coins", 40);
    s.SetString("name", "Mia");
    // Flushed first, so deleting "coins" has to remove a committed value and not just cancel a
    // waiting one.
    ASSERT_TRUE(s.Flush());
    s.DeleteKey("coins");
    EXPECT_TRUE(s.HasPendingWrites());
    // A key deleted before it was ever flushed leaves nothing behind either.
    s.SetInt("brief", 1);
    s.DeleteKey("brief");

    this->CheckNowAndAfterReopen([&] {
        KeyValueStore& st = this->store();
        EXPECT_FALSE(st.HasKey("coins"));
        EXPECT_FALSE(st.HasKey("brief"));
        EXPECT_EQ(st.GetInt("coins", -1), -1);
        EXPECT_EQ(st.GetString("name"), "Mia");
    });
}

TYPED_TEST(KeyValueStoreTest, EntriesAreSortedByKeyWithTheirValues) {
    KeyValueStore& s = this->store();
    s.SetString("b", "bee");
    s.SetInt("a", 1);
    s.SetFloat("c", 0.25f);
    s.SetInt("B", 2);  // bytewise order: upper case first

    this->CheckNowAndAfterReopen([&] {
        const auto entries = this->store().Entries();
        // Fatal, because the lines below index up to entries[3].
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries[0].key, "B");
        EXPECT_EQ(entries[1].key, "a");
        EXPECT_EQ(entries[2].key, "b");
        EXPECT_EQ(entries[3].key, "c");
        EXPECT_EQ(entries[1].type, ValueType::Int);
        EXPECT_EQ(entries[1].intValue, 1);
        EXPECT_EQ(entries[2].type, ValueType::String);
        EXPECT_EQ(entries[2].stringValue, "bee");
        EXPECT_EQ(entries[3].type, ValueType::Float);
        EXPECT_EQ(entries[3].floatValue, 0.25f);
    });
}

TYPED_TEST(KeyValueStoreTest, PendingUntilFlushed) {
    KeyValueStore& s = this->store();
    EXPECT_FALSE(s.HasPendingWrites());
    EXPECT_TRUE(s.Flush());  // nothing to do is still a success
    s.SetInt("k", 1);
    EXPECT_TRUE(s.HasPendingWrites());
    EXPECT_TRUE(s.Flush());
    EXPECT_FALSE(s.HasPendingWrites());
    // Deleting a key that is not there changes nothing and must not leave a write pending, unlike
    // deleting "k" below.
    s.DeleteKey("absent");
    EXPECT_FALSE(s.HasPendingWrites());
    s.DeleteKey("k");
    EXPECT_TRUE(s.HasPendingWrites());
    EXPECT_TRUE(s.Flush());
    EXPECT_FALSE(s.HasPendingWrites());
}

// Values at the edges of each type, and keys and texts that would break a
// store that built its SQL from them, come back exactly.
TYPED_TEST(KeyValueStoreTest, EdgeValuesComeBackExactly) {
    struct IntCase {
        std::string key;
        int value;
    };
    struct FloatCase {
        std::string key;
        float value;
    };
    // Keys and values are std::string, since one pair holds a NUL byte at which a C string would
    // end. That pair is built with explicit lengths, 7 and 3, for the same reason.
    struct TextCase {
        std::string key;
        std::string value;
    };
    const IntCase ints[] = {
        {"int.max", INT_MAX}, {"int.min", INT_MIN}, {"", 17}, {"it's \"quoted\"", 3}};
    const FloatCase floats[] = {
        {"float.negzero", -0.0f},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.lowest", std::numeric_limits<float>::lowest()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.third", 1.0f / 3.0f},
    };
    const TextCase texts[] = {
        {"text.empty", ""},
        {"text.unicode", "Puppe \xE2\x9C\xBF \xC3\xA9t\xC3\xA9"},
        {std::string("key\0nul", 7), std::string("a\0b", 3)},
        {"text.injection", "x'); DROP TABLE prefs; --"},
        {"'; DELETE FROM prefs; --", "key is hostile"},
        {"text.long", std::string(100000, 'z')},
    };
    KeyValueStore& s = this->store();
    for (const auto& c : ints) s.SetInt(c.key, c.value);
    for (const auto& c : floats) s.SetFloat(c.key, c.value);
    for (const auto& c : texts) s.SetString(c.key, c.value);

    this->CheckNowAndAfterReopen([&] {
        KeyValueStore& st = this->store();
        // 4 + 7 + 6 = 17 entries: no two keys were merged, and the texts that look like SQL
        // removed nothing.
        EXPECT_EQ(st.Entries().size(), std::size(ints) + std::size(floats) + std::size(texts));
        for (const auto& c : ints) EXPECT_EQ(st.GetInt(c.key, -5), c.value) << c.key;
        for (const auto& c : floats) {
            EXPECT_TRUE(SameFloat(st.GetFloat(c.key, -5.0f), c.value))
                << c.key << " " << st.GetFloat(c.key);
        }
        // The default "-" tells the stored empty string from a missing key.
        for (const auto& c : texts) EXPECT_EQ(st.GetString(c.key, "-"), c.value) << c.key;
    });
}

}  // namespace
