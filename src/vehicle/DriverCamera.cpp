/*
 * Enabling hides all listed objects; disabling shows them, whatever their earlier state.
 */
#include "vehicle/DriverCamera.h"

void DriverCamera::Show(bool on) {
    for (const auto& m : meshes)
        if (m) m->SetActive(on);
}

void DriverCamera::OnEnable() {
    Show(false);
}

void DriverCamera::OnDisable() {
    Show(true);
}
