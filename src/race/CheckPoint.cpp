/*
 * Hands the marker's own object name to the soundPlayer on "Main Camera", then destroys the marker
 * whether or not a camera or announcer was found.
 */
#include "race/CheckPoint.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/soundPlayer.h"

void CheckPoint::OnTriggerEnter(engine::Collider& other) {
    // The body carrying the collider decides: a loose collider is no player.
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body || !body->CompareTag("Player") || check) return;
    // Set before the announcer runs, so another trigger call returns early.
    check = true;
    if (engine::GameObject* camera = engine::Engine::Current().Find("Main Camera"))
        if (auto* announcer = camera->GetComponent<soundPlayer>())
            announcer->GotCheckPoint(gameObject().name);
    engine::Engine::Current().Destroy(gameObject());
}
