/*
 * Builds the shared pieces of a car showroom, each function adding its own objects to the scene
 * and returning what the caller must wire further. The camera has to be made before the orbit,
 * which is added onto it and given a target of its own. The cars come back in the order of
 * CarLooks, all of them standing in one place, and nothing here picks which one is shown.
 */
#include "content/garage/Showroom.h"

#include "content/vehicles/Cars.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "vehicle/MouseOrbitImproved.h"

namespace content {

using engine::GameObject;
using engine::Quaternion;

void AddShowroomLight(engine::Scene& scene, const engine::Color& sky, const engine::Vector3& sunAngles) {
    GameObject& env = scene.CreateObject("Environment");
    auto& air = env.AddComponent<engine::RenderSettings>();
    air.ambientLight = {0.5f, 0.5f, 0.55f, 1};
    air.skyColor = sky;
    GameObject& sun = scene.CreateObject("Light");
    sun.transform().SetEulerAngles(sunAngles);
    auto& light = sun.AddComponent<engine::Light>();
    light.color = {1, 0.97f, 0.9f};
    light.intensity = 0.9f;
}

std::vector<engine::Ref<GameObject>> PlaceShowroomCars(engine::Scene& scene, const engine::Vector3& at,
                                                       float yaw) {
    // Place and yaw are set on the stand alone, so moving or turning it carries all the cars
    // along.
    GameObject& stand = scene.CreateObject("Cars");
    stand.transform().SetPosition(at);
    stand.transform().SetEulerAngles({0, yaw, 0});
    std::vector<engine::Ref<GameObject>> cars;
    for (const CarLook& look : CarLooks()) {
        GameObject& car =
            engine::Instantiate(CarTemplate(look), {}, Quaternion::identity(), &stand.transform());
        // The zero local pose makes each car take the stand's place and heading exactly, so the
        // cars overlap until the caller hides all but one.
        car.transform().SetLocalPosition({});
        car.transform().SetLocalRotation(Quaternion::identity());
        cars.push_back(&car);
    }
    return cars;
}

GameObject& AddGarageCamera(engine::Scene& scene) {
    GameObject& camera = scene.CreateObject("GarageCamera");
    camera.tag = "MainCamera";
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.fieldOfView = 55;
    cam.nearClipPlane = 0.1f;
    cam.farClipPlane = 120;
    return camera;
}

MouseOrbitImproved& AddCarOrbit(engine::Scene& scene, GameObject& camera, const CarOrbit& o) {
    auto& orbit = camera.AddComponent<MouseOrbitImproved>();
    // The orbit follows a transform, not a fixed point, so the target gets an object of its own in
    // the scene.
    orbit.target = &scene.CreateObject(o.targetName).transform();
    orbit.target->SetPosition(o.target);
    orbit.distance = o.distance;
    orbit.minDistance = o.minDistance;
    orbit.maxDistance = o.maxDistance;
    orbit.pinchSpeed = 0.4f;
    orbit.initXAngle = 0;
    orbit.autoRotate = o.autoRotate;
    return orbit;
}

}  // namespace content
