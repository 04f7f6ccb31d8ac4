// What a shot shows and sounds like: a puff of dust or hair where it lands (and a splash
// where it goes into water), and on an animal
// a hit marker over the crosshair and a knock; a kill rings out and a short banner names the
// species and what it is worth. The level's fire control calls OnShot after every shot.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class EnemyBase;
namespace engine {
class AudioSource;
class Rifle;
class Text;
}  // namespace engine

class HitFeedback : public engine::Behaviour {
public:
    // Authored with the level.
    engine::Ref<engine::Rifle> rifle;
    engine::Ref<engine::GameObject> hitMarker;   // shown a moment over the crosshair (switches itself off)
    engine::Ref<engine::GameObject> killBanner;  // the same, a little longer
    engine::Ref<engine::Text> killBannerText;
    engine::Ref<engine::AudioSource> hitSound;
    engine::Ref<engine::AudioSource> killSound;
    float puffSeconds = 0.6f;

    void OnShot();
    void Update() override;

    // ---- run time ----
    int hits = 0;   // shots that struck an animal
    int kills = 0;  // of those, the ones that brought it down
    engine::Ref<engine::GameObject> lastPuff;
    engine::Ref<engine::GameObject> lastSplash;

private:
    void Puff(const engine::Vector3& at, bool onAnimal);
    void Splash(const engine::Vector3& at);
    engine::Ref<EnemyBase> lastKilled;
};
