// Draws a mesh at its object's transform: one of the stock primitives, or a model a content
// builder made and shares between every renderer of it (trees of one kind share one mesh,
// and the GL service uploads it once and draws them all in one instanced call).
//
// sharedMaterial is the material the builder gave, possibly shared by many renderers;
// material() makes this renderer's own copy the first time it is called and from then on
// draws with it, so recolouring one car does not repaint the others.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Cone };

// A coarser stand-in for a built mesh, drawn once the mesh spans less than `screenHeight`
// of the view's height.
struct MeshLod {
    std::shared_ptr<const MeshData> mesh;
    float screenHeight = 0.1f;  // fraction of the viewport's height
};

// A renderer's stand-ins, coarser first-to-last. Copies share one list: a herd of one model
// holds it once, not once a renderer.
class MeshLods {
public:
    MeshLods() = default;
    MeshLods(std::vector<MeshLod> lods);  // NOLINT: stands in for the list it holds
    MeshLods(std::initializer_list<MeshLod> lods);

    bool empty() const { return !list; }
    std::size_t size() const { return list ? list->size() : 0; }
    const MeshLod* begin() const { return list ? list->data() : nullptr; }
    const MeshLod* end() const { return begin() + size(); }
    const MeshLod& operator[](std::size_t i) const { return (*list)[i]; }
    const MeshLod& front() const { return list->front(); }
    const MeshLod& back() const { return list->back(); }
    // A list of its own for this one; the others keep theirs.
    void push_back(MeshLod lod);

private:
    std::shared_ptr<const std::vector<MeshLod>> list;
};

class MeshRenderer : public Behaviour {
public:
    // Authored by the scene builder.
    PrimitiveType primitive = PrimitiveType::Cube;  // drawn when `mesh` is empty
    std::shared_ptr<const MeshData> mesh;           // a built model; wins over the primitive
    MeshLods lods;                             // coarser first-to-last; renderers sharing a mesh share these
    std::shared_ptr<Material> sharedMaterial;  // null: plain white
    bool castShadows = true;                   // false: the sun shines through it (water, markers, grass)
    bool ground = false;  // the land itself: drawn after what stands or lies on it, which hides much of it

    // This renderer's own material, copied from the shared one on first call.
    Material& material();
    bool HasOwnMaterial() const { return static_cast<bool>(ownMaterial); }
    // What is drawn: the own material, else the shared one, else plain white.
    const Material& ActiveMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderService;
    // ---- run-time ----
    uint32_t listIndex = 0;  // where the service keeps it while enabled
    std::unique_ptr<Material> ownMaterial;
};

}  // namespace engine
