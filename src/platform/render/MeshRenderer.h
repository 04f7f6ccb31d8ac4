// Draws a mesh at its object's transform: one of the stock primitives, or a model a content
// builder made and shares between every renderer of it (trees of one kind share one mesh,
// and the GL service uploads it once and draws them all in one instanced call).
//
// sharedMaterial is the material the builder gave, possibly shared by many renderers;
// material() makes this renderer's own copy the first time it is called and from then on
// draws with it, so recolouring one car does not repaint the others.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/SharedField.h"

namespace engine {

enum class PrimitiveType : uint8_t { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Cone };

// A coarser stand-in for a built mesh, drawn once the mesh spans less than `screenHeight`
// of the view's height.
struct MeshLod {
    std::shared_ptr<const MeshData> mesh;
    float screenHeight = 0.1f;  // fraction of the viewport's height
};

// A renderer's stand-ins, coarser first-to-last. Copies share one list: a herd of one model
// holds it once, not once a renderer, and each renderer only a pointer to it.
class MeshLods {
public:
    MeshLods() = default;
    MeshLods(std::vector<MeshLod> lods);  // NOLINT: stands in for the list it holds
    MeshLods(std::initializer_list<MeshLod> lods);
    MeshLods(const MeshLods& o) noexcept : list(o.list) {
        if (list) list->holders.fetch_add(1, std::memory_order_relaxed);
    }
    MeshLods(MeshLods&& o) noexcept : list(o.list) { o.list = nullptr; }
    MeshLods& operator=(MeshLods o) noexcept {
        std::swap(list, o.list);
        return *this;
    }
    ~MeshLods();

    bool empty() const { return !list; }
    std::size_t size() const { return list ? list->lods.size() : 0; }
    const MeshLod* begin() const { return list ? list->lods.data() : nullptr; }
    const MeshLod* end() const { return begin() + size(); }
    const MeshLod& operator[](std::size_t i) const { return list->lods[i]; }
    const MeshLod& front() const { return list->lods.front(); }
    const MeshLod& back() const { return list->lods.back(); }
    // A list of its own for this one; the others keep theirs.
    void push_back(MeshLod lod);

private:
    struct Shared {
        std::vector<MeshLod> lods;
        mutable std::atomic<std::uint32_t> holders{1};
    };
    const Shared* list = nullptr;  // held by every copy; the last one frees it
};

class MeshRenderer : public Behaviour {
public:
    // Authored by the scene builder. The small fields come first, where they fill out the
    // Behaviour's last word: a herd holds tens of thousands of renderers.
    PrimitiveType primitive = PrimitiveType::Cube;  // drawn when `mesh` is empty
    bool castShadows : 1 = true;  // false: the sun shines through it (water, markers, grass)
    // The land itself: drawn after what stands or lies on it, which hides much of it.
    bool ground : 1 = false;

private:
    friend class RenderService;
    uint32_t listIndex = 0;  // where the service keeps it while enabled (run-time)

public:
    // Each reads and assigns as a shared_ptr, in one word; renderers of one model share.
    SharedField<const MeshData> mesh;      // a built model; wins over the primitive
    MeshLods lods;                         // coarser first-to-last; renderers sharing a mesh share these
    SharedField<Material> sharedMaterial;  // null: plain white

    // This renderer's own material, copied from the shared one on first call.
    Material& material();
    bool HasOwnMaterial() const { return static_cast<bool>(ownMaterial); }
    // What is drawn: the own material, else the shared one, else plain white.
    const Material& ActiveMaterial() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Material> ownMaterial;  // run-time
};

}  // namespace engine
