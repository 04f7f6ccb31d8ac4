/*
 * Builds and checks CPU meshes. Append merges parts into one set of streams, keeping normals,
 * winding and bounds right under the given transform, while the Recalculate methods derive normals
 * or bounds afresh from the positions. Code that edits positions directly has to call those
 * itself, and Validate reports the first rule a finished mesh breaks.
 */
#include "platform/render/MeshData.h"

#include <algorithm>

namespace engine {

glm::vec4 WorldBoundingSphere(const Bounds& local, const glm::mat4& model) {
    glm::vec3 centre = glm::vec3(model * glm::vec4(local.Center(), 1));
    // The longest column is the largest axis scale, so a radius of 2 under scales 1, 3 and 2
    // becomes 6: loose along the other axes, but not too small.
    float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                            glm::length(glm::vec3(model[2]))});
    return {centre, local.Radius() * scale};
}

void MeshData::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Seeded from a real vertex, because starting at zero would stretch the box to the origin.
    bounds.min = bounds.max = positions[0];
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
}

// Sums face normals per vertex, then normalises. Indices must already be in range, as nothing here
// checks them.
void MeshData::RecalculateNormals() {
    // The old normals are set aside as a fallback for vertices whose sum stays zero.
    std::vector<glm::vec3> old = std::move(normals);
    normals.assign(positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // The unnormalised cross product weights each face by its area.
        glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (size_t i = 0; i < normals.size(); ++i) {
        // A vertex in no triangle (a spare seam vertex at a pole) keeps the normal it had.
        float len = glm::length(normals[i]);
        normals[i] = len > 0 ? normals[i] / len : i < old.size() ? old[i] : glm::vec3(0, 1, 0);
    }
}

void MeshData::SetColor(const glm::vec4& color) {
    colors.assign(positions.size(), color);
}

void MeshData::SetPaintable(bool paintable) {
    paintMask.assign(positions.size(), paintable ? 1.0f : 0.0f);
}

namespace {

// Appends `from` (or `count` defaults when it is empty) to `to`, padding `to` with defaults
// first if it was empty while the mesh already had vertices.
template <class T>
void AppendStream(std::vector<T>& to, const std::vector<T>& from, size_t oldCount, size_t count,
                  const T& fallback) {
    // A stream neither side has stays empty, which Validate accepts as absent.
    if (to.empty() && from.empty()) return;
    // For example, 4 uncoloured vertices joined by 3 coloured ones become 4 whites followed by the
    // 3 colours.
    if (to.empty()) to.assign(oldCount, fallback);
    if (from.empty())
        to.insert(to.end(), count, fallback);
    else
        to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// `other` must be a different mesh, since its streams are read while this one's grow.
void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    // Taken before anything is added: it is both the padding length for missing streams and the
    // offset for new indices, so with 4 vertices present, index 2 of `other` becomes 6.
    size_t base = positions.size();
    size_t count = other.positions.size();
    bool wasEmpty = positions.empty();

    // Normals need the inverse transpose so a squashed part keeps its shading.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < count; ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1)));
        glm::vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : glm::vec3(0, 1, 0);
        normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0));
    }
    AppendStream(uvs, other.uvs, base, count, glm::vec2(0));
    AppendStream(colors, other.colors, base, count, glm::vec4(1));
    AppendStream(paintMask, other.paintMask, base, count, 0.0f);

    // A mirroring transform turns the winding inside out; swap two corners to keep it.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        if (mirrored) std::swap(b, c);
        indices.push_back(static_cast<uint32_t>(base + a));
        indices.push_back(static_cast<uint32_t>(base + b));
        indices.push_back(static_cast<uint32_t>(base + c));
    }

    // Without new vertices, positions[base] below would lie past the end.
    if (count == 0) return;
    Bounds added;
    added.min = added.max = positions[base];
    for (size_t i = base; i < positions.size(); ++i) {
        added.min = glm::min(added.min, positions[i]);
        added.max = glm::max(added.max, positions[i]);
    }
    // An empty mesh's default box is a point at the origin; merging with it would turn a part
    // spanning x 5 to 6 into 0 to 6.
    if (wasEmpty) {
        bounds = added;
    } else {
        bounds.min = glm::min(bounds.min, added.min);
        bounds.max = glm::max(bounds.max, added.max);
    }
}

// Normals are required for every vertex, while the other vertex streams may be empty; a mesh with
// nothing in it passes.
std::string MeshData::Validate() const {
    size_t n = positions.size();
    if (normals.size() != n) return "normals do not match positions";
    if (!uvs.empty() && uvs.size() != n) return "uvs do not match positions";
    if (!colors.empty() && colors.size() != n) return "colors do not match positions";
    if (!paintMask.empty() && paintMask.size() != n) return "paintMask does not match positions";
    if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (uint32_t i : indices)
        if (i >= n)
            return "index " + std::to_string(i) + " out of range (" + std::to_string(n) + " vertices)";
    return {};
}

}  // namespace engine
