#include "platform/engine/Object.h"

#include <new>

#include "platform/engine/Engine.h"
#include "platform/engine/SlotPool.h"

namespace engine {

LifeHandle LifeHandle::Make() {
    // Most handed-out objects of a level are its animals' parts: their lives share slots.
    if (Engine* e = Engine::CurrentOrNull()) {
        auto* life = new (e->lifeSlots.Allocate()) ObjectLife;
        life->pooled = true;
        return LifeHandle(life);
    }
    return LifeHandle(new ObjectLife);
}

void LifeHandle::Free(ObjectLife* life) {
    if (!life->pooled) {
        delete life;
        return;
    }
    life->~ObjectLife();
    SlotPool::Free(life);
}

}  // namespace engine
