#include "content/garage/GarageScene.h"

#include "content/garage/GarageHud.h"
#include "content/garage/GarageRoom.h"
#include "garage/GarageController2.h"
#include "platform/audio/Audio.h"
#include "progress/PlayerMoney2.h"
#include "services/AdsManager.h"
#include "services/SocialInstance.h"

namespace content {

namespace {

// Where the Hunt button leads until the level preview of the menus chooses the level.
constexpr const char* kHuntScene = "hunt_forest";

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
    BuildGarageHud(scene, room, controller, [] {
        engine::Time::SetTimeScale(1);
        engine::Engine::Current().LoadScene(kHuntScene);
    });
    BuildServices(scene);
}

}  // namespace content
