#include "content/garage/GarageScene.h"

#include <initializer_list>

#include "content/garage/GarageHud.h"
#include "content/garage/GarageRoom.h"
#include "garage/GarageController2.h"
#include "platform/audio/Audio.h"
#include "progress/PlayerMoney2.h"
#include "services/AdsManager.h"
#include "services/SocialInstance.h"

namespace content {

namespace {

// "Hunt" goes through the level preview, which loads the level the menu chose; a build
// without the menus goes straight to the forest.
void LoadFirstOf(std::initializer_list<const char*> scenes) {
    engine::Time::SetTimeScale(1);
    engine::Engine& e = engine::Engine::Current();
    for (const char* name : scenes)
        if (e.HasScene(name)) {
            e.LoadScene(name);
            return;
        }
}

// The process-wide services, for a run that starts here; a later copy removes itself.
void BuildServices(engine::Scene& scene) {
    scene.CreateObject("AdsManager").AddComponent<AdsManager>().placementGameId = "ridgeback-demo";
    scene.CreateObject("SocialInstance").AddComponent<SocialInstance>();
}

}  // namespace

void BuildGarage(engine::Scene& scene) {
    GarageRoom room = BuildGarageRoom(scene);
    engine::GameObject& gc = scene.CreateObject("GarageController");
    auto& wallet = gc.AddComponent<PlayerMoney2>();
    if (auto* audio = engine::Audio::Current()) wallet.moneySfx = audio->Clip("coin");
    auto& controller = gc.AddComponent<GarageController2>();
    controller.money = &wallet;
    BuildGarageHud(
        scene, room, controller,
        [] {
            LoadFirstOf({"preview", "hunt_forest"});
        },
        [] { LoadFirstOf({"menu"}); });
    BuildServices(scene);
}

}  // namespace content
