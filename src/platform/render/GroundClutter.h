// Grass tufts (or any small clutter) round the camera: a fixed pool of renderers of one
// shared mesh, laid on a jittered grid that follows the camera and shrinking to nothing
// towards `radius`, so they fade out with distance instead of popping. The preset's
// grassDensity decides how many of the pool grow; a density of 0 draws none.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace engine {

class MeshRenderer;

class GroundClutter : public Behaviour {
public:
    // Authored by the level builder.
    std::shared_ptr<const MeshData> mesh;                 // one tuft, its base at the origin
    std::shared_ptr<Material> material;                   // shared by every tuft
    std::function<float(float x, float z)> groundHeight;  // height under a point, all in this object's space
    std::function<bool(float x, float z)> grows;  // false where nothing grows (track, water); may be empty
    float radius = 32;                            // world units round the camera
    float spacing = 1.4f;                         // world units between grid points at full density
    float size = 1;                               // scale of a tuft at the camera's feet

    void Start() override;
    void LateUpdate() override;

    int Growing() const { return growing; }  // tufts drawn now

private:
    void Lay(float cx, float cz, float density);

    // ---- run-time ----
    std::vector<Ref<GameObject>> pool;
    float laidX = 1e9f, laidZ = 1e9f, laidDensity = -1;
    int growing = 0;
};

}  // namespace engine
