// The herd's cost per frame: each Enemy2 decides, turns and moves in Update and checks the
// walker's distance in its fixed step, while the walker crosses the map among them. No
// rendering and no physics (bodies step separately), one core. The memory figures are heap
// bytes per animal: its behaviour with what that owns, the object and transform under it,
// and the clip player on its "Myself" child, each apart.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "HeapCount.h"
#include "content/animals/Animals.h"
#include "hunt/Enemy2.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Engine.h"

namespace {

using bench_support::HerdLevel;
using bench_support::liveBytes;
using engine::Engine;
using engine::GameObject;

constexpr float kDt = 0.02f;  // one fixed step per frame
constexpr Animal kHerd[] = {Animal::zebra, Animal::gazelle, Animal::stag, Animal::buffalo};

enum class Make { BareObject, Animal, AnimalWithClips };

// One animal as the content authors it, without body or mesh; the clip player only when
// asked for. A bare object is the yardstick for the memory figures.
void AddAnimal(Engine& e, HerdLevel& level, int i, int n, Make make) {
    e.Build([&] {
        GameObject& o = e.CreateObject("Animal", &level.animals->transform());
        o.transform().SetPosition(HerdLevel::GridPlace(i, n));
        if (make == Make::BareObject) return;
        Enemy2& brain = o.AddComponent<Enemy2>();
        content::AuthorAnimal(brain.Authoring(), content::Species(kHerd[i % 4]));
        if (make != Make::AnimalWithClips) return;
        GameObject& myself = e.CreateObject("Myself", &o.transform());
        content::AddAnimalClips(myself.AddComponent<engine::Animation>());
        brain.Authoring().Myself = &myself.transform();
    });
}

// Live heap bytes one animal adds once the herd has settled (its start routine done). What
// sits in the engine's slots counts by the slots it takes, not by the blocks they come in.
double BytesPerAnimal(int n, Make make) {
    Engine e;
    HerdLevel level(e);
    auto held = [&e] {
        return liveBytes.load() - bench_support::slotBlockBytes.load() +
               static_cast<long long>(e.SlotBytesOut());
    };
    const long long before = held();
    for (int i = 0; i < n; ++i)
        AddAnimal(e, level, i, n, make);
    for (int frame = 0; frame < 300; ++frame)
        level.MoveWalker(frame, kDt), e.Frame(kDt);
    return static_cast<double>(held() - before) / n;
}

// clipsAdvance false: the clip player is there (the animal cross-fades and asks whether it
// plays) but its own frame work, the animation system's, is left out.
void RunHerd(benchmark::State& state, bool clipsAdvance) {
    const int n = static_cast<int>(state.range(0));
    Engine e;
    HerdLevel level(e);
    for (int i = 0; i < n; ++i)
        AddAnimal(e, level, i, n, Make::AnimalWithClips);
    if (!clipsAdvance)
        for (auto* animal : level.animals->transform().Children())
            animal->Find("Myself")->gameObject().GetComponent<engine::Animation>()->SetEnabled(false);

    int frame = 0;
    for (int i = 0; i < 300; ++i)  // past the 5 s of settling
        level.MoveWalker(frame++, kDt), e.Frame(kDt);
    for (auto _ : state) {
        level.MoveWalker(frame++, kDt);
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
