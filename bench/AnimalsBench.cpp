// The herd's cost per frame: each Enemy2 decides, turns and moves in Update and checks the
// walker's distance in its fixed step, while the walker crosses the map among them. No
// rendering and no physics (bodies step separately), one core. The memory figures are heap
// bytes per animal: its behaviour with what that owns, the object and transform under it,
// and the clip player on its "Myself" child, each apart.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "content/animals/Animals.h"
#include "hunt/Enemy2.h"
#include "hunt/GameController3.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Engine.h"

// Live heap bytes, counted by the usable size of every block. These replace the global
// allocation functions, so malloc and free pair up by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> liveBytes{0};
}

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
#pragma GCC diagnostic pop

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 0.02f;  // one fixed step per frame
constexpr Animal kHerd[] = {Animal::zebra, Animal::gazelle, Animal::stag, Animal::buffalo};

struct Level {
    GameObject* walker = nullptr;
    GameObject* animals = nullptr;
};

Level BuildLevel(Engine& e) {
    Level level;
    e.Build([&] {
        auto& controller = e.CreateObject("Level").AddComponent<GameController3>();
        controller.SetEnabled(false);  // no boarding: the hunter walks
        level.walker = &e.CreateObject("Walker");
        level.walker->tag = "PlayerFPS";
        controller.SetPlayer(level.walker);
        level.animals = &e.CreateObject("Animals");
    });
    return level;
}

enum class Make { BareObject, Animal, AnimalWithClips };

// One animal as the content authors it, without body or mesh; the clip player only when
// asked for. A bare object is the yardstick for the memory figures.
void AddAnimal(Engine& e, Level& level, int i, int n, Make make) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const float spacing = 1000.0f / side;
    const Vector3 at{(i % side + 0.5f) * spacing, 0, (i / side + 0.5f) * spacing};
    e.Build([&] {
        GameObject& o = e.CreateObject("Animal", &level.animals->transform());
        o.transform().SetPosition(at);
        if (make == Make::BareObject) return;
        Enemy2& brain = o.AddComponent<Enemy2>();
        content::AuthorAnimal(brain.Authoring(), content::Species(kHerd[i % 4]));
        if (make != Make::AnimalWithClips) return;
        GameObject& myself = e.CreateObject("Myself", &o.transform());
        content::AddAnimalClips(myself.AddComponent<engine::Animation>());
        brain.Authoring().Myself = &myself.transform();
    });
}

// The walker crosses the map on a slow loop through the herd.
void MoveWalker(Level& level, int frame) {
    const float a = frame * kDt * 0.05f;
    level.walker->transform().SetPosition({500 + 450 * std::cos(a), 0, 500 + 450 * std::sin(a * 1.3f)});
}

// Live heap bytes one animal adds once the herd has settled (its start routine done).
double BytesPerAnimal(int n, Make make) {
    Engine e;
    Level level = BuildLevel(e);
    const long long before = liveBytes.load();
    for (int i = 0; i < n; ++i)
        AddAnimal(e, level, i, n, make);
    for (int frame = 0; frame < 300; ++frame)
        MoveWalker(level, frame), e.Frame(kDt);
    return static_cast<double>(liveBytes.load() - before) / n;
}

// clipsAdvance false: the clip player is there (the animal cross-fades and asks whether it
// plays) but its own frame work, the animation system's, is left out.
void RunHerd(benchmark::State& state, bool clipsAdvance) {
    const int n = static_cast<int>(state.range(0));
    Engine e;
    Level level = BuildLevel(e);
    for (int i = 0; i < n; ++i)
        AddAnimal(e, level, i, n, Make::AnimalWithClips);
    if (!clipsAdvance)
        for (auto* animal : level.animals->transform().Children())
            animal->Find("Myself")->gameObject().GetComponent<engine::Animation>()->SetEnabled(false);

    int frame = 0;
    for (int i = 0; i < 300; ++i)  // past the 5 s of settling
        MoveWalker(level, frame++), e.Frame(kDt);
    for (auto _ : state) {
        MoveWalker(level, frame++);
        e.Frame(kDt);
    }
    state.counters["per_animal"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    int panicking = 0;
    for (auto* animal : level.animals->transform().Children())
        panicking += animal->gameObject().GetComponent<Enemy2>()->panic;
    state.counters["panicking"] = panicking;
}

void BM_Enemy2Herd(benchmark::State& state) {
    RunHerd(state, false);
}
BENCHMARK(BM_Enemy2Herd)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Enemy2HerdWithClipsPlaying(benchmark::State& state) {
    RunHerd(state, true);
}
BENCHMARK(BM_Enemy2HerdWithClipsPlaying)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Heap bytes per animal: the Enemy2 behaviour with what it owns (the game side), the object
// and transform it sits on (with the engine's lists), and the clip player on its child.
void BM_AnimalMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double bare = 0, animal = 0, withClips = 0;
    for (auto _ : state) {
        bare = BytesPerAnimal(n, Make::BareObject);
        animal = BytesPerAnimal(n, Make::Animal);
        withClips = BytesPerAnimal(n, Make::AnimalWithClips);
    }
    state.counters["game_B_per_animal"] = animal - bare;
    state.counters["object_B_per_animal"] = bare;
    state.counters["clip_player_B_per_animal"] = withClips - animal;
    state.counters["sizeof_Enemy2"] = sizeof(Enemy2);
}
BENCHMARK(BM_AnimalMemory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
