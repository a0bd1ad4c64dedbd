// A stand-in game for the durability test. It runs an engine on a SqliteStore
// and, in a fixed rhythm, either plays a "frame" (a growing counter and a few
// keys derived from it, committed at the end of the frame) or, paused, writes
// a second counter the way the driver's setpref does. It prints each value
// only once the store holds no pending write, that is once it is committed:
//   f <counter> <checkpoints so far>     after a frame
//   p <paused counter>                   after a write while paused
// Checkpoints are asked for after every few log pages, so that the test's
// kills also land while one runs. The test kills it at random moments.
#include <cstdio>
#include <string>

#include "runtime/Engine.h"
#include "storage/PlayerPrefs.h"
#include "storage/SqliteStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 2;
    }
    engine::SqliteStore::Options options;
    options.checkpointAfterPages = 8;
    // The clock only names a moved-aside file, which the test treats as a failure.
    auto opened = engine::SqliteStore::Open(argv[1], 0, options);
    if (!opened || !opened->saving()) return 3;
    engine::SqliteStore& store = *opened;
    engine::EngineOptions engineOptions;
    engineOptions.store = std::move(opened);
    engine::Engine engine(std::move(engineOptions));

    using engine::PlayerPrefs;
    int counter = PlayerPrefs::GetInt("counter", 0);
    int pausedCounter = PlayerPrefs::GetInt("pausedCounter", 0);
    for (int step = 0;; ++step) {
        if (step % 10 < 7) {
            engine.SetPaused(false);
            ++counter;
            PlayerPrefs::SetInt("counter", counter);
            PlayerPrefs::SetFloat("half", static_cast<float>(counter) / 2.0f);
            // A text that grows and shrinks, so rows move between pages.
            PlayerPrefs::SetString("note",
                                   std::string(static_cast<std::size_t>(counter % 3000), 'n') +
                                       std::to_string(counter));
            for (int slot = 0; slot < 16; ++slot)
                PlayerPrefs::SetInt("slot" + std::to_string(slot), counter + slot);
            engine.Step(1.0f / 60.0f);
            if (!store.HasPendingWrites()) {
                std::printf("f %d %llu\n", counter,
                            static_cast<unsigned long long>(store.checkpointsCompleted()));
            }
        } else {
            engine.SetPaused(true);
            ++pausedCounter;
            PlayerPrefs::SetInt("pausedCounter", pausedCounter);
            if (!store.HasPendingWrites()) std::printf("p %d\n", pausedCounter);
        }
        std::fflush(stdout);
    }
}
