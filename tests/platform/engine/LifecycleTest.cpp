/*
 * Steps a real engine frame by frame and checks which hooks its behaviours receive, in what order
 * and how often. Recorders write lines such as "r.Awake" into a journal they share with the
 * fixture, and the tests compare that journal, or the recorders' counters, with what the stepped
 * frames should have produced. Fields that Awake reads have to be set inside a Build or a scene
 * builder, which holds the wake back until it is done. Other tests watch handles go null, clocks
 * scale, and behaviours join or leave the per-frame lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    // Shared, because this member dies before the base fixture does: the share held by each
    // recorder keeps the journal alive for any hook that runs later.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // Added like a builder adds it: the fields are set before Awake.
    Recorder& Add(GameObject& o, const std::string& label) {
        Recorder* r = nullptr;
        // The wake waits until the callback returns, so Awake finds journal and label set. Inside
        // a scene build it waits for the outer build as well, which is why the first test sees
        // both Awakes before either OnEnable.
        engine().Build([&] {
            r = &o.AddComponent<Recorder>();
            r->journal = journal;
            r->label = label;
        });
        return *r;
    }
    // Gives the first match, or -1 when the entry is missing. A missing entry therefore counts as
    // "earlier" in a less-than check, so tests that compare two positions also check that the left
    // one is at least 0.
    int IndexOf(const std::string& entry) const {
        auto it = std::find(journal->begin(), journal->end(), entry);
        return it == journal->end() ? -1 : static_cast<int>(it - journal->begin());
    }
};

// Sees what the builder authored in Awake.
class AuthoredField : public Behaviour {
public:
    int speed = 0;
    // Starts at -1 so that an Awake that did not run can be told from one that saw the default
    // speed of 0.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = speed; }
};

TEST_F(Lifecycle, SceneBuildRunsEveryAwakeBeforeAnyOnEnableAndSeesAuthoredFields) {
    AuthoredField* field = nullptr;
    LoadScene("level", [&](Scene& s) {
        auto& a = s.CreateObject("A");
        Add(a, "a");
        auto& b = s.CreateObject("B", &a.transform());
        Add(b, "b");
        field = &b.AddComponent<AuthoredField>();
        field->speed = 7;  // set after AddComponent: Awake must still see it
    });
    EXPECT_EQ(field->seenInAwake, 7);
    // The build wakes in two passes, parent before child in each. No Start appears because no
    // frame has been stepped yet.
    Journal expected = {"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"};
    EXPECT_EQ(*journal, expected);
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    auto& o = Create("O");
    auto& r = Add(o, "r");
    // Per-frame hooks reach the journal only with this switched on; without it they just raise the
    // counters.
    r.recordFrames = true;
    Step(3);
    ASSERT_GE(IndexOf("r.Start"), 0);
    EXPECT_LT(IndexOf("r.Start"), IndexOf("r.Update"));
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.Start"), 1);
    // Start and the first Update share a frame, so three frames give three updates, not two.
    EXPECT_EQ(r.updates, 3);
}

class AddsInUpdate : public Behaviour {
public:
    std::shared_ptr<Journal> journal;
    Recorder* added = nullptr;
    void Update() override {
        // The pointer doubles as a flag: later Updates find it set and add nothing more.
        if (added) return;
        Engine::Current().Build([&] {
            added = &gameObject().AddComponent<Recorder>();
            added->journal = journal;
            added->label = "late";
        });
    }
};

TEST_F(Lifecycle, ComponentAddedMidFrameWakesAtOnceAndStartsNextFrame) {
    auto& o = Create("O");
    auto& adder = o.AddComponent<AddsInUpdate>();
    adder.journal = journal;
    Step(1);  // adder starts and adds the recorder in its first Update
    ASSERT_NE(adder.added, nullptr);
    // Both hooks ran when the Build inside Update returned, before the frame was over, but Start
    // did not.
    EXPECT_EQ(*journal, (Journal{"late.Awake", "late.OnEnable"}));
    EXPECT_EQ(adder.added->updates, 0);
    Step(1);
    // The recorder leaves recordFrames off, so its Update adds no line after Start and Start stays
    // last.
    EXPECT_EQ(journal->back(), "late.Start");
    EXPECT_EQ(adder.added->updates, 1);
}

TEST_F(Lifecycle, DeactivationDisablesChildrenAndReactivationEnables) {
    auto& parent = Create("P");
    auto& child = Create("C", &parent.transform());
    auto& r = Add(child, "c");
    // Gives the child its Start and first update, so the journal cleared next holds nothing that
    // belongs to the switching below.
    Step(1);
    journal->clear();
    parent.SetActive(false);
    // The child's own flag stays true; it is inactive through its parent alone, which is why
    // reactivating the parent is enough to bring it back.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    Step(2);
    EXPECT_EQ(r.updates, 1);
    parent.SetActive(true);
    Step(1);
    // No second Awake or Start: reactivation repeats OnEnable alone. The count goes 1, then
    // nothing for two frames, then 2.
    EXPECT_EQ(*journal, (Journal{"c.OnDisable", "c.OnEnable"}));
    EXPECT_EQ(r.updates, 2);
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    auto& o = Create("O");
    o.SetActive(false);
    // The Build inside Add ends here without waking the recorder, because its object is inactive.
    Add(o, "r");
    EXPECT_TRUE(journal->empty());
    // Both hooks run before SetActive returns; no frame is stepped.
    o.SetActive(true);
    EXPECT_EQ(*journal, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsGoNull) {
    auto& o = Create("O");
    auto& r = Add(o, "r");
    Ref<GameObject> ref(&o);
    Ref<Recorder> rref(&r);
    Step(1);
    engine().Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Step(1);
    // From here o and r must not be touched, so the checks go through the handles, Find and the
    // journal.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    EXPECT_EQ(engine().Find("O"), nullptr);
    EXPECT_EQ(journal->back(), "r.OnDestroy");
}

// Keeps a handle to another object, taken in its Awake, while the build's own handles are
// still about.
class Keeper : public Behaviour {
public:
    GameObject* target = nullptr;
    Ref<GameObject> kept;
    // Takes the handle during the wake itself, so target has to be set before the build ends.
    void Awake() override { kept = target; }
};

// The wake of a build hands out and drops handles to every object: what nobody else holds
// lets its life go, what someone holds keeps it, and handles taken later still go null.
TEST_F(Lifecycle, HandlesTakenInTheWakeOrAfterItGoNullWhenTheirObjectGoes) {
    GameObject *held = nullptr, *loose = nullptr;
    Keeper* keeper = nullptr;
    engine().Build([&] {
        held = &Create("Held");
        loose = &Create("Loose");
        loose->AddComponent<AuthoredField>();
        keeper = &Create("Keeper").AddComponent<Keeper>();
        keeper->target = held;
    });
    Step(1);
    ASSERT_EQ(keeper->kept.get(), held);
    // First handles the test itself takes to the loose object and its component, well after the
    // wake has finished with its own.
    Ref<GameObject> late(loose);
    Ref<AuthoredField> lateComponent(loose->GetComponent<AuthoredField>());
    EXPECT_TRUE(late && lateComponent);
    engine().Destroy(*held);
    // Destroys the component alone; its object stays, as the check on late shows further down.
    engine().Destroy(*loose->GetComponent<AuthoredField>());
    Step(1);
    EXPECT_FALSE(keeper->kept);
    EXPECT_FALSE(lateComponent);
    EXPECT_EQ(loose->GetComponent<AuthoredField>(), nullptr);  // gone, though never handed out before
    EXPECT_TRUE(late);
    // Takes effect within the call, so the handle is null without another frame.
    engine().DestroyImmediate(*loose);
    EXPECT_FALSE(late);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsGameTime) {
    auto& o = Create("O");
    Ref<GameObject> ref(&o);
    engine().Destroy(o, 1.0f);
    // 0.9 s is short of the 1 s delay; the 0.2 s below brings the total to 1.1 s and past it.
    StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

// A level-wide singleton: the second one destroys its own object while it is created.
class Singleton : public Behaviour {
public:
    // Static, so it is shared by every engine in the process and outlasts the test; the test
    // resets it at its end.
    static inline Ref<Singleton> Instance;
    std::shared_ptr<Journal> journal;
    std::string label;
    void Awake() override {
        if (Instance) {
            // The object goes while its own Awake is still on the stack, so the method must return
            // at once and touch no member afterwards.
            Engine::Current().DestroyImmediate(gameObject());
            return;
        }
        Instance = this;
    }
    void OnEnable() override { journal->push_back(label + ".OnEnable"); }
    void Start() override { journal->push_back(label + ".Start"); }
    void Update() override { journal->push_back(label + ".Update"); }
};

TEST_F(Lifecycle, DuplicateSingletonDestroysItselfAndTheFirstStaysInCharge) {
    Singleton* first = nullptr;
    LoadScene("level", [&](Scene& s) {
        for (const char* label : {"first", "second"}) {
            auto& o = s.CreateObject(label);
            auto& c = o.AddComponent<Singleton>();
            c.journal = journal;
            c.label = label;
            // A second component on the same object, added after the singleton: on the duplicate
            // it must stay silent too, since the object is gone before its turn to wake.
            Add(o, std::string(label) + "-rec");
            if (!first) first = &c;
        }
    });
    Step(1);
    EXPECT_EQ(Singleton::Instance.get(), first);
    EXPECT_EQ(engine().Find("second"), nullptr);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It covers both "second.OnEnable" and "second-rec.Awake": the duplicate may not leave a
    // single line.
    for (const auto& e : *journal)
        EXPECT_EQ(e.rfind("second", 0), std::string::npos) << e;
    Singleton::Instance.reset();
}

TEST_F(Lifecycle, DisablingAComponentCallsOnDisableAndStopsItsUpdates) {
    auto& o = Create("O");
    auto& r = Add(o, "r");
    Step(1);
    r.SetEnabled(false);
    Step(2);
    EXPECT_EQ(r.updates, 1);
    EXPECT_EQ(journal->back(), "r.OnDisable");
    r.SetEnabled(true);
    Step(1);
    EXPECT_EQ(r.updates, 2);
    // Enabling again does not repeat Start, though the behaviour went through a disable in
    // between.
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r.Start"), 1);
}

// The lists close up round a destroyed behaviour while another is switched off: the one
// switched on again is walked in its old place, the rest as before.
TEST_F(Lifecycle, ASwitchedOffBehaviourKeepsItsPlaceWhileTheListsCloseUp) {
    auto& a = Add(Create("A"), "a");
    auto& b = Add(Create("B"), "b");
    auto& c = Add(Create("C"), "c");
    Step(1);
    b.SetEnabled(false);
    // Leaves a gap ahead of b in the walking order while b itself is switched off.
    engine::Destroy(a.gameObject());
    Step(2);
    EXPECT_EQ(b.updates, 1);
    // One update before the destroy and two after it: c misses no frame while the lists are
    // tidied.
    EXPECT_EQ(c.updates, 3);
    b.SetEnabled(true);
    c.recordFrames = b.recordFrames = true;
    journal->clear();
    Step(1);
    EXPECT_EQ(b.updates, 2);
    EXPECT_LT(IndexOf("b.Update"), IndexOf("c.Update"));
    // Needed beside the check above, which a missing b.Update (-1) would pass.
    EXPECT_GE(IndexOf("b.Update"), 0);
}

// Among many switched off, in runs long and short, the live ones and they alone are walked.
TEST_F(Lifecycle, OnlyTheLiveAmongManySwitchedOffAreWalked) {
    std::vector<Recorder*> all;
    for (int i = 0; i < 21; ++i)
        all.push_back(&Add(Create("O" + std::to_string(i)), "r" + std::to_string(i)));
    // Live at 0, 9, 17, 18 and 20, leaving switched-off runs of eight, seven and one, with two
    // live neighbours and a live last entry. The length must match the 21 objects made above, as
    // indexing is unchecked.
    const std::vector<bool> live = {true,  false, false, false, false, false, false,
                                    false, false, true,  false, false, false, false,
                                    false, false, false, true,  true,  false, true};
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->SetEnabled(live[i]);
    Step(2);
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->updates, live[i] ? 2 : 0) << i;
}

TEST_F(Lifecycle, FrameOrderWithinOneFrame) {
    auto& o = Create("O");
    auto& r = Add(o, "r");
    r.recordFrames = true;
    // A frame of 0.02 s is worth exactly one fixed step, so the journal can be compared whole.
    Step(1, 0.02f);
    Journal expected = {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"};
    EXPECT_EQ(*journal, expected);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    auto& r = Add(Create("O"), "r");
    StepSeconds(1.0f);
    // Fifty steps for one second means 0.02 s of scaled time per step.
    EXPECT_EQ(r.fixedUpdates, 50);
    Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_EQ(r.fixedUpdates, 50);
    Time::SetTimeScale(0.5f);
    StepSeconds(1.0f);
    // Half speed adds 25 steps to the 50 already there. The margin of one allows for rounding in
    // the accumulated time.
    EXPECT_NEAR(r.fixedUpdates, 75, 1);
}

TEST_F(Lifecycle, DeltaTimeIsScaledAndCapped) {
    Step(1, 2.0f);
    // A 2 s frame is cut to a third of a second, while the unscaled time below still reports all
    // of it.
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    Time::SetTimeScale(0.5f);
    Step(1, 0.1f);
    // 0.1 s at half speed is 0.05 s, well under the cap, so scaling alone shows.
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6f);
    EXPECT_EQ(Time::frameCount(), 2);
}

}  // namespace

// A class joins only the per-frame lists of the hooks it overrides, read from its type.
class OnlyUpdate : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class LateBase : public Behaviour {
public:
    // An empty body still counts as an override: what matters is that the class declares the hook.
    void LateUpdate() override {}
};
class InheritsLate : public LateBase {};
class HiddenFixed : public Behaviour {
    void FixedUpdate() override {}
};

// Everything here is checked while compiling; a wrong hook mask stops the build rather than
// failing at run time.
TEST(HookLists, AClassIsListedForTheHooksItOverridesOnly) {
    using B = Behaviour;
    static_assert(B::HooksOf<B>() == 0);
    static_assert(B::HooksOf<OnlyUpdate>() == B::kHookUpdate);
    static_assert(B::HooksOf<InheritsLate>() == B::kHookLate);  // through a base class
    static_assert(B::HooksOf<HiddenFixed>() & B::kHookFixed);   // private: assumed overridden
    static_assert(!(B::HooksOf<HiddenFixed>() & B::kHookUpdate));
    SUCCEED();
}

TEST_F(Lifecycle, ABehaviourOverridingOnlyUpdateIsWalkedOnlyForUpdate) {
    // Counts taken beforehand, so behaviours that were listed earlier do not disturb the
    // comparison.
    const size_t fixed = engine().HookListed(Behaviour::kHookFixed);
    const size_t late = engine().HookListed(Behaviour::kHookLate);
    const size_t update = engine().HookListed(Behaviour::kHookUpdate);
    auto& u = Create("U").AddComponent<OnlyUpdate>();
    Step(3, 0.05f);  // fixed steps run too
    EXPECT_EQ(u.updates, 3);
    // Exactly one more entry under Update, and below none under the other two hooks, even though
    // those phases ran in every stepped frame.
    EXPECT_EQ(engine().HookListed(Behaviour::kHookUpdate), update + 1);
    EXPECT_EQ(engine().HookListed(Behaviour::kHookFixed), fixed);
    EXPECT_EQ(engine().HookListed(Behaviour::kHookLate), late);
}
