/*
 * Turns the object's speed between late updates into a debt of puffs, paid out at the emitters
 * from a ring of objects made once in Start. LateUpdate emits first, then ages, lifts, grows and
 * fades the live puffs. Burst draws on the same ring, so a large one cuts trail puffs short.
 */
#include "platform/render/PuffTrail.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

void PuffTrail::Start() {
    // The puffs live at the scene's top level, so they stay where they were thrown.
    for (int i = 0; i < poolSize; ++i) {
        GameObject& o = Engine::Current().CreateObject(gameObject().name + " Puff");
        auto& r = o.AddComponent<MeshRenderer>();
        r.primitive = PrimitiveType::Sphere;
        r.castShadows = false;
        r.material().color = color;
        o.SetActive(false);
        pool.push_back({&o, &r});
    }
    last = transform().position();
    placed = true;
}

int PuffTrail::Alive() const {
    return static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [](const Puff& p) { return p.age < 1e8f; }));
}

void PuffTrail::Emit(const Vector3& at) {
    if (pool.empty()) return;
    Puff& p = pool[next];
    next = (next + 1) % pool.size();
    GameObject* o = p.object.get();
    if (!o) return;
    p.age = 0;
    o->transform().SetPosition(at);
    o->transform().SetLocalScale(Vector3::one() * startSize);
    o->SetActive(true);
}

void PuffTrail::Burst(const Vector3& at, int count) {
    for (int i = 0; i < count; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(count, 1));
        // The first puff sits at the centre, the rest on the circle: with a count of 4, at 90, 180
        // and 270 degrees.
        float r = i == 0 ? 0 : startSize;
        Emit(at + Vector3{r * std::cos(a), 0, r * std::sin(a)});
    }
}

void PuffTrail::LateUpdate() {
    float dt = Time::deltaTime();
    // Returning before `last` moves leaves the distance for the next step, and keeps the division
    // below from meeting zero.
    if (dt <= 0) return;
    Vector3 at = transform().position();
    float speed = placed ? (at - last).magnitude() / dt : 0;
    last = at;
    if (speed > minSpeed && speed < 200) {  // a teleport is not a drive
        // With the defaults, speed 9 gives (9 - 3) / 12 = 0.5, so 4 puffs a second per emitter;
        // the 0.1 floor keeps a slow trail from vanishing.
        float share = std::clamp((speed - minSpeed) / std::max(fullSpeed - minSpeed, 0.01f), 0.1f, 1.0f);
        // The fraction below 1 carries over to later frames, so short frames still add up to whole
        // puffs.
        owed += rate * share * dt;
        while (owed >= 1) {
            owed -= 1;
            for (const Ref<Transform>& e : emitters)
                if (const Transform* t = e.get()) {
                    std::optional<Vector3> at = emitAt ? emitAt(t->position()) : t->position();
                    if (at) Emit(*at);
                }
        }
    }
    // Puffs emitted above pass through here in the same frame, which replaces the faded alpha left
    // by their previous use.
    for (Puff& p : pool) {
        if (p.age > 1e8f) continue;
        GameObject* o = p.object.get();
        if (!o) continue;
        p.age += dt;
        float t = p.age / life;
        if (t >= 1) {
            p.age = 1e9f;
            o->SetActive(false);
            continue;
        }
        Transform& tr = o->transform();
        tr.SetPosition(tr.position() + Vector3{0, rise * dt, 0});
        float s = startSize + (endSize - startSize) * std::sqrt(t);
        tr.SetLocalScale({s, s * 0.7f, s});
        Color c = color;
        c.a = color.a * (1 - t) * (1 - t);
        p.renderer->material().color = c;
    }
}

}  // namespace engine
