// A fresh engine with scripted input and a 2 km floor whose top is y = 0, stepped one
// fixed step per frame.
#pragma once

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace package_test {

using namespace engine;

class PackageTest : public testing_support::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    PackageTest() {
        auto& in = engine().AddService(std::make_unique<Input>());
        input = static_cast<ScriptedInputSource*>(&in.AddSource(std::make_unique<ScriptedInputSource>()));
        Box("Floor", {0, -1, 0}, {2000, 2, 2000});
    }

    GameObject& Box(const std::string& name, Vector3 at, Vector3 size, Transform* parent = nullptr) {
        GameObject& o = Create(name, parent);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }
    void Seconds(float s) { Step(int(std::lround(s / kStep)), kStep); }
    // Steps until `done` or the time runs out; returns the seconds taken.
    template <class Done>
    float Until(float limit, Done done) {
        float t = 0;
        while (t < limit - 1e-4f && !done()) {
            Step(1, kStep);
            t += kStep;
        }
        return t;
    }
    static float Heading(const Transform& t) {  // degrees clockwise from +Z, seen from above
        Vector3 f = t.forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }

    ScriptedInputSource* input = nullptr;
};

}  // namespace package_test
