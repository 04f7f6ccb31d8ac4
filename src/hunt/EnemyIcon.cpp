#include "hunt/EnemyIcon.h"

#include "hunt/GameController3.h"
#include "hunt/MiniMap.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& marker) {
    if (marker && marker->activeSelf()) marker->SetActive(false);
}

void Show(engine::GameObject& marker) {
    if (!marker.activeSelf()) marker.SetActive(true);
}

}  // namespace

const engine::NameTable* EnemyIcon::Names() const {
    static const auto table = engine::NameTable::Of<EnemyIcon>([](auto& t) {
        t.Message("OnDead", &EnemyIcon::OnDead);
        t.Message("Resurrection", &EnemyIcon::Resurrection);
    });
    return &table;
}

void EnemyIcon::Start() {
    // A level run by the older controller authors its map here; the newer one hands it over.
    if (!miniMap)
        if (GameController3* controller = GameController3::Instance.get()) miniMap = controller->miniMap;
    timer = timeRefreshInterval;
}

void EnemyIcon::Update() {
    MiniMap* map = miniMap.get();
    if (!map) return;
    if (timer > 0) {
        timer -= engine::Time::deltaTime();
        return;
    }
    Refresh(*map);
}

void EnemyIcon::Refresh(MiniMap& map) {
    const bool inCar = map.PlayerInCar();
    // Measured from whoever the map is centred on, drawn from that one's marker.
    engine::Transform* reference = (inCar ? map.playerCarTransform : map.playerFpsTransform).get();
    engine::Transform* referenceMarker =
        (inCar ? map.playerCarIndicatorTransformNear : map.playerFpsIndicatorTransform).get();
    if (!reference || !referenceMarker) return;

    const engine::Vector3 at = transform().position();
    const engine::Vector3 d = at - reference->position();
    const float s = d.sqrMagnitude();
    if (s < objectsDistance * objectsDistance) {
        Hide(indicatorFar);
        if (engine::GameObject* near = Marker(indicatorNear, indicatorNearTemplate)) {
            Show(*near);
            // The marker keeps its own heading; it only has to look straight down.
            const engine::Vector3 e = near->transform().eulerAngles();
            near->transform().SetPositionAndRotation({at.x, kNearMarkerHeight, at.z},
                                                     engine::Quaternion::Euler(90, e.y, e.z));
        }
    } else if (s < maxDistance * maxDistance) {
        Hide(indicatorNear);
        if (engine::GameObject* far = Marker(indicatorFar, indicatorFarTemplate)) {
            Show(*far);
            const engine::Vector3 centre = referenceMarker->position();
            engine::Vector3 edge = centre + d.normalized() * objectsDistance;
            edge.y = centre.y;
            far->transform().SetPosition(edge);
            far->transform().LookAt(centre);
        }
    } else {
        Hide(indicatorFar);
    }
    timer = timeRefreshInterval;
}

engine::GameObject* EnemyIcon::Marker(engine::Ref<engine::GameObject>& marker, const engine::Template& from) {
    if (!marker && from) marker = &engine::Instantiate(from);
    return marker.get();
}

void EnemyIcon::OnDead() {
    Hide(indicatorFar);
    Hide(indicatorNear);
    SetEnabled(false);
}

void EnemyIcon::Resurrection() {
    SetEnabled(true);
}

// The markers are loose objects of the level; an animal that goes for good takes them along.
void EnemyIcon::OnDestroy() {
    if (indicatorNear) engine::Destroy(*indicatorNear);
    if (indicatorFar) engine::Destroy(*indicatorFar);
}
