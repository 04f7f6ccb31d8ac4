// An animal's two minimap markers: one over the animal while it is near the player, one at
// the map's edge pointing towards it while it is farther, none beyond `maxDistance`. The
// markers are made the first time they are needed, vanish when the animal is collected
// ("OnDead") and come back once it returns ("Resurrection").
#pragma once

#include "platform/engine/Engine.h"

class MiniMap;

class EnemyIcon : public engine::Behaviour {
public:
    static constexpr float kNearMarkerHeight = 250;  // world height of the marker over the animal

    // Authored with the animal.
    engine::Template indicatorNearTemplate;  // the marker over the animal; none: no near marker
    engine::Template indicatorFarTemplate;   // the marker at the map edge; none: no far marker
    float timeRefreshInterval = 0.1f;        // seconds between two marker updates
    float objectsDistance = 0;  // world units: the near marker shows within it; the far one sits at it
    float maxDistance = 0;      // world units beyond which the animal has no marker

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const engine::NameTable* Names() const override;

    // The animal has been collected: both markers go at once and updates stop.
    void OnDead();
    // The animal is back: updates resume and bring the markers back.
    void Resurrection();

    // ---- run time ----
    engine::Ref<engine::GameObject> indicatorNear;  // made on first need
    engine::Ref<engine::GameObject> indicatorFar;   // made on first need
    engine::Ref<MiniMap> miniMap;                   // from the level's controller
    float timer = 0;                                // seconds until the next update

private:
    void Refresh(MiniMap& map);
    engine::GameObject* Marker(engine::Ref<engine::GameObject>& marker, const engine::Template& from);
};
