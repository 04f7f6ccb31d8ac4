#include "content/markers/Markers.h"

#include <memory>

#include "content/markers/MiniMapLayer.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace content::markers {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

const Color kWalkerColour{1, 1, 1};
const Color kVehicleColour{0.2f, 0.55f, 1};
const Color kAnimalColour{0.95f, 0.2f, 0.15f};

// One material per kind, shared by all its markers so the map draws them in one call.
std::shared_ptr<engine::Material> Flat(Color colour) {
    auto m = std::make_shared<engine::Material>(colour);
    m->unlit = true;
    return m;
}

void Part(engine::GameObject& root, PrimitiveType shape, const std::shared_ptr<engine::Material>& material,
          Vector3 position, Vector3 euler, Vector3 scale) {
    engine::GameObject& part = engine::Engine::Current().CreateObject(root.name + " part", &root.transform());
    part.layer = kMiniMapLayer;
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(scale);
    auto& r = part.AddComponent<engine::MeshRenderer>();
    r.primitive = shape;
    r.sharedMaterial = material;
}

engine::Template Marker(const char* name, std::function<void(engine::GameObject&)> parts) {
    return {name, [parts = std::move(parts)](engine::GameObject& root) {
                root.layer = kMiniMapLayer;
                parts(root);
            }};
}

}  // namespace

// Looking down, the marker's local +Y is the heading and local +Z points at the ground, so a
// cone (apex +Y) squashed along Z is an arrowhead seen from above.
engine::Template WalkerMarker() {
    auto white = Flat(kWalkerColour);
    return Marker("WalkerMarker", [white](engine::GameObject& root) {
        Part(root, PrimitiveType::Cone, white, {}, {}, {8, 12, 0.5f});
    });
}

engine::Template VehicleMarkerNear() {
    auto blue = Flat(kVehicleColour);
    return Marker("VehicleMarkerNear", [blue](engine::GameObject& root) {
        Part(root, PrimitiveType::Cube, blue, {0, -1.5f, 0}, {}, {6, 9, 0.5f});
        Part(root, PrimitiveType::Cone, blue, {0, 4.5f, 0}, {}, {6, 3, 0.5f});
    });
}

// The minimap turns this one so that its +Y points back at the walker: the arrow points -Y.
engine::Template VehicleMarkerFar() {
    auto blue = Flat(kVehicleColour);
    return Marker("VehicleMarkerFar", [blue](engine::GameObject& root) {
        Part(root, PrimitiveType::Cone, blue, {}, {0, 0, 180}, {8, 10, 0.5f});
    });
}

engine::Template AnimalMarkerNear() {
    auto red = Flat(kAnimalColour);
    return Marker("AnimalMarkerNear", [red](engine::GameObject& root) {
        Part(root, PrimitiveType::Sphere, red, {}, {}, {6, 6, 6});
    });
}

// This one only looks at the map's centre, staying level: its +Z points inwards and +Y up,
// so the arrowhead lies flat and points along -Z.
engine::Template AnimalMarkerFar() {
    auto red = Flat(kAnimalColour);
    return Marker("AnimalMarkerFar", [red](engine::GameObject& root) {
        Part(root, PrimitiveType::Cone, red, {}, {-90, 0, 0}, {6, 8, 0.5f});
    });
}

}  // namespace content::markers
