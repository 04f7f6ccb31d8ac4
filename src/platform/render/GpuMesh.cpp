/*
 * Packs the separate arrays of a MeshData into one interleaved vertex buffer and an index buffer,
 * and records their layout in a vertex array that the render passes can bind by itself. Create
 * does all the GL setup, so it needs a current context. SetLod links coarser meshes into a chain
 * of shared handles, and the destructor frees the GL objects while the context lives.
 */
#include "platform/render/GpuMesh.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

#include "platform/render/GlApi.h"

namespace engine {

std::shared_ptr<GpuMesh> GpuMesh::Create(const MeshData& data, uint32_t id, GpuContextRef context) {
    if (data.positions.empty() || data.indices.empty()) return nullptr;

    std::vector<Vertex> vertices(data.positions.size());
    // Normals must match positions in number. Uvs, colours and the paint mask may be empty and
    // then read as 0, white and 0.
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        const glm::vec3& p = data.positions[i];
        const glm::vec3& n = data.normals[i];
        glm::vec2 uv = data.uvs.empty() ? glm::vec2(0) : data.uvs[i];
        glm::vec4 c = data.colors.empty() ? glm::vec4(1) : glm::clamp(data.colors[i], 0.0f, 1.0f);
        v = {{p.x, p.y, p.z},
             {n.x, n.y, n.z},
             {uv.x, uv.y},
             {},
             data.paintMask.empty() ? 0.0f : data.paintMask[i]};
        // Adding a half rounds to nearest: 0.5 becomes 128. The clamp above keeps the result
        // within a byte.
        for (int k = 0; k < 4; ++k)
            v.color[k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
    }

    auto mesh = std::make_shared<GpuMesh>(Key{});
    mesh->id = id;
    mesh->indexCount = static_cast<uint32_t>(data.indices.size());
    mesh->vertexCount = static_cast<uint32_t>(vertices.size());
    mesh->bounds = data.bounds;
    mesh->context = std::move(context);

    glGenVertexArrays(1, &mesh->vertexArray);
    glGenBuffers(1, &mesh->vertexBuffer);
    glGenBuffers(1, &mesh->indexBuffer);
    glBindVertexArray(mesh->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound first and released before the
    // index buffer is unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);

    auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    // GL_TRUE maps the bytes 0..255 back to 0..1 for the shader.
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(4, 1, GL_FLOAT, GL_FALSE, offsetof(Vertex, paint));
    glBindVertexArray(0);
    return mesh;
}

// A mesh that held itself would never be freed, as its own handle would keep it alive.
void GpuMesh::SetLod(std::shared_ptr<const GpuMesh> coarser, float screenHeight) {
    assert(coarser.get() != this && "a mesh cannot be its own stand-in");
    lod = std::move(coarser);
    lodScreenHeight = lod ? screenHeight : 0;
}

GpuMesh::~GpuMesh() {
    if (context.expired()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

}  // namespace engine
