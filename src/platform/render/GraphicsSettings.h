// How much the renderer draws: what a graphics preset sets, read by the GL render service
// each frame and by the content that scatters ground clutter.
#pragma once

namespace engine {

struct GraphicsSettings {
    int shadowMapSize = 2048;   // texels a side of the sun's depth map; 0 draws no shadows
    float shadowDistance = 70;  // world units from the camera that shadows reach
    bool softShadows = true;    // shadow edges of two filtered taps, about two texels wide
    float grassDensity = 1;     // share 0..1 of the ground clutter tufts drawn near the camera
    float drawDistance = 1000;  // world units: nothing further is drawn, the fog ends before it
    float renderScale = 1;      // share 0.25..1 of the window's pixels the world is drawn at
    bool waterWaves = true;     // ripples and glint on water; off, it is a calm mirror
    bool skyClouds = true;      // clouds on the sky; off, a clear gradient and the sun
    float lodBias = 1;          // things take the detail they would have this many times as far off
    bool smoothTiles = true;    // tiled ground pictures blend texels; off, each pixel takes the nearest
};

}  // namespace engine
