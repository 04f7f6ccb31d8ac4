/*
 * Lays the animal species out in a row on a grass plane and aims one camera at whichever is
 * chosen. BuildAnimalLineup makes the models, records each with its shape in the stands list, and
 * hands over the camera last. The named messages then change the chosen index or the distance
 * flag, or start the death clip; LateUpdate reads that state afresh and places the camera, so
 * nothing else has to move it.
 */
#include "content/animals/AnimalLineup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/animals/Animals.h"
#include "content/common/Parts.h"
#include "content/levels/WorldKit.h"
#include "platform/animation/Animation.h"
#include "platform/animation/PoseRig.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Primitives.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kSpacing = 20;  // world units between stands along X
constexpr float kFar = 50;

}  // namespace

const engine::NameTable* AnimalLineup::Names() const {
    // Built on the first call and shared by every instance; the strings are the names a sender has
    // to use.
    static const auto table = engine::NameTable::Of<AnimalLineup>([](auto& t) {
        t.Message("Show", &AnimalLineup::Show);
        t.Message("Far", &AnimalLineup::Far);
        t.Message("Near", &AnimalLineup::Near);
        t.Message("Kill", &AnimalLineup::Kill);
    });
    return &table;
}

void AnimalLineup::Show(int species) {
    // Out-of-range numbers settle on the nearest end: with sixteen stands, 20 shows stand 15 and
    // -3 shows stand 0.
    shown = std::clamp(species, 0, static_cast<int>(stands.size()) - 1);
}

void AnimalLineup::Far() {
    far = true;
}

void AnimalLineup::Near() {
    far = false;
}

void AnimalLineup::Kill() {
    for (Stand& s : stands)
        if (GameObject* m = s.model.get())
            if (auto* clips = m->GetComponent<engine::Animation>()) {
                clips->holdPose = false;
                clips->CrossFade(AnimalClip::death);
            }
}

void AnimalLineup::LateUpdate() {
    engine::Transform* cam = camera.get();
    if (!cam || stands.empty()) return;
    const Stand& s = stands[static_cast<size_t>(shown)];
    const GameObject* model = s.model.get();
    if (!model) return;
    // Taken from the species' root anchor rather than the model, so moving the model within its
    // stand does not shift the framing.
    const Vector3 at = model->transform().parent()->position();
    // The larger of height and length sets the near distance: a giraffe 4.875 high is seen from
    // 1.2 + 1.6 * 4.875 = 9 units.
    const float size = std::max({s.shape.bounds.y, s.shape.bounds.z, 0.5f});
    // Mostly from the side, a little ahead and above, as a hunter sees one in the grass; the
    // animals face along +X, so this is their flank with the row out of the way.
    const float distance = far ? kFar : 1.2f + 1.6f * size;
    const Vector3 look = at + Vector3{0, s.shape.bounds.y * 0.45f, 0};
    // 0.35 and 0.94 form a nearly unit direction, so the eye stays about the full distance away on
    // the ground; its height is capped at 1.7.
    const Vector3 eye =
        at + Vector3{distance * 0.35f, std::min(1.7f, 0.4f + s.shape.bounds.y * 0.7f), distance * 0.94f};
    cam->SetPositionAndRotation(eye, engine::Quaternion::LookRotation(look - eye));
    if (auto* lens = cam->gameObject().GetComponent<engine::Camera>())
        lens->fieldOfView = far ? 20.0f : 45.0f;
}

void BuildAnimalLineup(engine::Scene& scene) {
    GameObject& world = scene.CreateObject("World");
    AddSkyAndSun(world, {.sky = {0.36f, 0.56f, 0.86f, 1},
                         .haze = {0.72f, 0.8f, 0.88f, 1},
                         .ambient = {0.42f, 0.44f, 0.48f, 1},
                         .sun = {1, 0.96f, 0.88f, 1},
                         .sunIntensity = 1,
                         .sunEuler = {55, 200, 0},
                         .fogStart = 120,
                         .fogEnd = 700,
                         .cloudCover = 0.3f});
    // Centred under the row, which runs from X = 0 to 15 * 20 = 300.
    GameObject& ground = AddAnchor(world, "Ground", {kSpacing * 7.5f, 0, 0});
    auto& grass = ground.AddComponent<engine::MeshRenderer>();
    grass.mesh = std::make_shared<const engine::MeshData>(engine::Primitives::Plane(600, 600, 1, 1));
    grass.sharedMaterial = SharedColor({0.42f, 0.5f, 0.26f, 1});

    GameObject& lineup = scene.CreateObject("Lineup");
    auto& stand = lineup.AddComponent<AnimalLineup>();
    for (int i = 0; i < 16; ++i) {
        const auto animal = static_cast<Animal>(i);
        // Models are built facing +Z; the 75 degree yaw turns them mostly along +X, still slightly
        // towards the camera's side.
        GameObject& root =
            AddAnchor(world, std::string(AnimalName(animal)), {kSpacing * float(i), 0, 0}, {0, 75, 0});
        GameObject& myself = AddAnchor(root, "Myself", {});
        const AnimalShape shape = BuildAnimalModel(myself, animal);
        AddAnimalClips(myself.AddComponent<engine::Animation>());
        AddAnimalRules(myself.AddComponent<engine::PoseRig>(), shape);
        // Pushed in species order, because Show uses the species number as the index.
        stand.stands.push_back({&myself, shape});
    }
    GameObject& cam = scene.CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<engine::Camera>().farClipPlane = 900;
    stand.camera = &cam.transform();
}

}  // namespace content
