#include "content/hunt/PlayerRig.h"

#include "content/characters/DriverFigure.h"
#include "content/characters/Outfit.h"
#include "content/common/Parts.h"
#include "content/garage/WeaponModels.h"
#include "content/hunt/HuntHud.h"
#include "content/markers/MiniMapLayer.h"
#include "content/markers/MiniMapRig.h"
#include "content/vehicles/CarDash.h"
#include "garage/SelectedObjectIndex.h"
#include "garage/WeaponItems.h"
#include "hunt/GameController3.h"
#include "hunt/HunterWeapon.h"
#include "hunt/MiniMap.h"
#include "hunt/Stats.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/render/Camera.h"
#include "progress/PlayerMoney2.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

namespace {

GameObject& AddCamera(engine::Scene& scene, const std::string& name) {
    GameObject& o = scene.CreateObject(name);
    o.tag = "MainCamera";
    auto& cam = o.AddComponent<engine::Camera>();
    cam.fieldOfView = 60;
    cam.nearClipPlane = 0.3f;
    cam.farClipPlane = 450;
    cam.cullingMask = ExcludeMiniMap(~0);  // the markers are for the minimap alone
    return o;
}

GameObject& BuildHunter(engine::Scene& scene, const engine::Vector3& at, GameObject& camera) {
    GameObject& hunter = scene.CreateObject("Hunter");
    hunter.tag = "PlayerFPS";  // the entrance, the animals and the level edges know him by it
    hunter.transform().SetPosition(at);
    BuildHunterModel(hunter, {0.3f, 0.36f, 0.2f});
    DressFigure(hunter);  // the outfit stored in the garage
    // The weapons in his hands: the one chosen in the garage is shown and arms the rifle.
    GameObject& hands =
        AddAnchor(hunter.transform().Find("Body")->gameObject(), "Hands", {0.3f, 0.45f, 0.25f});
    hands.AddComponent<SelectedObjectIndex>().key = kWeaponChoiceKey;
    auto& weapons = hands.AddComponent<WeaponItems>();
    weapons.weapons = BuildWeapons(hands);
    hunter.AddComponent<engine::CharacterMotor>();
    auto& look = hunter.AddComponent<engine::CharacterLook>();
    look.cameraTransform = &camera.transform();
    look.shoulder = {0.8f, 1.7f, 0};  // over the right shoulder: the middle of the view stays free to aim
    look.cameraDistance = 3.2f;
    auto& gun = hunter.AddComponent<engine::Rifle>();
    hunter.AddComponent<HunterWeapon>().weaponItems = &weapons;
    gun.mouseFires =
        false;  // the first finger is also the mouse: with the touch display, the Fire button shoots
    hunter.AddComponent<engine::CharacterInput>();
    auto& bang = hunter.AddComponent<engine::AudioSource>();
    bang.playOnAwake = false;
    if (auto* audio = engine::Audio::Current()) bang.clip = audio->Clip("shot");
    return hunter;
}

// The level's fire control: every shot, from the Fire button, the pad's trigger or a "Fire"
// message, is heard and frightens the animals nearby.
void BindFireControl(GameController3& controller, GameObject& hunter) {
    auto* gun = hunter.GetComponent<engine::Rifle>();
    if (!gun) return;
    gun->onShot.AddListener(
        [level = engine::Ref<GameController3>(&controller),
         bang = engine::Ref<engine::AudioSource>(hunter.GetComponent<engine::AudioSource>())] {
            if (bang) bang->Play();
            if (level) level->PlayerShoot();
        });
}

}  // namespace

PlayerRig BuildPlayerRig(engine::Scene& scene, const PlayerRigSettings& s) {
    GameObject& gc = scene.CreateObject("GameController");
    auto& controller = gc.AddComponent<GameController3>();
    auto& wallet = gc.AddComponent<PlayerMoney2>();
    if (auto* audio = engine::Audio::Current()) wallet.moneySfx = audio->Clip("coin");
    auto& stats = gc.AddComponent<Stats>();
    controller.stats = &stats;

    GameObject& tpsCamera = AddCamera(scene, "TpsCamera");
    GameObject& carCamera = AddCamera(scene, "CarCamera");
    carCamera.AddComponent<engine::VehicleCamera>();
    controller.playerTpsCamera = &tpsCamera;
    controller.playerCarCamera = &carCamera;

    GameObject& hunter = BuildHunter(scene, s.walkerStart, tpsCamera);
    controller.playerPerson = &hunter;
    BindFireControl(controller, hunter);
    GameObject& driver = engine::Instantiate(DriverFigureTemplate(), s.walkerStart);
    driver.SetActive(false);  // the controller switches it on to board
    controller.playerDummyDriver = &driver;

    HudParts hud = BuildHuntHud(scene, controller, stats, s.species, s.retryScene, s.pointsFor);
    BuildCarDash(*hud.carGui, carCamera);
    markers::MiniMapRig map = markers::BuildMiniMap(scene, s.carDistance);
    controller.miniMap = map.map;
    markers::AddMiniMapView(*hud.fpsGui, map);
    markers::AddMiniMapView(*hud.carGui, map);
    return {&controller, &hunter, hud.canvas};
}

}  // namespace content
