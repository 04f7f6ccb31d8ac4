/*
 * Turns a world layout, the species data and the list of car looks into ready parts for a level.
 * The functions keep no state between calls and do not depend on one another, so a level may use
 * them in any order.
 */
#include "content/hunt/LevelParts.h"

#include <algorithm>

#include "content/animals/Animals.h"
#include "content/garage/CarPaints.h"
#include "content/markers/Markers.h"
#include "content/vehicles/Cars.h"
#include "hunt/EnemyIcon.h"
#include "hunt/MiniMap.h"

namespace content {

using engine::Vector3;

int StatisticsPoints(Animal a) {
    // Whole-number division: an award of 250 gives 2, and one of 50 gives 0, which is raised to 1
    // so that a kill still counts.
    return std::max(1, Species(a).moneyAward / 100);
}

std::vector<engine::Template> GarageCars() {
    std::vector<engine::Template> cars;
    for (size_t i = 0; i < CarLooks().size(); ++i)
        cars.push_back(PaintedCarTemplate(static_cast<int>(i)));
    return cars;
}

engine::GameObject& AddCarSpawnPoint(engine::Scene& scene, const WorldLayout& w, MiniMap* map) {
    engine::GameObject& point = scene.CreateObject("CarSpawnPoint");
    point.transform().SetPosition(w.carStart + Vector3{0, 0.3f, 0});
    point.transform().SetEulerAngles({0, w.carYaw, 0});
    // Map and marker may each be missing; the spawn point is made all the same.
    if (map)
        if (engine::Transform* near = map->playerCarIndicatorTransformNear.get())
            near->SetPositionAndRotation({w.carStart.x, MiniMap::kMarkerHeight, w.carStart.z},
                                         engine::Quaternion::Euler(90, w.carYaw, 0));
    return point;
}

void AddMapIcon(engine::GameObject& animal, MiniMap* map) {
    auto& icon = animal.AddComponent<EnemyIcon>();
    icon.indicatorNearTemplate = markers::AnimalMarkerNear();
    icon.indicatorFarTemplate = markers::AnimalMarkerFar();
    icon.objectsDistance = 150;
    icon.maxDistance = 320;
    if (map) icon.miniMap = map;
}

std::array<EdgeWall, 4> EdgeWalls(const WorldLayout& w) {
    // The walls stand 10 inside the edge: a size of 1000 puts them 490 from the centre. Each runs
    // the full size, so they cross at the corners and leave no gap.
    const float half = w.size / 2 - 10;
    return {{{w.centre + Vector3{0, 0, half}, {w.size, 60, 4}},
             {w.centre + Vector3{0, 0, -half}, {w.size, 60, 4}},
             {w.centre + Vector3{half, 0, 0}, {4, 60, w.size}},
             {w.centre + Vector3{-half, 0, 0}, {4, 60, w.size}}}};
}

}  // namespace content
