// What the preference store costs a frame: a read from memory, the usual frame that moves
// the money (two sets and the end-of-frame commit, on a real file in WAL mode), and a frame
// that rewrites a whole garage's worth of entries.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/system/PrefStore.h"

namespace {

using engine::PrefStore;

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = "/tmp/rb-prefbench-XXXXXX";
        path = mkdtemp(pattern.data()) ? pattern : "/tmp/rb-prefbench";
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// About the number of entries a player's store grows to, with the game's kind of names.
void FillLikeAGame(PrefStore& store) {
    for (int car = 0; car < 12; ++car) {
        store.SetInt("Car" + std::to_string(car) + "Open", car % 2);
        store.SetInt("CarColor" + std::to_string(car), car);
        store.SetString("ColorSet" + std::to_string(car), "AgwAAAD/Dw==");
        for (int colour = 0; colour < 12; ++colour)
            store.SetInt("ColorState_" + std::to_string(car) + "_" + std::to_string(colour), 0);
    }
    store.SetInt("money", 125000);
    store.SetInt("SelectedCarIndex", 3);
    store.SetFloat("Sensitivity", 0.15f);
    store.Commit();
}

void BM_ReadFromMemory(benchmark::State& state) {
    ScratchDir dir;
    auto store = PrefStore::Open(dir.path);
    FillLikeAGame(*store);
    const std::string key = "SelectedCarIndex";
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_ReadFromMemory);

void BM_HasKeyFromMemory(benchmark::State& state) {
    ScratchDir dir;
    auto store = PrefStore::Open(dir.path);
    FillLikeAGame(*store);
    for (auto _ : state)
        benchmark::DoNotOptimize(store->HasKey("ColorState_7_11"));
}
BENCHMARK(BM_HasKeyFromMemory);

// Timed per frame so the median (the number that matters for a frame budget) can be shown
// beside the mean, which a rare WAL checkpoint drags up.
void BM_TwoSetsAndCommit(benchmark::State& state) {
    engine::LogBook quiet;
    ScratchDir dir;
    auto store = PrefStore::Open(dir.path);
    FillLikeAGame(*store);
    std::vector<double> frames;
    frames.reserve(1 << 20);
    int money = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++money;
        store->SetInt("money", money);
        store->SetString("moneyDigest", std::to_string(money) + "0123456789abcdef0123456789ab");
        benchmark::DoNotOptimize(store->Commit());
        frames.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(BM_TwoSetsAndCommit)->Unit(benchmark::kMicrosecond);

std::vector<std::string> ManyKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 10000; ++i)
        keys.push_back("ColorState_" + std::to_string(i / 100) + "_" + std::to_string(i % 100));
    return keys;
}

// Every key new: the first frame of a fresh store that writes a lot.
void BM_TenThousandNewKeysOneCommit(benchmark::State& state) {
    const auto keys = ManyKeys();
    for (auto _ : state) {
        state.PauseTiming();
        {
            ScratchDir dir;
            auto store = PrefStore::Open(dir.path);
            state.ResumeTiming();
            for (size_t i = 0; i < keys.size(); ++i)
                store->SetInt(keys[i], static_cast<int>(i));
            benchmark::DoNotOptimize(store->Commit());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TenThousandNewKeysOneCommit)->Unit(benchmark::kMillisecond);

// Every key already stored: a frame that changes all of them.
void BM_TenThousandChangedKeysOneCommit(benchmark::State& state) {
    const auto keys = ManyKeys();
    ScratchDir dir;
    auto store = PrefStore::Open(dir.path);
    for (size_t i = 0; i < keys.size(); ++i)
        store->SetInt(keys[i], 0);
    store->Commit();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (size_t i = 0; i < keys.size(); ++i)
            store->SetInt(keys[i], round);
        benchmark::DoNotOptimize(store->Commit());
    }
}
BENCHMARK(BM_TenThousandChangedKeysOneCommit)->Unit(benchmark::kMillisecond);

}  // namespace
