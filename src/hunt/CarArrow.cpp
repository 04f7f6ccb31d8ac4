#include "hunt/CarArrow.h"

#include "hunt/GameController3.h"

void CarArrow::Start() {
    offset = {0, offsetY, 0};
    StartCoroutine(TakeVehicle());
}

// The vehicle spawn point stores the vehicle during the first frame; by its end it is there.
engine::Routine CarArrow::TakeVehicle() {
    co_await engine::WaitForEndOfFrame();
    if (GameController3* controller = GameController3::Instance.get())
        if (engine::GameObject* car = controller->Vehicle()) target = &car->transform();
}

void CarArrow::FixedUpdate() {
    const engine::Transform* car = target.get();
    if (!car) return;
    transform().SetPositionAndRotation(car->position() + offset,
                                       engine::Quaternion::Euler(0, car->eulerAngles().y, 0));
}
