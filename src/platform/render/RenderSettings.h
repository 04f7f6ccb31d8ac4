// The scene's air and sky: ambient light, distance fog and the colour a Skybox camera clears
// to. One per scene, on any object; with none the defaults below apply.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

namespace engine {

class RenderSettings : public Behaviour {
public:
    // Authored by the scene builder.
    Color ambientLight{0.35f, 0.35f, 0.4f, 1};  // RGB 0..1 added everywhere, so shade is not black
    Color skyColor{0.55f, 0.7f, 0.9f, 1};       // what Skybox cameras clear to
    bool fog = false;
    Color fogColor{0.7f, 0.75f, 0.8f, 1};  // usually the sky colour
    float fogStartDistance = 50;           // world units from the camera where fog begins
    float fogEndDistance = 300;            // world units where it hides everything

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
