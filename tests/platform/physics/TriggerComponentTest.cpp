// Trigger enter and exit through the components, one table of small scenes. Each runs 60
// frames of one fixed step; `act` runs before frame k and may move, add, deactivate or
// destroy things. Events are logged by both objects as "k receiver enter|exit other".
#include <functional>

#include "ComponentFixture.h"

namespace physics_test {
namespace {

struct TriggerCase {
    const char* name;
    std::function<void(ComponentTest&)> build;
    std::function<void(ComponentTest&, int)> act;
    std::vector<std::string> expected;
};

// A kinematic ball of radius 0.5 that the test slides along x from -2.95 by 0.1 a frame.
void Slider(ComponentTest& t, const char* name = "Ball") {
    GameObject& o = t.Object(name, {-2.95f, 0, 0});
    t.Body(o, true);
    t.Ball(o, 0.5f);
}
void Slide(ComponentTest& t, int k, const char* name = "Ball") {
    t[name].transform().SetPosition({-2.95f + 0.1f * float(k), 0, 0});
}

const TriggerCase cases[] = {
    // Radius 0.5 through radius 1: touching while |x| < 1.5, from k = 15 to k = 45.
    {"sphere through a sphere trigger",
     [](ComponentTest& t) {
         t.Ball(t.Object("Zone", {0, 0, 0}), 1, true);
         Slider(t);
     },
     [](ComponentTest& t, int k) { Slide(t, k); },
     {"15 Zone enter Ball", "15 Ball enter Zone", "45 Zone exit Ball", "45 Ball exit Zone"}},
    // A trigger box with faces at |x| = 1.
    {"sphere through a box trigger",
     [](ComponentTest& t) {
         t.Add<BoxCollider>(t.Object("Zone", {0, 0, 0}), true).size = {2, 2, 2};
         Slider(t);
     },
     [](ComponentTest& t, int k) { Slide(t, k); },
     {"15 Zone enter Ball", "15 Ball enter Zone", "45 Zone exit Ball", "45 Ball exit Zone"}},
    // The trigger is a child of a kinematic carrier moved through a solid static box: the
    // carrier's object hears what its sensor hears.
    {"trigger on a kinematic body through a static box",
     [](ComponentTest& t) {
         t.Add<BoxCollider>(t.Object("Wall", {0, 0, 0})).size = {2, 2, 2};
         GameObject& carrier = t.Object("Carrier", {-2.95f, 0, 0});
         t.Body(carrier, true);
         t.Ball(t.Object("Sensor", {-2.95f, 0, 0}, &carrier.transform()), 0.5f, true);
     },
     [](ComponentTest& t, int k) { Slide(t, k, "Carrier"); },
     {"15 Sensor enter Wall", "15 Carrier enter Wall", "15 Wall enter Sensor", "45 Sensor exit Wall",
      "45 Carrier exit Wall", "45 Wall exit Sensor"}},
    // Two triggers make one pair: each side hears it once.
    {"trigger through a trigger",
     [](ComponentTest& t) {
         t.Ball(t.Object("Zone", {0, 0, 0}), 1, true);
         GameObject& probe = t.Object("Probe", {-2.95f, 0, 0});
         t.Body(probe, true);
         t.Ball(probe, 0.5f, true);
     },
     [](ComponentTest& t, int k) { Slide(t, k, "Probe"); },
     {"15 Zone enter Probe", "15 Probe enter Zone", "45 Zone exit Probe", "45 Probe exit Zone"}},
    // A dynamic ball dropped through a trigger box: it moves its own transform.
    {"dynamic ball falls through a trigger",
     [](ComponentTest& t) {
         t.Add<BoxCollider>(t.Object("Zone", {0, 0, 0}), true).size = {2, 2, 2};
         GameObject& ball = t.Object("Ball", {0, 1.6f, 0});
         t.Body(ball, false);
         t.Ball(ball, 0.5f);
     },
     {},
     {"6 Zone enter Ball", "6 Ball enter Zone", "39 Zone exit Ball", "39 Ball exit Zone"}},
    // The sphere a dying animal gets, added at run time next to the hunter: it joins at the
    // next fixed step.
    {"collider added at run time",
     [](ComponentTest& t) {
         t.Object("Animal", {0, 0, 0});
         GameObject& hunter = t.Object("Hunter", {1.5f, 0, 0});
         t.Body(hunter, true);
         t.Ball(hunter, 0.5f);
     },
     [](ComponentTest& t, int k) {
         if (k == 10) t.Ball(t["Animal"], 2, true);
     },
     {"10 Animal enter Hunter", "10 Hunter enter Animal"}},
    // Deactivated inside: no exit. Active again: a fresh enter.
    {"deactivated inside sends no exit",
     [](ComponentTest& t) {
         t.Ball(t.Object("Zone", {0, 0, 0}), 2, true);
         GameObject& ball = t.Object("Ball", {0.5f, 0, 0});
         t.Body(ball, true);
         t.Ball(ball, 0.5f);
     },
     [](ComponentTest& t, int k) {
         if (k == 10) t["Ball"].SetActive(false);
         if (k == 20) t["Ball"].SetActive(true);
     },
     {"0 Zone enter Ball", "0 Ball enter Zone", "20 Zone enter Ball", "20 Ball enter Zone"}},
    // Destroyed inside (at the end of frame 10): no exit ever.
    {"destroyed inside sends no exit",
     [](ComponentTest& t) {
         t.Ball(t.Object("Zone", {0, 0, 0}), 2, true);
         GameObject& ball = t.Object("Ball", {0.5f, 0, 0});
         t.Body(ball, true);
         t.Ball(ball, 0.5f);
     },
     [](ComponentTest& t, int k) {
         if (k == 10) Destroy(t["Ball"]);
     },
     {"0 Zone enter Ball", "0 Ball enter Zone"}},
    // The trigger's collider switched off: nothing leaves it either.
    {"disabled trigger sends no exit",
     [](ComponentTest& t) {
         t.Ball(t.Object("Zone", {0, 0, 0}), 2, true);
         GameObject& ball = t.Object("Ball", {0.5f, 0, 0});
         t.Body(ball, true);
         t.Ball(ball, 0.5f);
     },
     [](ComponentTest& t, int k) {
         if (k == 10) t["Zone"].GetComponent<SphereCollider>()->SetEnabled(false);
     },
     {"0 Zone enter Ball", "0 Ball enter Zone"}},
    // A static trigger lying on the static ground is never a pair.
    {"static trigger on static ground",
     [](ComponentTest& t) {
         t.Add<BoxCollider>(t.Object("Zone", {0, 0.5f, 0}), true);
         t.Add<BoxCollider>(t.Object("Ground", {0, -0.5f, 0})).size = {10, 1, 10};
     },
     {},
     {}},
};

class TriggerTable : public ComponentTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerTable, EnterAndExitReachBothObjects) {
    const TriggerCase& c = GetParam();
    c.build(*this);
    for (int k = 0; k < 60; ++k) {
        if (c.act) c.act(*this, k);
        Frames(1);
    }
    EXPECT_EQ(*journal, c.expected);
    EXPECT_TRUE(log().Lines().empty()) << log().Lines().front().text;
}

INSTANTIATE_TEST_SUITE_P(Components, TriggerTable, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The handler of the first event destroys the other object at once; the events still to
// come for it are dropped rather than handed a dead collider.
class Destroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        Engine::Current().DestroyImmediate(other.gameObject());
    }
    int enters = 0;
};

TEST_F(ComponentTest, AHandlerMayDestroyTheOtherObject) {
    GameObject& zone = Object("Zone", {0, 0, 0});
    Ball(zone, 2, true);
    auto& destroyer = zone.AddComponent<Destroyer>();
    for (float x : {0.3f, -0.3f}) {
        GameObject& ball = Object("Ball", {x, 0, 0});
        Body(ball, true);
        Ball(ball, 0.5f);
    }
    Frames(3);
    EXPECT_EQ(destroyer.enters, 2);
    // The zone's recorder heard both; the balls were gone before their turn.
    EXPECT_EQ(*journal, (std::vector<std::string>{"0 Zone enter Ball", "0 Zone enter Ball"}));
}

}  // namespace
}  // namespace physics_test
