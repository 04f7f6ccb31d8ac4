// How a level's cost grows with its herd. hunt_savanna headless with 0 to 10,000 extra
// animals: the mean frame over a fixed ten seconds of play, and what each extra animal adds
// to the resident memory and to the heap. Then the herd's own logic at the level's step
// (1/60 s frames, 0.02 s fixed steps, the walker looked for every 0.1 s), beside a flat loop
// over plain arrays doing the same work in the same run, with the ratio of the two.
// Run: build/bench/bench_Scaling
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "HeadlessGame.h"
#include "HeapCount.h"
#include "content/animals/Animals.h"
#include "hunt/Enemy3.h"
#include "platform/animation/Animation.h"
#include "platform/engine/MappedAllocator.h"
#include "platform/physics/LibraryHeap.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace engine;
using bench_support::kFrame;
using bench_support::liveBytes;
using bench_support::ResidentBytes;

// ---------------------------------------------------------------- the whole level

void BM_SavannaWithHerd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench_support::HeadlessGame level;
    level.Load("hunt_savanna");
    // Pages freed earlier in the process (an earlier run's level) would otherwise be handed
    // back while this herd is counted, when a burst of bodies given up trims the heap: the
    // growth would read less than the herd takes, below zero at 1,000.
    malloc_trim(0);
    const long long rssBefore = ResidentBytes(), heapBefore = liveBytes.load();
    const auto tablesBefore = static_cast<long long>(engine::detail::MappedTableBytes());
    const auto libraryBefore = static_cast<long long>(library_heap::Count().blocks);
    // The allocator's own count takes in the physics library's large blocks as well, and the
    // free room left inside the heap (a landing herd's contacts, gone by now).
    const auto mallocBefore = mallinfo2();
    bench_support::AddHerd(level.engine, n);
    // Dropped from 40 m, the last of a big herd lands some seven seconds in: ten seconds
    // leave every animal on the ground and about its business before the timing starts.
    for (int i = 0; i < 600; ++i)
        level.engine.Frame(kFrame);
    const long long rssAfter = ResidentBytes(), heapAfter = liveBytes.load();
    const auto tablesAfter = static_cast<long long>(engine::detail::MappedTableBytes());
    const auto libraryAfter = static_cast<long long>(library_heap::Count().blocks);
    const auto mallocAfter = mallinfo2();
    for (auto _ : state)
        level.engine.Frame(kFrame);
    if (std::getenv("RB_EXIT_AFTER")) std::_Exit(0);
    // Of the resident growth, what is only free room the allocator still holds in whole pages:
    // what handing every free page back now would give. The heap's free count overstates it,
    // as pages handed back stay counted free.
    const long long rssEnd = ResidentBytes();
    malloc_trim(0);
    const long long freeResident = rssEnd - ResidentBytes();
    // Animals the step still solves: falling, pushed, or near the car or the hunter.
    int solved = 0;
    for (Transform* a : level.engine.Find("Animals")->transform().Children())
        if (auto* rb = a->gameObject().GetComponent<Rigidbody>(); rb && !rb->body().IsNull())
            solved += Physics::Current()->world().Kind(rb->body()) == BodyKind::Dynamic;
    state.counters["solved"] = solved;
    if (n > 0) {
        state.counters["rss_B_per_animal"] = double(rssAfter - rssBefore) / n;
        state.counters["heap_B_per_animal"] = double(heapAfter - heapBefore) / n;
        // Beside the heap: the tables by body and by object, mappings of their own once
        // large, and the physics library's small pieces, in pages of their own.
        state.counters["tables_B_per_animal"] = double(tablesAfter - tablesBefore) / n;
        state.counters["library_B_per_animal"] =
            double((libraryAfter - libraryBefore) * static_cast<long long>(library_heap::kBlockBytes)) / n;
        state.counters["malloc_B_per_animal"] =
            (double(mallocAfter.uordblks) - double(mallocBefore.uordblks)) / n;
        state.counters["heap_free_B_per_animal"] =
            (double(mallocAfter.fordblks) - double(mallocBefore.fordblks)) / n;
        state.counters["free_resident_B_per_animal"] = double(freeResident) / n;
        state.counters["rss_played_B_per_animal"] = double(rssEnd - rssBefore) / n;
        state.counters["us_per_animal"] = benchmark::Counter(
            double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}
// A fixed ten seconds of play, so that every run times the same herd doing the same things.
BENCHMARK(BM_SavannaWithHerd)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

// A forest frame beside it: the same headless set-up, no extra animals.
void BM_ForestFrame(benchmark::State& state) {
    bench_support::HeadlessGame game;
    game.Load("hunt_forest");
    for (auto _ : state)
        game.engine.Frame(kFrame);
}
BENCHMARK(BM_ForestFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

// ---------------------------------------------------------------- the herd's logic alone

// One walker and a herd of Enemy3 (the walker looked for every 0.1 s) with their clip
// players idle, no bodies and no meshes: what the animals' own code costs.
struct Herd {
    Engine engine;
    bench_support::HerdLevel level{engine};
    int frame = 0;

    explicit Herd(int n) {
        const Animal kinds[] = {Animal::zebra, Animal::gazelle, Animal::buffalo, Animal::giraffe};
        for (int i = 0; i < n; ++i)
            engine.Build([&] {
                GameObject& o = engine.CreateObject("Animal", &level.animals->transform());
                o.transform().SetPosition(bench_support::HerdLevel::GridPlace(i, n));
                Enemy3& brain = o.AddComponent<Enemy3>();
                content::AuthorAnimal(brain.Authoring(), content::Species(kinds[i % 4]));
                GameObject& myself = engine.CreateObject("Myself", &o.transform());
                auto& clips = myself.AddComponent<Animation>();
                content::AddAnimalClips(clips);
                clips.SetEnabled(false);
                brain.Authoring().Myself = &myself.transform();
            });
        for (int i = 0; i < 300; ++i)
            Step();  // past the 5 s of settling
    }
    void Step() {
        level.MoveWalker(frame++, kFrame);
        engine.Frame(kFrame);
    }
};

// The same work over plain arrays: think-time countdown and random decisions (the clip drawn
// from the same five as the herd's animals: two idles, walk twice, run), the turn to the
// target for one that does not face it yet and the step along the heading each frame, the walker's distance
// every 0.1 s on the fixed steps, a close panic running to a new random target, and the pose flags set when
// they change.
struct FlatHerd {
    std::vector<float> x, z, qy, qw, tx, tz, think, speed, check;
    std::vector<unsigned char> kind, panic, pose;
    std::vector<uint32_t> turning;  // this frame's that still turn, and the heading they turn to
    std::vector<float> lookY, lookW;
    float walkerX = 0, walkerZ = 0, accumulator = 0;
    unsigned seed = 1;
    int frame = 0;

    explicit FlatHerd(int n) {
        for (auto* v : {&x, &z, &qy, &qw, &tx, &tz, &think, &speed, &check})
            v->assign(std::size_t(n), 0);
        kind.assign(std::size_t(n), 0);
        panic.assign(std::size_t(n), 0);
        pose.assign(std::size_t(n), 0xff);
        turning.assign(std::size_t(n), 0);
        lookY.assign(std::size_t(n), 0);
        lookW.assign(std::size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            const Vector3 at = bench_support::HerdLevel::GridPlace(i, n);
            x[i] = at.x;
            z[i] = at.z;
            qw[i] = 1;
            check[i] = 0.1f;
        }
        for (int i = 0; i < 300; ++i)
            Step();
    }
    float Random(float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(seed >> 8) * (1.0f / 16777216.0f);
    }
    void Decide(std::size_t i) {
        tx[i] = float(int(Random(0, 1000)));
        tz[i] = float(int(Random(0, 1000)));
        think[i] = Random(2.1f, 10.0f);
        static constexpr unsigned char kClips[] = {0, 1, 2, 2, 3};  // idle, idle, walk, walk, run
        kind[i] = kClips[std::min(int(Random(0, 5)), 4)];
        speed[i] = kind[i] == 2 ? 3.0f : kind[i] == 3 ? 6.0f : 0.0f;
        panic[i] = 0;
    }
    void Step() {
        const float a = frame++ * kFrame * 0.05f;
        walkerX = 500 + 450 * std::cos(a);
        walkerZ = 500 + 450 * std::sin(a * 1.3f);
        const std::size_t n = x.size();
        std::size_t turns = 0;
        for (accumulator += kFrame; accumulator >= 0.02f; accumulator -= 0.02f)
            for (std::size_t i = 0; i < n; ++i) {
                check[i] -= 0.02f;
                if (check[i] > 0) continue;
                check[i] = 0.1f;
                const float dx = x[i] - walkerX, dz = z[i] - walkerZ, d = dx * dx + dz * dz;
                if (d < 400 && !panic[i]) {
                    panic[i] = 1;
                    tx[i] = float(int(Random(0, 1000)));
                    tz[i] = float(int(Random(0, 1000)));
                    think[i] = 6;
                    kind[i] = 3;
                    speed[i] = 6;
                }
                const auto shown =
                    static_cast<unsigned char>((d < 300 * 300 ? 0 : 1) | (d < 80 * 80 ? 0 : 2));
                if (shown != pose[i]) pose[i] = shown;
            }
        for (std::size_t i = 0; i < n; ++i) {
            if (think[i] <= 0)
                Decide(i);
            else
                think[i] -= kFrame;
            if (kind[i] < 2) continue;
            const float dx = tx[i] - x[i], dz = tz[i] - z[i];
            const float left = std::sqrt(dx * dx + dz * dz);
            if (left <= 1e-6f) continue;
            const float w = left + dz, norm = std::sqrt(dx * dx + w * w);
            const float ly = dx / norm, lw = w / norm;
            const float sign = qy[i] * ly + qw[i] * lw < 0 ? -1.0f : 1.0f;
            const float sy = sign * ly, sw = sign * lw;
            // One that faces its target already keeps its heading as it is; the rest turn
            // in a loop of their own, with no jump on which do.
            turning[turns] = uint32_t(i);
            lookY[turns] = sy;
            lookW[turns] = sw;
            turns += std::fabs(qy[i] - sy) + std::fabs(qw[i] - sw) >= 1e-6f;
            const float step = speed[i] * kFrame;
            if (step >= left) {
                x[i] = tx[i];
                z[i] = tz[i];
            } else {
                x[i] += dx * (step / left);
                z[i] += dz * (step / left);
            }
        }
        const float t = kFrame * 5;
        for (std::size_t k = 0; k < turns; ++k) {
            const std::size_t i = turning[k];
            const float ny = qy[i] + (lookY[k] - qy[i]) * t, nw = qw[i] + (lookW[k] - qw[i]) * t;
            const float inv = 1.0f / std::sqrt(ny * ny + nw * nw);
            qy[i] = ny * inv;
            qw[i] = nw * inv;
        }
    }
};

// Both in one run, timed in turns of 60 frames, so that the machine's state is the same for
// each; "ratio" is the herd's time over the flat loop's.
void BM_HerdBesideFlatLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Herd herd(n);
    FlatHerd flat(n);
    double herdSeconds = 0, flatSeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i)
            herd.Step();
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i)
            flat.Step();
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(flat.x.data());
        herdSeconds += std::chrono::duration<double>(t1 - t0).count();
        flatSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double frames = double(state.iterations()) * 60;
    state.counters["herd_ns_per_animal"] = herdSeconds / frames / n * 1e9;
    state.counters["flat_ns_per_animal"] = flatSeconds / frames / n * 1e9;
    state.counters["ratio"] = flatSeconds > 0 ? herdSeconds / flatSeconds : 0;
}
BENCHMARK(BM_HerdBesideFlatLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
