// PhysicsWorld: bodies carried by their owner rather than solved, and who comes near them.
#include <btBulletDynamicsCommon.h>

#include "platform/engine/StdCompat.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldState.h"

namespace engine {

void PhysicsWorld::SetCarried(BodyHandle body, bool carried) {
    BodySlot* s = state->Find(body, "SetCarried");
    if (!s) return;
    if (!carried || s->kind == BodyKind::Kinematic || s->heightField) {
        SetKind(body, carried ? BodyKind::Kinematic : BodyKind::Dynamic);
        if (carried) SetResting(body, true);
        return;
    }
    // Straight into the grid as a resting body, never into the library's world on the way.
    const bool joined = state->Joined(*s);
    state->Extract(*s);
    s->kind = BodyKind::Kinematic;
    state->ApplyKind(*s);
    s->resting = true;
    s->body->forceActivationState(ISLAND_SLEEPING);
    if (joined) state->Insert(*s);
}

// Asleep, a kinematic body leaves the library's world for the grid of resting bodies: the
// step neither boxes nor saves it, and placing it is a store. It joins the world again for
// any step in which a dynamic body may reach it (see AdmitNearResting).
void PhysicsWorld::SetResting(BodyHandle body, bool resting) {
    BodySlot* s = state->Find(body, "SetResting");
    if (!s || s->kind != BodyKind::Kinematic || s->resting == resting) return;
    s->resting = resting;
    s->body->forceActivationState(resting ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    if (!state->Joined(*s)) return;
    if (resting)
        state->Rest(*s);
    else
        state->Unrest(*s);
}

void PhysicsWorld::PrefetchSlot(BodyHandle body) const {
    // Only addresses: nothing is read, so the walk never waits here.
    if (body.index >= state->slots.size()) return;
    const BodySlot* s = state->slots.data() + body.index;
    engine::Prefetch(s);
    engine::Prefetch(reinterpret_cast<const char*>(s) + 64);
    engine::Prefetch(reinterpret_cast<const char*>(s) + 128);
    state->grid.Prefetch(body.index);
}

void PhysicsWorld::Prefetch(BodyHandle body) const {
    if (body.index >= state->slots.size()) return;
    const BodySlot& s = state->slots[body.index];
    // A body waiting in the grid is placed in its slot alone: its own lines stay unread.
    if (!s.live || !s.body.existing() || state->OnlyInGrid(body.index)) return;
    // Its pose, the pose the step starts from and its flags: what placing it writes and reads.
    const char* b = reinterpret_cast<const char*>(s.body.existing());
    for (int line = 0; line < 4; ++line)
        engine::Prefetch(b + 64 * line);
}

std::vector<std::pair<BodyHandle, BodyHandle>> PhysicsWorld::NearDynamics() const {
    std::vector<std::pair<BodyHandle, BodyHandle>> near;
    btOverlappingPairCache* cache = state->broadphase->getOverlappingPairCache();
    const int count = cache->getNumOverlappingPairs();
    if (count == 0) return near;
    const btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < count; ++i) {
        const BodySlot* a =
            state->SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
        const BodySlot* b =
            state->SlotOf(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
        if (!a || !b || a->trigger || b->trigger) continue;
        if (a->kind != BodyKind::Static && b->kind == BodyKind::Dynamic)
            near.emplace_back(state->HandleOf(*a), state->HandleOf(*b));
        if (b->kind != BodyKind::Static && a->kind == BodyKind::Dynamic)
            near.emplace_back(state->HandleOf(*b), state->HandleOf(*a));
    }
    return near;
}

}  // namespace engine
