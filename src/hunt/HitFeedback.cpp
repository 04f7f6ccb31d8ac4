/*
 * Turns the rifle's last hit into sights, sounds and counts. OnShot climbs from the struck
 * collider to look for an animal, spawns the puff and perhaps a splash, then chooses between the
 * plain hit's knock and the kill's sound and banner. Update swells the latest puff and splash
 * while they last. OnShot reads lastHit, so the rifle must have resolved its shot before the call.
 */
#include "hunt/HitFeedback.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "hunt/EnemyBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/Rifle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WaterVolume.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

// Raises a leading ASCII letter only: "lion" gives "Lion", while an empty name or one starting
// with another character comes back unchanged.
std::string Title(std::string_view name) {
    std::string s(name);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

void Show(engine::GameObject* o) {
    if (!o) return;
    o->SetActive(false);  // shown again: its countdown starts over
    o->SetActive(true);
}

}  // namespace

void HitFeedback::OnShot() {
    engine::Rifle* gun = rifle.get();
    if (!gun || !gun->lastHit || !gun->lastHit->collider) return;
    EnemyBase* enemy = nullptr;
    // The collider may sit on a child of the animal, so the search goes up the parents to the
    // nearest EnemyBase. Passing the root leaves null, and the shot gets a dust puff without
    // counting as a hit.
    for (engine::Transform* t = &gun->lastHit->collider->transform(); t && !enemy; t = t->parent())
        enemy = t->gameObject().GetComponent<EnemyBase>();
    Puff(gun->lastHit->point, enemy != nullptr);
    // Along the crosshair's line down to where it struck: through a pond on the way? The
    // splash goes up where the player saw the line meet the water.
    const engine::CharacterLook* look = gun->GetComponent<engine::CharacterLook>();
    const engine::Vector3 from =
        look ? look->AimOrigin() : gun->transform().position() + engine::Vector3::up() * 1.5f;
    if (auto water = engine::WaterVolume::Crossing(from, gun->lastHit->point)) Splash(*water);
    if (!enemy) return;
    ++hits;
    Show(hitMarker.get());
    // A further shot into the animal killed last finds it in lastKilled and takes the plain hit
    // branch, so hits rises but kills does not.
    const bool killed = enemy->Dead() && lastKilled.get() != enemy;
    if (!killed) {
        if (auto* s = hitSound.get()) s->Play();
        return;
    }
    ++kills;
    lastKilled = enemy;
    if (auto* s = killSound.get()) s->Play();
    if (auto* text = killBannerText.get())
        text->text =
            fmt::format("{} down: {} when collected", Title(AnimalName(enemy->Species())), enemy->Award());
    Show(killBanner.get());
}

void HitFeedback::Puff(const engine::Vector3& at, bool onAnimal) {
    auto& e = engine::Engine::Current();
    engine::GameObject& puff = e.CreateObject("ShotPuff");
    puff.transform().SetPosition(at);
    puff.transform().SetLocalScale(engine::Vector3::one() * 0.25f);
    auto& r = puff.AddComponent<engine::MeshRenderer>();
    r.primitive = engine::PrimitiveType::Sphere;
    r.material().color =
        onAnimal ? engine::Color{0.55f, 0.12f, 0.08f, 0.85f} : engine::Color{0.62f, 0.55f, 0.42f, 0.8f};
    e.Destroy(puff, puffSeconds);
    lastPuff = &puff;
}

void HitFeedback::Splash(const engine::Vector3& at) {
    // A white column over a ring of spray, thrown up and thinning as it spreads.
    auto& e = engine::Engine::Current();
    engine::GameObject& splash = e.CreateObject("ShotSplash");
    splash.transform().SetPosition(at);
    const engine::Color spray{0.88f, 0.93f, 0.97f, 0.7f};
    // Drops 0 to 4 form a ring of radius 0.22, a fifth of a turn (1.2566 radians) apart; i == 5 is
    // the tall column in the middle.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& drop = e.CreateObject("Spray", &splash.transform());
        float a = 1.2566f * static_cast<float>(i);
        bool column = i == 5;
        drop.transform().SetLocalPosition(
            column ? engine::Vector3{0, 0.35f, 0}
                   : engine::Vector3{0.22f * std::cos(a), 0.08f, 0.22f * std::sin(a)});
        drop.transform().SetLocalScale(column ? engine::Vector3{0.16f, 0.7f, 0.16f}
                                              : engine::Vector3::one() * 0.18f);
        auto& r = drop.AddComponent<engine::MeshRenderer>();
        r.primitive = engine::PrimitiveType::Sphere;
        r.castShadows = false;
        r.material().color = spray;
        r.material().unlit = true;  // foam: bright on every side
    }
    e.Destroy(splash, puffSeconds);
    lastSplash = &splash;
}

void HitFeedback::Update() {
    if (engine::GameObject* splash = lastSplash.get()) {
        // Scaling the parent also carries the drops outwards, since their offsets are local to it.
        const float grow = 1 + engine::Time::deltaTime() * 2.0f;
        splash->transform().SetLocalScale(splash->transform().localScale() * grow);
    }
    // The last puff swells and thins as the dust drifts.
    engine::GameObject* puff = lastPuff.get();
    if (!puff) return;
    // Growth compounds: at 60 frames a second each frame multiplies by about 1.042, so in 0.6
    // seconds a puff goes from 0.25 to roughly 1.1.
    const float grow = 1 + engine::Time::deltaTime() * 2.5f;
    puff->transform().SetLocalScale(puff->transform().localScale() * grow);
}
