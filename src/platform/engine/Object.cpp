#include "platform/engine/Object.h"

namespace engine {

void LifeHandle::Free(ObjectLife* life) {
    delete life;
}

}  // namespace engine
