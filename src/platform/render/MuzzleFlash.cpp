/*
 * Compares the weapon's shot count with the last one seen on each late update, and shows the flash
 * child after a change until its time runs out.
 */
#include "platform/render/MuzzleFlash.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

void MuzzleFlash::Start() {
    if (shotsFired) seen = shotsFired();
    if (GameObject* f = flash.get()) f->SetActive(false);
}

void MuzzleFlash::LateUpdate() {
    GameObject* f = flash.get();
    if (!f || !shotsFired) return;
    if (int shots = shotsFired(); shots != seen) {
        seen = shots;
        shownFor = 0;
        // Successive counts turn it 47 degrees further, wrapped at 360: a count of 8 gives 376, so
        // 16.
        f->transform().SetLocalEulerAngles({0, 0, static_cast<float>(seen * 47 % 360)});
        f->SetActive(true);
        return;
    }
    if (shownFor < 0) return;
    // Counted in unscaled time: a shot taken in slow motion still flashes briefly.
    shownFor += Time::unscaledDeltaTime();
    if (shownFor >= duration) {
        shownFor = -1;
        f->SetActive(false);
    }
}

}  // namespace engine
