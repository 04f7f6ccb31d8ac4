// Free room the heap holds in whole pages goes back to the system now and then. A herd that
// lands and settles, a level's start-up routines ending, a burst of contacts: each frees
// room amid blocks still in use, which the heap keeps resident for good unless asked to hand
// it back. The look costs a few microseconds; the hand-back, a walk over the heap's free
// blocks, well under a millisecond at ten thousand animals, and comes only after a burst.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class HeapRoom {
public:
    // Once a frame: every kFramesBetweenLooks frames, looks at the heap's free room and hands
    // its whole pages back when it has grown by kBurstBytes since the lowest it was after the
    // last hand-back.
    void Frame();
    // Hands every whole free page of the heap back now, where the C library can.
    static void HandBack();

    static constexpr uint32_t kFramesBetweenLooks = 60;
    static constexpr std::size_t kBurstBytes = 64 * 1024;

private:
    uint32_t frames = 0;
    std::size_t lowest = 0;  // the free room at its lowest since the last hand-back
    bool looked = false;
};

}  // namespace engine
