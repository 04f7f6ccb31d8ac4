/*
 * Runs the fixed physics step and answers ray and sphere queries, translating between the world's
 * user ids and the scene's colliders. The registry feeds scene changes into the world, the world
 * steps, and its overlaps pass through the ledger, which turns them into enter and exit changes
 * for the behaviours. Queries take the same route back: a raw hit is resolved through the registry
 * to a collider.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/BodyRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// The collider's object, then its Rigidbody's object if that is another one.
void Tell(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    GameObject* targets[2] = {&self->gameObject(), nullptr};
    // A collider on the Rigidbody's own object leaves the second target null, so that object is
    // told once, not twice.
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets[1] = &rb->gameObject();
    // Gathered before any handler runs, since a handler that adds or removes components would
    // disturb the walk over them.
    std::vector<Ref<Behaviour>> receivers;
    for (GameObject* o : targets) {
        if (!o) continue;
        for (const auto& c : o->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled())
                receivers.emplace_back(b);
    }
    // Handlers may destroy or deactivate anything, the other collider included.
    for (auto& ref : receivers) {
        Behaviour* b = ref.get();
        // Checked again for each receiver: `other` refers to the caller's Ref, so a collider
        // destroyed by one handler stops the calls to the rest.
        if (!b || !b->isActiveAndEnabled() || !other) continue;
        if (enter)
            b->OnTriggerEnter(*other);
        else
            b->OnTriggerExit(*other);
    }
}

}  // namespace

// The registry reports ids to forget through this callback, and the ledger drops their pairs. The
// ledger is declared before the registry, so it exists whenever the callback can run.
Physics::Physics()
    : bodies(std::make_unique<BodyRegistry>(physicsWorld, [this](uint64_t id) { ledger.Forget(id); })) {}

Physics::~Physics() {
    bodies.reset();  // before the world it points into
}

Physics* Physics::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<Physics>() : nullptr;
}

Physics& Physics::Require() {
    Engine& e = Engine::Current();
    if (Physics* p = e.GetService<Physics>()) return *p;
    return e.AddService(std::make_unique<Physics>());
}

// Poses are written back before the events go out, so handlers read transforms as this step left
// them.
void Physics::Run(float dt) {
    bodies->Flush();
    bodies->SyncPoses();
    bodies->Flush();  // what the sync found changed
    physicsWorld.Step(dt);
    bodies->WriteBack();
    Dispatch(ledger.Update(physicsWorld.Overlaps()));
}

void Physics::Dispatch(const std::vector<TriggerLedger::Change>& changes) {
    for (const TriggerLedger::Change& change : changes) {
        // Looked up afresh each time: an earlier handler may have removed either.
        Ref<Collider> trigger(bodies->Reported(change.trigger));
        Ref<Collider> other(bodies->Reported(change.other));
        if (!trigger || !other) continue;
        Tell(trigger, other, change.enter);
        // The first Tell may have destroyed either collider, hence the second check.
        if (trigger && other) Tell(other, trigger, change.enter);
    }
}

// ---------------------------------------------------------------- queries

RaycastHit Physics::ToHit(const RayHit& hit) const {
    RaycastHit out;
    // May be null; the hit then still carries point, normal, distance and body, but no rigidbody
    // or transform.
    Collider* c = bodies->ColliderAt(hit.userId, hit.shapeIndex);
    out.collider = c;
    out.point = Vector3(hit.point);
    out.normal = Vector3(hit.normal);
    out.distance = hit.distance;
    out.body = hit.body;
    if (c) {
        Rigidbody* rb = c->attachedRigidbody();
        out.rigidbody = rb;
        // A collider on a child object reports its Rigidbody's transform, not its own.
        out.transform = rb ? &rb->transform() : &c->transform();
    }
    return out;
}

std::optional<RaycastHit> Physics::Cast(const Vector3& origin, const Vector3& direction, const Query& q) {
    // Lets the ray meet colliders added or changed since the last step. SyncPoses is not called
    // here, only in Run.
    bodies->Flush();
    // The signed mask keeps its bits: the default ~(1 << 2) becomes 0xFFFFFFFB, every layer but 2.
    auto hit = physicsWorld.Raycast(origin.glm(), direction.glm(), q.maxDistance, uint32_t(q.layerMask),
                                    q.hitTriggers, q.ignore);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::optional<RaycastHit> Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                              const Query& q) {
    bodies->Flush();
    auto hit = physicsWorld.SphereCast(origin.glm(), radius, direction.glm(), q.maxDistance,
                                       uint32_t(q.layerMask), q.hitTriggers, q.ignore);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    Physics* p = Current();
    if (!p) return false;
    // The empty handle means no body is ignored. On a miss `hit` keeps what the caller had in it.
    auto found = p->Cast(origin, direction, {maxDistance, layerMask, p->queriesHitTriggers, {}});
    if (!found) return false;
    hit = *found;
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

// ---------------------------------------------------------------- owned bodies

uint64_t Physics::NewUserId() {
    return bodies->NewUserId();
}

void Physics::UseExternalBody(Rigidbody& rb, BodyHandle body, uint64_t userId,
                              std::function<void(const BodyPose&)> teleport) {
    // The registry receives the callback itself, so whatever it captures must outlive this call.
    bodies->UseExternal(rb, body, userId, std::move(teleport));
}

void Physics::ReleaseExternalBody(BodyHandle body) {
    bodies->ReleaseExternal(body);
}

std::vector<ShapeDesc> Physics::ShapesOf(const Rigidbody& rb, std::vector<Collider*>* members) {
    return bodies->ShapesOf(rb, members);
}

}  // namespace engine
