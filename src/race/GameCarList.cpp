/*
 * Awake reads the stored index, lists the child cars, switches off those not chosen and places the
 * chosen one. Chosen then gives other code the car to drive, film and record; RaceSession asks for
 * it from its own Start.
 */
#include "race/GameCarList.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "progress/Prefs.h"

void GameCarList::Awake() {
    engine::Engine& e = engine::Engine::Current();
    carStartPointT = e.Find("StartPoint");
    if (!carStartPointT) engine::Debug::LogWarning("SceneObject StartPoint not found. This is NO GOOD !");
    if (!e.Find("Camera"))
        engine::Debug::LogWarning("SceneObject Multipurpose Camera Rig not found. This is NO GOOD !");
    // Without a store or the key, currentCar stays 0, the first child.
    if (engine::PrefStore* store = Prefs::Store())
        if (store->HasKey("SelectedCarIndex")) currentCar = store->GetInt("SelectedCarIndex");
    carList.clear();
    const int n = transform().childCount();
    for (int i = 0; i < n; ++i) {
        engine::GameObject& car = transform().GetChild(i)->gameObject();
        // Every child is listed, even those switched off, so a list index equals the child index
        // that currentCar refers to.
        carList.emplace_back(&car);
        // The chosen car keeps the state it was authored with: it is never switched on here.
        if (i != currentCar) car.SetActive(false);
    }
    engine::GameObject* chosen = Chosen();
    if (chosen && carStartPointT)
        chosen->transform().SetPositionAndRotation(carStartPointT->transform().position(),
                                                   carStartPointT->transform().rotation());
}

engine::GameObject* GameCarList::Chosen() const {
    // An index of 7 with five cars gives null here, and Awake has then switched all five off.
    // Callers have to check for null.
    if (currentCar < 0 || currentCar >= static_cast<int>(carList.size())) return nullptr;
    return carList[static_cast<size_t>(currentCar)].get();
}
