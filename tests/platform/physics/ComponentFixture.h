// Scenes of colliders and Rigidbodies on a fresh engine, stepped one fixed step per frame,
// and a behaviour that writes the trigger events it hears into a shared journal.
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Writes "<step> <label> enter|exit <other object>".
class TriggerLog : public Behaviour {
public:
    std::shared_ptr<std::vector<std::string>> journal;
    std::string label;
    const int* step = nullptr;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, Collider& other) {
        journal->push_back(fmt::format("{} {} {} {}", *step, label, what, other.name()));
    }
};

class ComponentTest : public testing_support::EngineTest {
public:
    static constexpr float kStep = 0.02f;  // one fixed step a frame

    // An object at `at` carrying a recorder, woken like a scene object.
    GameObject& Object(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject& o = Create(name, parent);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<TriggerLog>();
        r.journal = journal;
        r.label = name;
        r.step = &step;
        named[name] = &o;
        return o;
    }
    template <class C>
    C& Add(GameObject& o, bool trigger = false) {
        C& c = o.AddComponent<C>();
        c.isTrigger = trigger;
        return c;
    }
    SphereCollider& Ball(GameObject& o, float radius, bool trigger = false) {
        auto& s = Add<SphereCollider>(o, trigger);
        s.radius = radius;
        return s;
    }
    Rigidbody& Body(GameObject& o, bool kinematic) {
        auto& rb = o.AddComponent<Rigidbody>();
        rb.isKinematic = kinematic;
        return rb;
    }
    // A 200 x 200 floor whose top is y = 0.
    GameObject& Floor() {
        GameObject& f = Create("Floor");
        f.transform().SetPosition({0, -1, 0});
        Add<BoxCollider>(f).size = {200, 2, 200};
        return f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Step(1, kStep);
            ++step;
        }
    }
    Physics& physics() { return *Physics::Current(); }
    GameObject& operator[](const std::string& name) { return *named.at(name); }

    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    int step = 0;  // frames run so far
    std::map<std::string, Ref<GameObject>> named;
};

}  // namespace physics_test
