#include "hunt/HitFeedback.h"

#include <fmt/format.h>

#include <string>

#include "hunt/EnemyBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/packages/character/Rifle.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace {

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
    for (engine::Transform* t = &gun->lastHit->collider->transform(); t && !enemy; t = t->parent())
        enemy = t->gameObject().GetComponent<EnemyBase>();
    Puff(gun->lastHit->point, enemy != nullptr);
    if (!enemy) return;
    ++hits;
    Show(hitMarker.get());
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

void HitFeedback::Update() {
    // The last puff swells and thins as the dust drifts.
    engine::GameObject* puff = lastPuff.get();
    if (!puff) return;
    const float grow = 1 + engine::Time::deltaTime() * 2.5f;
    puff->transform().SetLocalScale(puff->transform().localScale() * grow);
}
