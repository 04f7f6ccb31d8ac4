// The first start's measurement: with no preset stored yet, it draws a few frames on "high",
// times them with `frameClock`, picks the preset that keeps this device smooth, applies and
// stores it, and removes itself. With a preset stored it applies that one at once. Headless
// runs draw nothing worth timing, so there it only applies a stored preset.
#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"

namespace engine {

class GraphicsPresetProbe : public Behaviour {
public:
    // Authored by whoever adds it (the level builders).
    int warmupFrames = 10;               // frames let go by first: uploads and first-use compiles
    int measuredFrames = 30;             // frames timed
    std::function<double()> frameClock;  // seconds, steadily rising; empty: the wall clock
    bool measureHeadless = false;        // tests measure a stubbed clock without a window

    void Start() override;
    void Update() override;

private:
    // ---- run-time ----
    int frames = 0;
    double started = 0;
    double Now() const;
};

}  // namespace engine
