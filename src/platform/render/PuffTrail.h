// Dust thrown up behind a moving car (or spray, or smoke): soft puffs left at the emit points
// while the object moves faster than `minSpeed`, each growing and fading over `life`. A small
// fixed pool of see-through spheres, reused oldest first.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

class MeshRenderer;

class PuffTrail : public Behaviour {
public:
    // Authored with the object.
    std::vector<Ref<Transform>> emitters;     // where puffs start (behind the rear wheels)
    Color color{0.72f, 0.62f, 0.47f, 0.22f};  // RGBA 0..1; alpha at birth, thin enough to see through
    float minSpeed = 3;                       // world units per second below which nothing rises
    float fullSpeed = 15;                     // world units per second at which it throws most
    float rate = 8;                           // puffs per second per emitter at full speed
    float life = 1.2f;                        // seconds a puff lasts
    float startSize = 0.4f, endSize = 2.2f;   // world units across at birth and at the end
    float rise = 0.6f;                        // world units per second a puff drifts up
    int poolSize = 40;
    // Where a puff from an emit point rises, or nothing (dust off dry ground only; spray on
    // the water's surface above a wheel in it); empty: at the emit point, everywhere.
    std::function<std::optional<Vector3>(const Vector3& at)> emitAt;

    void Start() override;
    void LateUpdate() override;

    int Alive() const;  // puffs showing now
    // `count` puffs at once in a small ring round `at` (a shot's splash), whatever the speed.
    void Burst(const Vector3& at, int count);

private:
    struct Puff {
        Ref<GameObject> object;
        MeshRenderer* renderer = nullptr;
        float age = 1e9f;
    };
    void Emit(const Vector3& at);

    // ---- run-time ----
    std::vector<Puff> pool;
    size_t next = 0;
    float owed = 0;  // puffs due but not yet emitted
    Vector3 last;
    bool placed = false;
};

}  // namespace engine
