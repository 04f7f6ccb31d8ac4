// The sun: one directional light shining along its object's forward axis. With several
// live lights the first one enabled wins.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"

namespace engine {

class Light : public Behaviour {
public:
    // Authored by the scene builder.
    Color color = Color::white();  // RGB 0..1
    float intensity = 1;           // multiplies the colour

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
