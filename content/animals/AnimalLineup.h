// A viewing stand for the sixteen species: each stands on open grass in the midday sun, and
// the camera shows one of them close up from three-quarters front or from 50 m through a
// scope's narrow view, standing or fallen dead. For people looking at the models:
// `--scene animal_lineup` with a script's "send Lineup Show N", "send Lineup Far",
// "send Lineup Kill" (see scripts/animal-shots).
#pragma once

#include <vector>

#include "content/animals/AnimalModels.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace content {

class AnimalLineup : public engine::Behaviour {
public:
    struct Stand {
        engine::Ref<engine::GameObject> model;  // the animal's "Myself"
        AnimalShape shape;
    };
    // Authored by the scene.
    std::vector<Stand> stands;  // in species order
    engine::Ref<engine::Transform> camera;

    void Show(int species);  // 0..15
    void Far();              // from 50 m through a scope's field of view
    void Near();
    void Kill();  // every animal falls as a shot one does

    void LateUpdate() override;
    const engine::NameTable* Names() const override;

private:
    int shown = 0;
    bool far = false;
};

void BuildAnimalLineup(engine::Scene& scene);

}  // namespace content
