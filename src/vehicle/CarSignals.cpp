#include "vehicle/CarSignals.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/vehicle/DriveController.h"
#include "vehicle/CarLights.h"
#include "vehicle/Tachometr.h"

void CarSignals::Start() {
    drive = GetComponent<engine::DriveController>();
}

void CarSignals::LateUpdate() {
    if (!drive) return;
    // The lamps are told only on a change, so a button's flash is not undone every frame.
    const int rev = drive->Reversing() ? 1 : 0, brake = drive->Braking() ? 1 : 0;
    if (lights && rev != reversing) lights->RearMove(rev == 1);
    if (lights && brake != braking) lights->StopMove(brake == 1);
    reversing = rev;
    braking = brake;
    if (tachometr) tachometr->SetCurrentRpm(drive->Rpm());
}
