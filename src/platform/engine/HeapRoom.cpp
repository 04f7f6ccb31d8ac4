#include "platform/engine/HeapRoom.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapRoom::HandBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void HeapRoom::Frame() {
#if defined(__GLIBC__)
    if (++frames < kFramesBetweenLooks) return;
    frames = 0;
    // Room freed and taken again leaves the count where it was: only a lasting rise, the
    // room a burst left behind, is worth the walk.
    const std::size_t room = mallinfo2().fordblks;
    if (!looked || room < lowest) lowest = room;
    looked = true;
    if (room - lowest < kBurstBytes) return;
    HandBack();
    // Pages handed back still count as free room: the next burst is measured from here.
    lowest = mallinfo2().fordblks;
#endif
}

}  // namespace engine
