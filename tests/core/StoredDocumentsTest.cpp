// Start-up documents in the store that hold the wrong kind of JSON fall back
// to their default record, and say so.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "log/Debug.h"
#include "runtime/Engine.h"
#include "storage/MemoryStore.h"

namespace {

TEST(StoredDocumentsTest, ADocumentOfTheWrongJsonTypeIsWarnedAboutAndReplaced) {
    struct Case {
        const char* key;
        const char* stored;
        bool warned;
    };
    const Case cases[] = {
        {"UserData", "[1,2,3]", true},     {"UserData", "42", true},
        {"UserData", "\"text\"", true},    {"UserData", "{", true},
        {"SaveGameData", "[1,2,3]", true}, {"UserData", "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
        auto store = std::make_unique<engine::MemoryStore>();
        store->SetString(c.key, c.stored);
        engine::EngineOptions options;
        options.store = std::move(store);
        engine::Engine engine(std::move(options));

        engine::LogCapture log;
        DataManager::Instance();
        int warningsNamingIt = 0;
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Warning && line.text.starts_with(c.key))
                ++warningsNamingIt;
        }
        EXPECT_EQ(warningsNamingIt, c.warned ? 1 : 0);
        // Either way the document is a readable object again.
        EXPECT_EQ(engine.store().GetString(c.key).front(), '{');
    }
}

}  // namespace
