/*
 * Makes the coloured primitive objects that models are assembled from. AddPaintedPart builds on
 * AddPart, which builds on AddAnchor, so placement and layer are set in one place. Materials and
 * paintable meshes are cached per engine and handed out shared.
 */
#include "content/common/Parts.h"

#include <map>
#include <tuple>

#include "content/common/BakedParts.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

namespace {
// Colours are authored constants, so these stay small; they live with the engine that built
// the parts, and a second engine (a test, a bench) starts with its own.
struct ColorMaterials {
    // The key is the exact four floats, so colours that differ only slightly get separate
    // materials.
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> byColor;
};
struct PaintableMeshes {
    std::map<PrimitiveType, std::shared_ptr<const engine::MeshData>> byShape;
};
}  // namespace

std::shared_ptr<engine::Material> SharedColor(const engine::Color& c) {
    // Indexing inserts an empty pointer for a new colour, and the reference lets the next line
    // fill that slot. Changing the returned material recolours every part that uses it.
    auto& m = engine::Engine::Current().Local<ColorMaterials>().byColor[{c.r, c.g, c.b, c.a}];
    if (!m) m = std::make_shared<engine::Material>(c);
    return m;
}

GameObject& AddAnchor(GameObject& parent, const std::string& name, const engine::Vector3& pos,
                      const engine::Vector3& euler) {
    GameObject& o = engine::Engine::Current().CreateObject(name, &parent.transform());
    o.layer = parent.layer;
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

GameObject& AddPart(GameObject& parent, const std::string& name, PrimitiveType shape,
                    const engine::Vector3& pos, const engine::Vector3& scale, const engine::Color& color,
                    const engine::Vector3& euler) {
    GameObject& o = AddAnchor(parent, name, pos, euler);
    // The scale sits on the part itself, so anything hung under it is stretched too; hang children
    // on an anchor, which AddAnchor leaves unscaled.
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.primitive = shape;
    r.sharedMaterial = SharedColor(color);
    return o;
}

namespace {
std::shared_ptr<const engine::MeshData> PaintableMesh(PrimitiveType shape) {
    // One mesh per shape is enough, because the paint colour lives in the material.
    auto& m = engine::Engine::Current().Local<PaintableMeshes>().byShape[shape];
    if (m) return m;
    engine::MeshData data = PrimitiveMesh(shape);
    data.SetPaintable(true);
    m = std::make_shared<const engine::MeshData>(std::move(data));
    return m;
}
}  // namespace

GameObject& AddPaintedPart(GameObject& parent, const std::string& name, PrimitiveType shape,
                           const engine::Vector3& pos, const engine::Vector3& scale,
                           const engine::Color& paint, const engine::Vector3& euler) {
    // White leaves the paint colour untinted.
    GameObject& o = AddPart(parent, name, shape, pos, scale, engine::Color::white(), euler);
    auto* r = o.GetComponent<engine::MeshRenderer>();
    r->mesh = PaintableMesh(shape);
    // Goes through material(), not sharedMaterial: that one belongs to every white part, and
    // setting the mask there would reach them all.
    r->material().SetColor(engine::Material::kMaskColor, paint);
    return o;
}

}  // namespace content
