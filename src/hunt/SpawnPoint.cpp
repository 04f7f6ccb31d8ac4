/*
 * Settles on a car index, creates that car at this object's pose and passes it to the controller;
 * with no usable index or template, no car appears.
 */
#include "hunt/SpawnPoint.h"

#include <fmt/format.h>

#include "garage/SelectedObjectIndex.h"
#include "hunt/GameController3.h"
#include "platform/engine/Engine.h"

void SpawnPoint::Awake() {
    selectedCar = GetComponent<SelectedObjectIndex>();
}

void SpawnPoint::Start() {
    const int count = static_cast<int>(cars.size());
    int index = testIndex;
    // With 5 cars a testIndex of 7 is reported and becomes -1, which leads to the saved choice
    // below.
    if (index >= count) {
        engine::Debug::LogWarning(fmt::format(
            "SpawnPoint: testIndex {} is outside the list of {} cars; using the saved choice", index, count));
        index = -1;
    }
    if (index < 0) {
        if (!selectedCar) return;
        index = selectedCar->ValueFor(count);
        if (index < 0) return;
    }
    if (!cars[index]) return;
    const engine::Transform& here = transform();
    engine::GameObject& copy = engine::Instantiate(cars[index], here.position(), here.rotation());
    // Activated before the controller receives it, whatever state the template had.
    copy.SetActive(true);
    car = &copy;
    // The controller's start routine waits to the end of this frame and picks it up.
    if (GameController3::Instance) GameController3::Instance->SetVehicle(&copy);
}
