// A stand-in game for the durability test: every "frame" it writes a growing
// counter and a few keys derived from it, flushes, and only after a successful
// flush prints the counter. The test kills it at random moments.
#include <cstdio>
#include <string>

#include "storage/SqliteStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 2;
    }
    // The clock only names a moved-aside file, which the test treats as a failure.
    auto store = engine::SqliteStore::Open(argv[1], 0);
    if (!store) return 3;
    int counter = store->GetInt("counter", 0);
    for (;;) {
        ++counter;
        store->SetInt("counter", counter);
        store->SetFloat("half", static_cast<float>(counter) / 2.0f);
        // A text that grows and shrinks, so rows move between pages.
        store->SetString("note", std::string(static_cast<std::size_t>(counter % 3000), 'n') +
                                     std::to_string(counter));
        for (int slot = 0; slot < 16; ++slot)
            store->SetInt("slot" + std::to_string(slot), counter + slot);
        if (store->Flush()) {
            std::printf("%d\n", counter);
            std::fflush(stdout);
        }
    }
}
