#include "hunt/MiniMap.h"

#include "hunt/GameController3.h"

namespace {

// Looking straight down, turned with the object's heading: up on the map is where it faces.
engine::Quaternion FacingDown(const engine::Transform& t) {
    return engine::Quaternion::Euler(90, t.eulerAngles().y, 0);
}

void SetActive(const engine::Ref<engine::Transform>& t, bool active) {
    if (t && t->gameObject().activeSelf() != active) t->gameObject().SetActive(active);
}

}  // namespace

LevelController* MiniMap::Level() const {
    if (level) return level.get();
    return GameController3::Instance.get();
}

bool MiniMap::PlayerInCar() const {
    const LevelController* controller = Level();
    return controller && controller->playerInCar;
}

void MiniMap::Start() {
    StartCoroutine(TakePlayer());
}

// The vehicle spawn point stores the vehicle during the first frame; by its end it is there.
engine::Routine MiniMap::TakePlayer() {
    co_await engine::WaitForEndOfFrame();
    LevelController* controller = Level();
    if (!controller) co_return;
    if (engine::GameObject* walker = controller->Player()) playerFpsTransform = &walker->transform();
    if (engine::GameObject* car = controller->Vehicle()) playerCarTransform = &car->transform();
}

void MiniMap::Update() {
    engine::Transform* walker = playerFpsTransform.get();
    engine::Transform* car = playerCarTransform.get();
    if (!walker || !car) return;
    if (PlayerInCar())
        FollowVehicle(*car);
    else
        FollowWalker(*walker, *car);
}

void MiniMap::FollowVehicle(const engine::Transform& car) {
    SetActive(playerFpsIndicatorTransform, false);
    const engine::Vector3 at = car.position();
    const engine::Quaternion heading = FacingDown(car);
    // Both vehicle markers keep the active state they had when the player got in.
    if (playerCarIndicatorTransformNear)
        playerCarIndicatorTransformNear->SetPositionAndRotation({at.x, kMarkerHeight, at.z}, heading);
    if (miniMapCamera) miniMapCamera->SetPositionAndRotation({at.x, kCameraHeight, at.z}, heading);
}

void MiniMap::FollowWalker(const engine::Transform& walker, const engine::Transform& car) {
    const engine::Vector3 at = walker.position();
    const engine::Quaternion heading = FacingDown(walker);
    SetActive(playerFpsIndicatorTransform, true);
    if (playerFpsIndicatorTransform)
        playerFpsIndicatorTransform->SetPositionAndRotation({at.x, kMarkerHeight, at.z}, heading);
    if (miniMapCamera) miniMapCamera->SetPositionAndRotation({at.x, kCameraHeight, at.z}, heading);

    const engine::Vector3 d = car.position() - at;
    if (d.sqrMagnitude() < carDistance * carDistance) {
        // The near marker stays where the vehicle was last seen from inside it.
        SetActive(playerCarIndicatorTransformFar, false);
        SetActive(playerCarIndicatorTransformNear, true);
        return;
    }
    SetActive(playerCarIndicatorTransformFar, true);
    SetActive(playerCarIndicatorTransformNear, false);
    engine::Transform* far = playerCarIndicatorTransformFar.get();
    if (!far) return;
    // Without the walker's marker the edge is measured from the map's centre at marker height.
    const engine::Vector3 centre = playerFpsIndicatorTransform ? playerFpsIndicatorTransform->position()
                                                               : engine::Vector3{at.x, kMarkerHeight, at.z};
    engine::Vector3 edge = centre + d.normalized() * carDistance;
    edge.y = centre.y;
    far->SetPosition(edge);
    far->LookAt(centre);
    far->Rotate(engine::Vector3{90, 0, 0}, engine::Space::Self);
}
