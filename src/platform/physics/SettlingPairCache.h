// Inside the physics folder: the broadphase's table of overlapping pairs, which gives its
// room back once it has emptied. A herd dropped into a level makes tens of thousands of
// pairs as it lands and a few once it stands; the library's table only ever grows.
#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class SettlingPairCache : public btHashedOverlappingPairCache {
public:
    // Between steps: a table at most an eighth full is made again at twice the pairs it
    // holds, in the same order, so the step goes on exactly as it would have.
    bool Settle();  // true: it gave room back

private:
    static unsigned Hash(unsigned proxyId1, unsigned proxyId2);
};

}  // namespace engine
