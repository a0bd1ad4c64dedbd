// What the key-value store costs a frame: one write on the main thread, and
// the end-of-frame flush that makes a frame's writes durable, down to the
// worst frames of a long run with a big saved collection.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/SavedCollections.h"
#include "json/RecordJson.h"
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

// A played profile's saved dolls: 1,000 of them, each with its own look.
UserDollData ThousandDolls() {
    UserDollData dolls;
    dolls.listCharacters.clear();
    for (int id = 1; id <= 1000; ++id) {
        DollDecoreData doll(id, "character" + std::to_string(id));
        for (std::size_t slot = 0; slot < doll.listSelectedItemId.size(); ++slot)
            doll.listSelectedItemId[slot] = static_cast<int>((id * 7 + slot * 13) % 160);
        doll.paintImagePath = "gallery/paint_" + std::to_string(id) + ".png";
        doll.iconImageName = "icon_character" + std::to_string(id);
        dolls.listCharacters.push_back(std::move(doll));
    }
    return dolls;
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[at];
}

void ReportDistribution(benchmark::State& state, const std::string& name,
                        const std::vector<double>& ms) {
    state.counters[name + "_p50_ms"] = Percentile(ms, 0.50);
    state.counters[name + "_p90_ms"] = Percentile(ms, 0.90);
    state.counters[name + "_p99_ms"] = Percentile(ms, 0.99);
    state.counters[name + "_max_ms"] = Percentile(ms, 1.0);
}

// One frame that edits a doll: the collection is saved as one document
// (ToJson, then the store write) and the frame's end commits it. Each
// iteration's time is the commit alone; the counters give the distribution of
// the commit and of the whole save over the run, so the rare slow frames
// (the log being folded back into the file) show up.
void BM_SaveThousandDollsAndCommit(benchmark::State& state) {
    BenchDir dir;
    std::vector<std::string> keys;
    auto store = OpenProfile(state, dir, keys, 400);
    if (!store) return;
    UserDollData dolls = ThousandDolls();
    std::vector<DollDecoreData*> edited;
    for (DollDecoreData& doll : dolls.listCharacters) edited.push_back(&doll);
    using Clock = std::chrono::steady_clock;
    std::vector<double> commitMs, frameMs;
    std::size_t documentBytes = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        edited[static_cast<std::size_t>(frame) % edited.size()]->listSelectedItemId[3] =
            frame % 160;
        const auto start = Clock::now();
        const std::string document = engine::ToJson(dolls);
        store->SetString("keyUserData", document);
        const auto saved = Clock::now();
        if (!store->Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
        const auto committed = Clock::now();
        documentBytes = document.size();
        const double commit = std::chrono::duration<double, std::milli>(committed - saved).count();
        commitMs.push_back(commit);
        frameMs.push_back(std::chrono::duration<double, std::milli>(committed - start).count());
        state.SetIterationTime(commit / 1000.0);
    }
    ReportDistribution(state, "commit", commitMs);
    ReportDistribution(state, "save_and_commit", frameMs);
    state.counters["document_kB"] = static_cast<double>(documentBytes) / 1024.0;
}
BENCHMARK(BM_SaveThousandDollsAndCommit)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
