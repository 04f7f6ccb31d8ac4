/*
 * Checks how behaviours are reached by name, how scenes and templates are built and replaced, and
 * how several engines live side by side. Behaviours publish their methods in a name table;
 * messages and delayed invokes look names up there and convert the argument to what the method
 * takes. Scene builders are registered under a name and run when that scene is loaded. The last
 * tests make engines of their own, without the fixture, to control the order in which they end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace engine;

int OtherFilesLocal(engine::Engine& e);  // in LocalStateOtherFile.cpp

namespace {

struct Hit {
    float damage = 50;
    Hit() = default;
    // The way from a bare number to a Hit, which the test sending 100.0f depends on.
    explicit Hit(float d) : damage(d) {}
};

class Target : public Behaviour {
public:
    float damageTaken = 0;
    int resurrections = 0;
    int calls = 0;
    void OnHit(Hit h) { damageTaken += h.damage; }
    void Resurrection() { ++resurrections; }
    void Tick() { ++calls; }
    const NameTable* Names() const override {
        // Built on the first call and shared by all Targets, so the returned pointer stays valid.
        // A method left out of the table cannot be reached by its name.
        static const auto table = NameTable::Of<Target>([](auto& t) {
            t.Message("OnHit", &Target::OnHit);
            t.Message("Resurrection", &Target::Resurrection);
            t.Message("Tick", &Target::Tick);
        });
        return &table;
    }
};

// Publishes no names of its own, so a message passes it by without an error.
class Deaf : public Behaviour {};

class Purse : public Behaviour {
public:
    // Keeps each argument as it arrived, in order, so a refused number shows up as a 0 in its
    // place.
    std::vector<int> rewards;
    void Reward(int money) { rewards.push_back(money); }
    const NameTable* Names() const override {
        static const auto table = NameTable::Of<Purse>([](auto& t) { t.Message("Reward", &Purse::Reward); });
        return &table;
    }
};

using Messages = testing_support::EngineTest;

TEST_F(Messages, SendMessageReachesEveryAnsweringComponentAndSkipsTheRest) {
    auto& o = Create("Animal");
    auto& a = o.AddComponent<Target>();
    o.AddComponent<Deaf>();
    auto& b = o.AddComponent<Target>();
    b.SetEnabled(false);  // a disabled component still hears messages
    // The result counts the components that answered: two Targets out of three components.
    EXPECT_EQ(o.SendMessage("OnHit", Hit(30)), 2);
    EXPECT_FLOAT_EQ(a.damageTaken, 30);
    EXPECT_FLOAT_EQ(b.damageTaken, 30);
    EXPECT_EQ(o.SendMessage("Unknown"), 0);
    // A number stands in for a hit record (a script's "send ... OnHit 100").
    o.SendMessage("OnHit", 100.0f);
    // 30 from the first hit and 100 from the number.
    EXPECT_FLOAT_EQ(a.damageTaken, 130);
    o.SetActive(false);
    EXPECT_EQ(o.SendMessage("Resurrection"), 0);  // nothing reaches an inactive object
}

// A number an int cannot hold is refused, not wrapped: 3e9 once arrived as -2147483648.
TEST_F(Messages, ANumberOutsideTheReceiversRangeArrivesAsItsDefaultWithAWarning) {
    auto& purse = Create("Controller").AddComponent<Purse>();
    // 2147483648 is one more than the largest int, and NaN fails every range comparison, so a
    // check written as "too small or too big" would let it through. The values are doubles, which
    // hold these whole numbers exactly.
    for (double number : {3e9, -3e9, 2147483648.0, static_cast<double>(NAN)})
        purse.gameObject().SendMessage("Reward", number);
    // The largest int itself must still pass, so the limit is inclusive.
    purse.gameObject().SendMessage("Reward", 2147483647.0);
    purse.gameObject().SendMessage("Reward", 150.0f);
    EXPECT_EQ(purse.rewards, (std::vector<int>{0, 0, 0, 0, 2147483647, 150}));
    int warnings = 0;
    for (const auto& line : log().Lines())
        warnings +=
            line.level == LogLevel::Warning && line.text.find("message argument") != std::string::npos;
    EXPECT_EQ(warnings, 4);
}

TEST_F(Messages, InvokeCancelInvokeAndIsInvoking) {
    auto& t = Create("T").AddComponent<Target>();
    t.Invoke("Tick", 1.0f);
    EXPECT_TRUE(t.IsInvoking("Tick"));
    // Just short of the 1 s delay; the next 0.1 s makes 1.05 s and the call comes due.
    StepSeconds(0.95f);
    EXPECT_EQ(t.calls, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(t.calls, 1);
    // A one-shot invoke leaves the list once it has been called.
    EXPECT_FALSE(t.IsInvoking());
    t.Invoke("Tick", 1.0f);
    t.Invoke("Resurrection", 1.0f);
    t.CancelInvoke("Tick");
    // Cancelling by name took Tick alone; Resurrection is still waiting.
    EXPECT_TRUE(t.IsInvoking());
    StepSeconds(1.1f);
    EXPECT_EQ(t.calls, 1);
    EXPECT_EQ(t.resurrections, 1);
    t.InvokeRepeating("Tick", 0.5f, 0.5f);
    StepSeconds(2.05f);
    // Calls fall due at 0.5, 1.0, 1.5 and 2.0 s, four within 2.05 s, on top of the one counted
    // before.
    EXPECT_EQ(t.calls, 5);
    t.CancelInvoke();
    StepSeconds(2);
    EXPECT_EQ(t.calls, 5);
}

TEST_F(Messages, InvokeOfAnUnknownNameWarns) {
    auto& t = Create("T").AddComponent<Target>();
    // With no delay, a single frame is enough for the call to come due.
    t.Invoke("Nope", 0);
    Step(1);
    EXPECT_TRUE(log().Contains("Trying to Invoke method: Target.Nope couldn't be called."));
}

TEST_F(Messages, EventListRunsInOrder) {
    EventList<> clicks;
    std::vector<int> order;
    clicks.AddListener([&] { order.push_back(1); });
    clicks.AddListener([&] { order.push_back(2); });
    clicks.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

using Scenes = testing_support::EngineTest;

TEST_F(Scenes, LoadSceneReplacesTheSceneAtTheNextFrameAndKeepsSurvivors) {
    engine().RegisterScene("one", [](Scene& s) {
        s.CreateObject("Level1");
        auto& keep = s.CreateObject("Manager");
        keep.AddComponent<Target>();
        // Detaches Manager from the fate of scene "one", so it is still found after "two" has
        // replaced it.
        Engine::Current().DontDestroyOnLoad(keep);
    });
    engine().RegisterScene("two", [](Scene& s) { s.CreateObject("Level2"); });
    // Takes effect without a frame, so Level1 can be looked up on the next line; LoadScene below
    // waits for one.
    engine().LoadSceneNow("one");
    Ref<GameObject> old(engine().Find("Level1"));
    ASSERT_TRUE(old);
    ASSERT_TRUE(engine().LoadScene("two"));
    EXPECT_TRUE(old);  // not before the next frame
    Step(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(engine().activeScene().name(), "two");
    EXPECT_NE(engine().Find("Level2"), nullptr);
    EXPECT_NE(engine().Find("Manager"), nullptr);
    // An unregistered name is refused at the call with false and a log line.
    EXPECT_FALSE(engine().LoadScene("missing"));
    EXPECT_TRUE(log().Contains("Scene 'missing' couldn't be loaded because it has not been registered"));
}

TEST_F(Scenes, AsyncLoadProgressIsMonotonicAndEndsAtOne) {
    engine().RegisterScene("menu", [](Scene& s) { s.CreateObject("Menu"); });
    auto op = engine().LoadSceneAsync("menu");
    float last = op->progress;
    int frames = 0;
    // The limit keeps a load that does not finish from hanging the test; isDone then fails below.
    while (!op->isDone && frames < 100) {
        Step(1);
        // Progress may stand still between frames but must not fall.
        EXPECT_GE(op->progress, last);
        last = op->progress;
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_GT(frames, 2);  // several frames, not one
    EXPECT_NE(engine().Find("Menu"), nullptr);
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithEachScene) {
    engine().RegisterScene("a", [](Scene&) {});
    // Puts two seconds on the clock first, so the small value below can come only from a restart.
    StepSeconds(2);
    engine().LoadScene("a");
    Step(1);
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.001f);
    StepSeconds(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1, 0.02f);
}

TEST_F(Scenes, FindByNamePathTagAndType) {
    auto& animals = Create("Animals");
    auto& stag = Create("stag 2", &animals.transform());
    stag.tag = "Enemy";
    stag.AddComponent<Target>();
    auto& hidden = Create("stag 3", &animals.transform());
    hidden.SetActive(false);
    EXPECT_EQ(engine().Find("Animals/stag 2"), &stag);
    EXPECT_EQ(engine().Find("/Animals/stag 2"), &stag);
    // A bare name finds an object at any depth, while a path names its parents, with or without
    // the leading slash.
    EXPECT_EQ(engine().Find("stag 2"), &stag);
    EXPECT_EQ(engine().Find("stag 3"), nullptr);  // inactive objects are not found
    EXPECT_EQ(engine().FindWithTag("Enemy"), &stag);
    EXPECT_EQ(engine().FindObjectOfType<Target>(), stag.GetComponent<Target>());
    // Looking through a parent's transform does find the inactive child that the engine-wide Find
    // passes over.
    EXPECT_EQ(animals.transform().Find("stag 3"), &hidden.transform());
}

// A tag is its text, however it was made: one built at run time finds the same objects as a
// literal, and shows as text.
TEST_F(Scenes, TagsAreTheirTextHoweverTheyWereMade) {
    auto& a = Create("A");
    auto& b = Create("B");
    // Joined at run time, so its characters lie elsewhere than the literal's; comparing addresses
    // instead of text would tell the two tags apart.
    const std::string made = std::string("En") + "emy";
    a.tag = made;
    b.tag = "Enemy";
    EXPECT_EQ(a.tag, b.tag);
    EXPECT_TRUE(a.CompareTag("Enemy") && b.CompareTag(made));
    EXPECT_EQ(engine().FindGameObjectsWithTag(made).size(), 2u);
    EXPECT_EQ(Create("C").tag, "Untagged");
    EXPECT_EQ(fmt::format("[{}]", a.tag), "[Enemy]");
}

TEST_F(Scenes, TemplatesBuildFirstThenWake) {
    Template animal{"rabbit", [](GameObject& root) {
                        // The callback receives the root already made and adds the children
                        // itself, through whichever engine is current.
                        auto& body = Engine::Current().CreateObject("Body", &root.transform());
                        body.transform().SetLocalPosition({0, 1, 0});
                        root.AddComponent<Target>();
                    }};
    auto& a = Instantiate(animal, {5, 0, 5}, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(a.name, "rabbit");
    Transform* body = a.transform().Find("Body");
    ASSERT_NE(body, nullptr);
    // Body sits at (0, 1, 0) under a root at (5, 0, 5). The root's turn about Y leaves that offset
    // alone, so Body ends at (5, 1, 5).
    EXPECT_NEAR(body->position().x, 5, 1e-4f);
    EXPECT_NEAR(body->position().y, 1, 1e-4f);
    EXPECT_NE(a.GetComponent<Target>(), nullptr);
}

TEST_F(Scenes, SetParentKeepsWorldPoseOrLocalPose) {
    auto& p = Create("P");
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto& c = Create("C");
    c.transform().SetPosition({10, 0, 5});
    // Keeping the world pose means the local one is worked out anew: the offset (0, 0, 5) from the
    // parent becomes x = -5 in its turned frame.
    c.transform().SetParent(&p.transform(), true);
    EXPECT_NEAR(c.transform().position().z, 5, 1e-4f);
    EXPECT_NEAR(c.transform().localPosition().x, -5, 1e-4f);  // parent faces +X, child is on its left
    auto& d = Create("D");
    d.transform().SetPosition({0, 0, 1});
    // Keeping the local pose moves the object instead: (0, 0, 1) now means one step along the
    // parent's forward, +X, which gives x = 10 + 1.
    d.transform().SetParent(&p.transform(), false);
    EXPECT_NEAR(d.transform().position().x, 11, 1e-4f);
    EXPECT_EQ(&d.transform().root(), &p.transform());
}

}  // namespace

// Engines that end out of the order they began leave a live one current, and what an ending
// engine's objects do as they go reaches that engine.
class SeesItsEngine : public Behaviour {
public:
    // Points at a variable of the test, which has to outlive the engine because it is written
    // while that engine ends.
    Engine** seen = nullptr;
    void OnDestroy() override { *seen = &Engine::Current(); }
};

TEST(NestedEngines, EndingOutOfOrderNeverLeavesADanglingCurrentEngine) {
    Engine* const before = Engine::CurrentOrNull();
    Engine* seenByA = nullptr;
    auto a = std::make_unique<Engine>();
    // Kept apart because the pointer is empty after the reset; it is only compared, not followed.
    Engine* aAddress = a.get();
    a->RegisterScene("s",
                     [&](Scene& s) { s.CreateObject("O").AddComponent<SeesItsEngine>().seen = &seenByA; });
    a->LoadSceneNow("s");
    auto b = std::make_unique<Engine>();
    EXPECT_EQ(&Engine::Current(), b.get());
    // While a's objects go, a has to be the current engine, and afterwards b again, although b was
    // current when the reset began.
    a.reset();  // the older one first
    EXPECT_EQ(seenByA, aAddress);
    EXPECT_EQ(&Engine::Current(), b.get());
    b.reset();
    EXPECT_EQ(Engine::CurrentOrNull(), before);
}

namespace {
// Unnamed namespaces make these two distinct types with the same spelling. State looked up by the
// spelled name alone would hand one file the other's object.
struct SameName {  // LocalStateOtherFile.cpp has a local type of this name too
    std::vector<int> values;
};
}  // namespace

TEST(NestedEngines, LocalTypesOfOneNameInTwoFilesKeepStatesOfTheirOwn) {
    Engine e;
    e.Local<SameName>().values.assign(3, 1);
    // 7 is the other type's initial value, so that file received a state of its own rather than
    // this vector's.
    EXPECT_EQ(OtherFilesLocal(e), 7);
    EXPECT_EQ(e.Local<SameName>().values.size(), 3u);
}

TEST(NestedEngines, LocalStateIsEachEnginesOwn) {
    struct Counter {
        int n = 0;
    };
    Engine a;
    ++a.Local<Counter>().n;
    {
        Engine b;
        EXPECT_EQ(b.Local<Counter>().n, 0);
    }
    // The count survives both the making and the ending of the inner engine.
    EXPECT_EQ(a.Local<Counter>().n, 1);
}
