// A model of many coloured parts drawn as a few meshes. Every part that nothing moves on its
// own is folded, with its colour in the vertices, into one mesh on the nearest hinge above it
// that does move; only those hinges stay objects. The folded model is kept and every copy of
// the model is built from it: a herd of one species is a handful of objects an animal, all
// sharing the same few meshes.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"

namespace content {

struct BakedModel {
    // What one object of the folded model draws: its parts in its own space.
    struct Drawn {
        std::shared_ptr<const engine::MeshData> mesh;  // null: nothing
        engine::MeshLods lods;
        bool castShadows = true;
    };
    struct Hinge {
        std::string name;
        int parent = -1;  // index into hinges, parents first; -1: the model's root
        engine::Vector3 position, scale = engine::Vector3::one();
        engine::Quaternion rotation;
        Drawn drawn;
    };
    Drawn root;  // parts folded onto the root itself
    std::vector<Hinge> hinges;
};

// Folds the parts under `root`. `keep` names the hinges something moves, as paths under the
// root ("Body/Head"); they and every object on the way to them stay objects. The model under
// `root` is left as it is.
BakedModel BakeParts(const engine::GameObject& root, std::span<const std::string> keep);

// The folded model under `root`: its hinges as objects, each drawing its mesh.
void BuildBaked(engine::GameObject& root, const BakedModel& model);

// The stock shape as a mesh, the renderer's own coarse version when `coarse`.
engine::MeshData PrimitiveMesh(engine::PrimitiveType shape, bool coarse = false);

}  // namespace content
