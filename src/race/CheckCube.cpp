/*
 * Collecting the pickup happens in two stages. OnTriggerEnter hides the mesh and disables the
 * collider through Arm but leaves the object active, so its AudioSource can finish the click;
 * Deactivate then switches the whole object off. When the object is switched on again, OnEnable
 * reverses the first stage. In between, the parent object gets "CheckpointTriggered".
 */
#include "race/CheckCube.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

void CheckCube::Start() {
    gameObject().AddComponent<engine::AudioSource>();
    // The first source of the object plays the click; a missing sound leaves it silent.
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->playOnAwake = false;
        auto* audio = engine::Audio::Current();
        source->clip = audio ? audio->Clip(clickSound) : nullptr;
    }
}

void CheckCube::Update() {
    // Scaled by frame time, so speed does not depend on the frame rate: at 50 degrees per second,
    // a 0.02 s frame turns it 1 degree.
    if (rotateSpeed > 0) transform().Rotate({0, rotateSpeed * engine::Time::deltaTime(), 0});
}

void CheckCube::Arm(bool on) {
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(on);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(on);
}

void CheckCube::OnEnable() {
    Arm(true);
}

void CheckCube::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    auto* source = GetComponent<engine::AudioSource>();
    if (source) source->Play();
    Arm(false);  // hidden, and it cannot fire again
    if (engine::Transform* parent = transform().parent())
        parent->gameObject().SendMessage("CheckpointTriggered");
    // A 0.3 s clip keeps the hidden object active for 0.3 s. With no source or clip there is
    // nothing to wait for.
    if (source && source->clip)
        Invoke("Deactivate", source->clip->length());
    else
        Deactivate();
}

void CheckCube::Deactivate() {
    gameObject().SetActive(false);
}

// The string given to Invoke above has to match this entry.
const engine::NameTable* CheckCube::Names() const {
    static const auto table =
        engine::NameTable::Of<CheckCube>([](auto& t) { t.Message("Deactivate", &CheckCube::Deactivate); });
    return &table;
}
