#include "content/common/BakedParts.h"

#include <algorithm>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "content/common/Parts.h"
#include "platform/engine/Engine.h"
#include "platform/render/Primitives.h"
#include "platform/render/WorldMatrix.h"

namespace content {

using engine::GameObject;
using engine::MeshData;
using engine::PrimitiveType;
using engine::Transform;

namespace {

// Below a tenth of the view's height the round shapes lose facets, as the stock ones do.
constexpr float kCoarseHeight = 0.1f;
// A few dozen pixels tall, only the outline tells one beast from another: each part keeps
// its shape with the fewest facets that still round it, and the specks go.
constexpr float kOutlineHeight = 0.04f;
// A few pixels tall, each part is a box round it: far herds cost the vertex stage a tenth.
constexpr float kBlockHeight = 0.01f;
// Parts under this share of the largest on their hinge (eyes, spots) are lost in the far
// stand-ins: a pixel or less there, and a cost on every vertex.
constexpr float kSpeck = 0.15f;

// One part as the far stand-ins draw it, with its largest extent on the hinge.
struct FarPart {
    MeshData outline, block;
    float size = 0;
};

// The fine and the coarser meshes a folded hinge is gathering.
struct Gathered {
    MeshData fine, coarse;
    std::vector<FarPart> far;
    bool castShadows = true;

    BakedModel::Drawn Done() {
        BakedModel::Drawn d;
        if (fine.positions.empty()) return d;
        float largest = 0;
        for (const FarPart& p : far)
            largest = std::max(largest, p.size);
        MeshData outline, blocks;
        for (const FarPart& p : far)
            if (p.size >= kSpeck * largest) {
                outline.Append(p.outline);
                blocks.Append(p.block);
            }
        d.mesh = std::make_shared<const MeshData>(std::move(fine));
        d.lods.push_back({std::make_shared<const MeshData>(std::move(coarse)), kCoarseHeight});
        d.lods.push_back({std::make_shared<const MeshData>(std::move(outline)), kOutlineHeight});
        d.lods.push_back({std::make_shared<const MeshData>(std::move(blocks)), kBlockHeight});
        d.castShadows = castShadows;
        return d;
    }
};

// The box round `m`, in its mean colour times `c`, paintable where most of it is.
MeshData Block(const MeshData& m, const engine::Color& c) {
    MeshData box = engine::Primitives::Cube(m.bounds.Size());
    glm::vec4 mean(0);
    for (const glm::vec4& v : m.colors)
        mean += v;
    mean = m.colors.empty() ? glm::vec4(1) : mean / static_cast<float>(m.colors.size());
    box.SetColor(mean * glm::vec4{c.r, c.g, c.b, c.a});
    float paint = 0;
    for (float p : m.paintMask)
        paint += p;
    if (!m.paintMask.empty()) box.SetPaintable(paint > 0.5f * static_cast<float>(m.paintMask.size()));
    MeshData placed;
    placed.Append(box, glm::translate(glm::mat4(1), m.bounds.Center()));
    return placed;
}

// The stock shape with the fewest facets that still read as round: out there a leg or a
// barrel is a few pixels across, so four sides do; a flat disc (an ear, a hoof, a band) keeps
// five, or it turns into a square.
MeshData OutlineMesh(PrimitiveType shape, const engine::Vector3& scale) {
    namespace P = engine::Primitives;
    switch (shape) {
        case PrimitiveType::Sphere:
            return P::Sphere(0.5f, 6, 3);
        case PrimitiveType::Cylinder:
            return P::Cylinder(0.5f, 2, scale.y < 0.25f * std::max(scale.x, scale.z) ? 5 : 4);
        case PrimitiveType::Capsule:
            return P::Capsule(0.5f, 2, 4, 1);
        case PrimitiveType::Cone:
            return P::Cone(0.5f, 1, 4);
        default:
            return PrimitiveMesh(shape, true);
    }
}

MeshData Coloured(MeshData m, const engine::Color& c) {
    const glm::vec4 tint{c.r, c.g, c.b, c.a};
    if (m.colors.empty())
        m.SetColor(tint);
    else
        for (glm::vec4& v : m.colors)
            v *= tint;
    return m;
}

// Folds the object at `t` (placed by `toHinge` in the hinge's space) and everything under it.
void Fold(const Transform& t, const glm::mat4& toHinge, Gathered& into) {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf()) return;
    if (auto* r = o.GetComponent<engine::MeshRenderer>(); r && r->enabled()) {
        const engine::Color& c = r->ActiveMaterial().color;
        FarPart far;
        if (r->mesh) {
            into.fine.Append(Coloured(*r->mesh, c), toHinge);
            into.coarse.Append(Coloured(r->lods.empty() ? *r->mesh : *r->lods.front().mesh, c), toHinge);
            far.outline.Append(Coloured(r->lods.empty() ? *r->mesh : *r->lods.back().mesh, c), toHinge);
            far.block.Append(Block(*r->mesh, c), toHinge);
        } else {
            MeshData shape = PrimitiveMesh(r->primitive);
            into.fine.Append(Coloured(shape, c), toHinge);
            into.coarse.Append(Coloured(PrimitiveMesh(r->primitive, true), c), toHinge);
            far.outline.Append(Coloured(OutlineMesh(r->primitive, t.localScale()), c), toHinge);
            far.block.Append(Block(shape, c), toHinge);
        }
        const glm::vec3 extent = far.block.bounds.Size();
        far.size = std::max({extent.x, extent.y, extent.z});
        into.far.push_back(std::move(far));
        // One mesh casts or not as a whole: a hinge casts only if all its parts did.
        into.castShadows = into.castShadows && r->castShadows;
    }
    for (const Transform* child : t.Children())
        Fold(*child, toHinge * engine::LocalMatrix(*child), into);
}

struct Baker {
    std::set<std::string, std::less<>> kept;  // the hinges and every object above them
    BakedModel model;

    // The objects under `hinge` (at `path`, its index `self`): kept hinges recurse, the rest fold.
    void Walk(const Transform& hinge, const std::string& path, int self, Gathered& into) {
        for (const Transform* child : hinge.Children()) {
            const std::string childPath =
                path.empty() ? child->gameObject().name.str() : path + "/" + child->gameObject().name;
            if (!kept.count(childPath)) {
                Fold(*child, engine::LocalMatrix(*child), into);
                continue;
            }
            BakedModel::Hinge h;
            h.name = child->gameObject().name;
            h.parent = self;
            h.position = child->localPosition();
            h.rotation = child->localRotation();
            h.scale = child->localScale();
            const int index = static_cast<int>(model.hinges.size());
            model.hinges.push_back(std::move(h));
            Gathered own;
            Walk(*child, childPath, index, own);
            model.hinges[static_cast<size_t>(index)].drawn = own.Done();
        }
    }
};

bool Same(const MeshData& a, const MeshData& b) {
    return a.positions == b.positions && a.normals == b.normals && a.uvs == b.uvs && a.colors == b.colors &&
           a.paintMask == b.paintMask && a.indices == b.indices;
}

bool Same(const BakedModel::Drawn& a, const BakedModel::Drawn& b) {
    if (!a.mesh || !b.mesh || a.castShadows != b.castShadows || a.lods.size() != b.lods.size()) return false;
    if (!Same(*a.mesh, *b.mesh)) return false;
    for (size_t i = 0; i < a.lods.size(); ++i)
        if (a.lods[i].screenHeight != b.lods[i].screenHeight || !Same(*a.lods[i].mesh, *b.lods[i].mesh))
            return false;
    return true;
}

// Hinges that draw the same thing in their own space (an animal's four legs) share one mesh,
// so all of them over a herd are one instanced draw instead of one a hinge.
void ShareAlike(BakedModel& model) {
    for (size_t i = 0; i < model.hinges.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Same(model.hinges[i].drawn, model.hinges[j].drawn)) {
                model.hinges[i].drawn = model.hinges[j].drawn;
                break;
            }
}

}  // namespace

BakedModel BakeParts(const GameObject& root, std::span<const std::string> keep) {
    Baker baker;
    for (const std::string& path : keep)
        for (size_t slash = path.find('/');; slash = path.find('/', slash + 1)) {
            baker.kept.insert(path.substr(0, slash));
            if (slash == std::string::npos) break;
        }
    Gathered own;
    baker.Walk(root.transform(), "", -1, own);
    baker.model.root = own.Done();
    ShareAlike(baker.model);
    return std::move(baker.model);
}

namespace {
void Draw(GameObject& o, const BakedModel::Drawn& d) {
    if (!d.mesh) return;
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = d.mesh;
    r.lods = d.lods;
    r.castShadows = d.castShadows;
    r.sharedMaterial = SharedColor(engine::Color::white());
}
}  // namespace

void BuildBaked(GameObject& root, const BakedModel& model) {
    Draw(root, model.root);
    std::vector<GameObject*> made;
    made.reserve(model.hinges.size());
    for (const BakedModel::Hinge& h : model.hinges) {
        GameObject& parent = h.parent < 0 ? root : *made[static_cast<size_t>(h.parent)];
        GameObject& o = engine::Engine::Current().CreateObject(h.name, &parent.transform());
        o.layer = root.layer;
        o.transform().SetLocalPosition(h.position);
        o.transform().SetLocalRotation(h.rotation);
        o.transform().SetLocalScale(h.scale);
        Draw(o, h.drawn);
        made.push_back(&o);
    }
}

MeshData PrimitiveMesh(PrimitiveType shape, bool coarse) {
    namespace P = engine::Primitives;
    switch (shape) {
        case PrimitiveType::Sphere:
            return coarse ? P::Sphere(0.5f, 8, 6) : P::Sphere();
        case PrimitiveType::Cylinder:
            return coarse ? P::Cylinder(0.5f, 2, 8) : P::Cylinder();
        case PrimitiveType::Capsule:
            return coarse ? P::Capsule(0.5f, 2, 8, 2) : P::Capsule();
        case PrimitiveType::Cone:
            return coarse ? P::Cone(0.5f, 1, 8) : P::Cone();
        case PrimitiveType::Plane:
            return P::Plane();
        case PrimitiveType::Quad:
            return P::Quad();
        default:
            return P::Cube();
    }
}

}  // namespace content
