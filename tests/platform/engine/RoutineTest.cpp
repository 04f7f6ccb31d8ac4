/*
 * Checks when coroutines resume, and what stops them, by running small routines on a behaviour and
 * stepping frames. Each routine suspends on a wait such as seconds, the next frame, the end of the
 * frame or a condition, and leaves a counter, a flag or a line behind when it goes on. Routines
 * belong to the object they were started on: deactivating or destroying it ends them for good, and
 * the engine's routine count must then fall to zero.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::Journal;

namespace {

class Timed : public Behaviour {
public:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    bool finished = false;
    int resumed = 0;
    std::shared_ptr<int> guard;  // a local of the routine's frame: freed when the frame dies

    Routine WaitThenFinish(float seconds) {
        auto local = std::make_shared<int>(1);
        // The member and the local share one int. Once the test drops the member's share, the int
        // lives exactly as long as the routine's frame.
        guard = local;
        co_await WaitForSeconds(seconds);
        ++resumed;
        finished = true;
    }
    Routine Loop() {
        // Does not end by itself, so it has to be stopped from outside or go with its object.
        for (;;) {
            co_await NextFrame();
            ++resumed;
        }
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        journal->push_back("end-of-frame");
    }
    void LateUpdate() override { journal->push_back("late"); }
    Routine Named(float seconds) {
        co_await WaitForSeconds(seconds);
        finished = true;
    }
    void Ping() { journal->push_back("ping"); }

    const NameTable* Names() const override {
        static const auto table = NameTable::Of<Timed>([](auto& t) {
            // Entered as a routine rather than a message, so it can be started and stopped by its
            // name and be given its float argument.
            t.Routine("Named", &Timed::Named);
            t.Message("Ping", &Timed::Ping);
        });
        return &table;
    }
};

class Routines : public testing_support::EngineTest {
protected:
    Timed& Make() { return Create("Timed").AddComponent<Timed>(); }
};

TEST_F(Routines, WaitForSecondsFollowsTheTimeScale) {
    struct Case {
        float scale;
        float wallSeconds;
        bool finished;
    };
    // The routine waits 2.1 s of scaled time. At half speed 4.15 s is worth 2.075 s, still short,
    // and 4.2 s is worth exactly 2.1 s.
    const Case cases[] = {
        {1.0f, 2.05f, false}, {1.0f, 2.1f, true},  // 2.1 s at normal speed
        {0.5f, 4.15f, false}, {0.5f, 4.2f, true},  // twice as long at half speed
        {0.0f, 60.0f, false},                      // never while time stands still
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " after " << c.wallSeconds);
        Time::SetTimeScale(c.scale);
        auto& t = Make();
        t.StartCoroutine(t.WaitThenFinish(2.1f));
        StepSeconds(c.wallSeconds);
        EXPECT_EQ(t.finished, c.finished);
        // Clears away a routine that may still be waiting, so it does not run on into the next
        // case under another time scale.
        Engine::Current().DestroyImmediate(t.gameObject());
    }
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto& t = Make();
    Step(1);
    // The step above has already written "late"; without clearing, the comparison would see two of
    // them.
    t.journal->clear();
    t.StartCoroutine(t.EndOfFrame());  // started outside the frame: waits for this next one
    Step(1);
    EXPECT_EQ(*t.journal, (Journal{"late", "end-of-frame"}));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    auto& t = Make();
    t.StartCoroutine(t.Loop());
    Step(5);
    EXPECT_EQ(t.resumed, 5);
}

TEST_F(Routines, DeactivationStopsRoutinesAndReactivationDoesNotResumeThem) {
    auto& t = Make();
    t.StartCoroutine(t.WaitThenFinish(1.0f));
    std::weak_ptr<int> frameLocal = t.guard;
    // Leaves the routine's frame as sole owner, so the weak pointer now tells whether that frame
    // is still alive.
    t.guard.reset();
    ASSERT_FALSE(frameLocal.expired());
    Step(10);
    t.gameObject().SetActive(false);
    EXPECT_TRUE(frameLocal.expired());  // the frame and its locals are gone at once
    t.gameObject().SetActive(true);
    // Longer than the whole 1 s wait, so a routine that had merely been paused would finish here.
    StepSeconds(2);
    EXPECT_FALSE(t.finished);
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(Routines, DestroyingTheObjectStopsItsRoutines) {
    auto& t = Make();
    t.StartCoroutine(t.Loop());
    Step(2);
    engine().Destroy(t.gameObject());
    Step(3);
    EXPECT_EQ(engine().routines().Count(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectWarnsAndRunsNothing) {
    auto& t = Make();
    t.gameObject().SetActive(false);
    auto c = t.StartCoroutine(t.WaitThenFinish(0.1f));
    // The caller still gets a handle back, but one that reports nothing running.
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(log().Contains("Coroutine couldn't be started because the game object 'Timed' is inactive!"));
}

TEST_F(Routines, ByNameStopByNameAndStopAll) {
    auto& t = Make();
    t.StartCoroutine("Named", 1.0f);
    StepSeconds(0.5f);
    t.StopCoroutine("Named");
    // 1.5 s in all, past the 1 s wait, so a routine that was still alive would have finished.
    StepSeconds(1.0f);
    EXPECT_FALSE(t.finished);
    t.StartCoroutine("Named", 0.5f);
    t.StartCoroutine(t.Loop());
    t.StopAllCoroutines();
    StepSeconds(1.0f);
    EXPECT_FALSE(t.finished);
    // Loop was stopped before a frame was stepped, so it was not resumed even once.
    EXPECT_EQ(t.resumed, 0);
    // Stopping a name does not block it: a fresh start runs to its end.
    t.StartCoroutine("Named", 0.5f);
    StepSeconds(0.6f);
    EXPECT_TRUE(t.finished);
}

class Chain : public Behaviour {
public:
    std::vector<std::string> steps;
    Routine Inner() {
        steps.push_back("inner start");
        co_await WaitForSeconds(0.5f);
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        // Outer stays suspended until Inner has run through, its half second included, so "outer
        // end" comes last.
        co_await Inner();
        steps.push_back("outer end");
    }
    Routine Until(bool* flag) {
        // The lambda copies the pointer, not the value, so it sees later changes; the flag must
        // live as long as the routine waits.
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("until");
    }
};

TEST_F(Routines, AwaitingAChildRoutineAndWaitUntil) {
    auto& c = Create("C").AddComponent<Chain>();
    c.StartCoroutine(c.Outer());
    StepSeconds(1);
    EXPECT_EQ(c.steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    bool flag = false;
    c.StartCoroutine(c.Until(&flag));
    Step(3);
    // Three frames with the flag still false add no step to the four from before.
    EXPECT_EQ(c.steps.size(), 4u);
    flag = true;
    Step(1);
    EXPECT_EQ(c.steps.back(), "until");
}

class Stopper : public Behaviour {
public:
    int after = 0;
    Routine SelfStop() {
        co_await NextFrame();
        // The routine is on the stack at this moment, so its frame cannot simply vanish: the body
        // runs on to the next wait and is not resumed from there, which keeps after at 0.
        gameObject().SetActive(false);  // stops this very routine while it runs
        co_await NextFrame();
        ++after;
    }
};

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    auto& s = Create("S").AddComponent<Stopper>();
    s.StartCoroutine(s.SelfStop());
    Step(5);
    EXPECT_EQ(s.after, 0);
    // The stopped routine must also leave the engine's list, not just stay silent.
    EXPECT_EQ(engine().routines().Count(), 0u);
}

}  // namespace
