// How many threads the software rasteriser (the GL driver of a machine without a graphics
// chip) splits a frame between. By default it runs one a core; on a machine of few cores the
// game thread's own work (the vertices, the triangle setup, the game) keeps one of those cores
// from its share of the tiles, and the frame waits for the last of them. A few more threads
// than cores let the others pick up that share.
#pragma once

namespace engine {

// The thread count asked of the software rasteriser for a process allowed `cores` cores:
// twice as many on a machine of up to four cores, 0 (the driver's own choice) on a larger one.
int RasteriserThreadsFor(int cores);

// Asks the software rasteriser for that many threads before the first GL context is made, so
// long as the player has not set the count themselves. A hardware driver never reads it.
void TuneSoftwareRasteriser();

}  // namespace engine
