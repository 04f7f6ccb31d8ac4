// A mesh uploaded to the GPU. Made by Renderer::UploadMesh; the buffers are freed when the
// last shared handle goes.
#pragma once

#include <cstdint>

#include "platform/render/GpuContext.h"
#include "platform/render/MeshData.h"

namespace engine {

class GpuMesh {
public:
    // Uploads `data`; null when it is empty. The data must pass MeshData::Validate.
    static std::shared_ptr<GpuMesh> Create(const MeshData& data, uint32_t id, GpuContextRef context);

    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    uint32_t Id() const { return id; }  // unique per upload; draw lists are sorted by it
    uint32_t IndexCount() const { return indexCount; }
    uint32_t VertexCount() const { return vertexCount; }
    const Bounds& LocalBounds() const { return bounds; }
    unsigned VertexArray() const { return vertexArray; }  // GL name, for the render passes
    bool Alive() const { return !context.expired(); }     // false once its renderer is gone

    // A coarser stand-in drawn once the item's bounding sphere spans less than `screenHeight`
    // (a fraction of the viewport's height). Stand-ins may have their own; null removes it.
    void SetLod(std::shared_ptr<const GpuMesh> coarser, float screenHeight);
    const GpuMesh* Lod() const { return lod.get(); }
    float LodScreenHeight() const { return lodScreenHeight; }

    // The interleaved vertex the GPU sees; locations 0..4 in the scene shader.
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
        uint8_t color[4];
        float paint;
    };

private:
    struct Key {};  // only Create can name it, so only Create makes meshes

public:
    explicit GpuMesh(Key) {}

private:
    uint32_t id = 0;
    uint32_t indexCount = 0;
    uint32_t vertexCount = 0;
    Bounds bounds;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GpuContextRef context;
    std::shared_ptr<const GpuMesh> lod;
    float lodScreenHeight = 0;
};

}  // namespace engine
