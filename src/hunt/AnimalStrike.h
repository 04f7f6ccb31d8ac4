// What makes a dangerous animal go for the hunter: when the walker comes within charging
// range in front of it, it sends itself "Attack" (it runs at him); within striking range
// in front of it, "CloserAttack" (the strike that ends the level). It never strikes unwarned:
// the first time it goes for him it calls out (`call`) and runs at him, and the strike comes
// `warnSeconds` later at the soonest. Harmless species do not carry it. A hunter sitting in
// his car is safe.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace engine {
class AudioSource;
}

class EnemyBase;

class AnimalStrike : public engine::Behaviour {
public:
    // Authored with the animal.
    float strikeRange = 2.5f;   // world units from the animal to the walker for a strike
    float chargeRange = 0;      // world units within which it charges; 0 never charges
    float faceAngle = 50;       // degrees either side of its heading that count as facing him
    float strikeThinkTime = 3;  // think time sent with "CloserAttack"
    float chargeThinkTime = 4;  // think time sent with "Attack"
    float interval = 0.5f;      // seconds between two messages, so a charge is not re-sent every step
    float warnSeconds = 2;      // from the call to the earliest strike

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // ---- run time ----
    engine::Ref<EnemyBase> enemy;            // the animal's behaviour on this object
    engine::Ref<engine::GameObject> player;  // the walker, from the level controller
    engine::Ref<engine::Transform> playerTransform;
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::AudioSource> call;  // its roar, heard as it goes for him; may be empty
    float wait = 0;                         // seconds until it may send again
    float warned = -1;                      // seconds since it called out at him; negative: not going for him
};
