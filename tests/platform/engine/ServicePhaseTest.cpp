/*
 * Builds an engine with one recording service per phase, added in several scrambled orders, plus a
 * scene object whose hooks record too, and checks that a frame runs them all in one fixed
 * sequence. Services and hooks append to the same journal, so the order of its entries is the
 * order of execution. The first frame lets the object start and its entries are thrown away; only
 * the second frame is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Records its phase each time it runs; one class per phase so the engine's type index keeps
// them apart.
template <ServicePhase P>
class PhaseProbe : public Service {
public:
    explicit PhaseProbe(std::shared_ptr<Journal> j) : journal(std::move(j)) {}
    ServicePhase Phase() const override { return P; }
    void Run(float) override { journal->push_back(std::to_string(static_cast<int>(P))); }

private:
    std::shared_ptr<Journal> journal;
};

// Notes where the frame's FixedUpdate, Update and LateUpdate fall among the services.
class HookProbe : public Behaviour {
public:
    std::shared_ptr<Journal> journal;
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
};

using Adder = void (*)(Engine&, std::shared_ptr<Journal>);
// Each instance has the same signature, so adders for different service types fit in one array and
// can be picked by index.
template <ServicePhase P>
void Add(Engine& e, std::shared_ptr<Journal> j) {
    e.AddService(std::make_unique<PhaseProbe<P>>(std::move(j)));
}

TEST(ServicePhases, RunInPhaseOrderWhateverTheOrderTheyWereAddedIn) {
    using P = ServicePhase;
    std::array<Adder, kServicePhases> adders = {Add<P::BeforeInput>, Add<P::Input>,     Add<P::Ui>,
                                                Add<P::FixedUpdate>, Add<P::FixedStep>, Add<P::Update>,
                                                Add<P::LateUpdate>,  Add<P::Render>,    Add<P::EndOfFrame>};
    // A digit is a service's phase value and a word is a behaviour's hook: service 3 runs just
    // before the FixedUpdate hook, while 5 and 6 run just after Update and LateUpdate.
    const Journal expected = {"0",      "1", "2",          "3", "FixedUpdate", "4",
                              "Update", "5", "LateUpdate", "6", "7",           "8"};
    // Reversed, interleaved and shuffled orders of adding.
    std::vector<std::array<int, kServicePhases>> orders = {
        {8, 7, 6, 5, 4, 3, 2, 1, 0}, {2, 0, 8, 1, 7, 3, 6, 4, 5}, {4, 7, 0, 5, 2, 8, 1, 6, 3}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        Engine e;
        // Shared rather than borrowed, because e is declared first and so outlives this local; the
        // probes' own shares keep the journal alive.
        auto journal = std::make_shared<Journal>();
        for (int i : order)
            adders[static_cast<size_t>(i)](e, journal);
        e.RegisterScene("s",
                        [&](Scene& s) { s.CreateObject("O").AddComponent<HookProbe>().journal = journal; });
        e.LoadSceneNow("s");
        e.Frame(0.02f);  // Start
        journal->clear();
        e.Frame(0.02f);  // exactly one fixed step
        EXPECT_EQ(*journal, expected);
    }
}

}  // namespace
