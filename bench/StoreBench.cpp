// What the key-value store costs a frame: one write on the main thread, and
// the end-of-frame flush that makes a frame's writes durable.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system temp dir, removed afterwards.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "ds-storebench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    bool ok() const { return !path_.empty(); }
    fs::path File() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

// A store shaped like a played profile: a few hundred keys already saved.
// A profile of `count` stored keys; null (and the benchmark skipped) when
// it cannot be made.
std::unique_ptr<engine::SqliteStore> OpenProfile(benchmark::State& state, const BenchDir& dir,
                                                 std::vector<std::string>& keys, int count) {
    auto store = dir.ok() ? engine::SqliteStore::Open(dir.File(), 0) : nullptr;
    if (!store) {
        state.SkipWithError("cannot open a store");
        return nullptr;
    }
    keys.clear();
    for (int i = 0; i < count; ++i) {
        keys.push_back("keyItemUnlock_" + std::to_string(i));
        store->SetInt(keys.back(), i);
    }
    store->Flush();
    return store;
}

// SetInt of a saved key that is not dirty yet: the write also marks it dirty,
// the usual case at the start of a frame. The store is flushed, untimed, once
// every key is dirty.
void BM_SetIntCleanKey(benchmark::State& state) {
    BenchDir dir;
    std::vector<std::string> keys;
    auto store = OpenProfile(state, dir, keys, 4096);
    if (!store) return;
    std::size_t next = 0;
    int value = 0;
    for (auto _ : state) {
        store->SetInt(keys[next], ++value);
        if (++next == keys.size()) {
            state.PauseTiming();
            store->Flush();
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SetIntCleanKey);

// SetInt of a key already written this frame (a counter bumped again).
void BM_SetIntDirtyKey(benchmark::State& state) {
    BenchDir dir;
    std::vector<std::string> keys;
    auto store = OpenProfile(state, dir, keys, 400);
    if (!store) return;
    int value = 0;
    store->SetInt(keys[200], value);
    for (auto _ : state) store->SetInt(keys[200], ++value);
}
BENCHMARK(BM_SetIntDirtyKey);

// The end-of-frame flush of 20 dirty keys: one real commit to a file.
void BM_Flush20DirtyKeys(benchmark::State& state) {
    BenchDir dir;
    std::vector<std::string> keys;
    auto store = OpenProfile(state, dir, keys, 400);
    if (!store) return;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (int i = 0; i < 20; ++i)
            store->SetInt(keys[static_cast<std::size_t>((frame * 20 + i) % 400)], frame);
        state.ResumeTiming();
        if (!store->Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}
BENCHMARK(BM_Flush20DirtyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
