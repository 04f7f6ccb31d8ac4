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

namespace {
// The heap's free room in bytes, or none where the C library does not tell.
std::size_t FreeRoom() {
#if defined(__GLIBC__)
    return mallinfo2().fordblks;
#else
    return 0;
#endif
}
}  // namespace

void HeapRoom::Frame() {
    if (++frames < kFramesBetweenLooks) return;
    frames = 0;
    // Room freed and taken again leaves the count where it was: only a lasting rise, the
    // room a burst left behind, is worth the walk.
    const std::size_t room = FreeRoom();
    if (!looked || room < lowest) lowest = room;
    looked = true;
    if (room - lowest < kBurstBytes) return;
    HandBack();
    // Pages handed back still count as free room: the next burst is measured from here.
    lowest = FreeRoom();
}

}  // namespace engine
