// The scene's air and sky: ambient light, distance fog and what a Skybox camera shows behind
// everything: a gradient from the fog's colour at the horizon to `skyColor` overhead, with
// the sun and clouds. One per scene, on any object; with none the defaults below apply.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

namespace engine {

class RenderSettings : public Behaviour {
public:
    // Authored by the scene builder.
    Color ambientLight{0.35f, 0.35f, 0.4f, 1};  // RGB 0..1 added everywhere, so shade is not black
    Color skyColor{0.55f, 0.7f, 0.9f, 1};       // the sky overhead; what Skybox cameras clear to
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1};  // also the sky's colour at the horizon, so the two meet
    bool drawSky = true;                   // false: a Skybox camera shows the flat sky colour
    float cloudCover = 0.35f;              // 0 clear .. 1 overcast
    float fogStartDistance = 50;           // world units from the camera where fog begins
    float fogEndDistance = 300;            // world units where it hides everything

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
