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
#include "hunt/HitFeedback.h"
#include "hunt/HunterWeapon.h"
#include "hunt/MiniMap.h"
#include "hunt/ScopeView.h"
#include "hunt/Stats.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/CharacterInput.h"
#include "platform/packages/character/CharacterLook.h"
#include "platform/packages/character/CharacterMotor.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/MuzzleFlash.h"
#include "progress/PlayerMoney2.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;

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
    // The rifle the arms reach for, with its muzzle flash; the garage's weapons take the place
    // of its own wood and steel, and the one chosen is shown and arms the rifle.
    GameObject& rifle = AddHunterRifle(hunter);
    AddHunterStride(hunter);
    DressFigure(hunter);  // the outfit stored in the garage
    for (const char* part : {"Stock", "Butt", "Receiver", "ForeEnd", "Barrel", "Scope", "Lens"})
        if (engine::Transform* t = rifle.transform().Find(part)) t->gameObject().SetActive(false);
    GameObject& hands = AddAnchor(rifle, "Hands", {0, 0, 0.2f});
    hands.AddComponent<SelectedObjectIndex>().key = kWeaponChoiceKey;
    auto& weapons = hands.AddComponent<WeaponItems>();
    weapons.weapons = BuildWeapons(hands);
    hunter.AddComponent<engine::CharacterMotor>();
    auto& look = hunter.AddComponent<engine::CharacterLook>();
    look.cameraTransform = &camera.transform();
    // Well to the right of his shoulder: he stands in the left third, the middle of the view
    // stays free to aim.
    look.shoulder = {1.5f, 1.75f, 0};
    look.cameraDistance = 2.6f;
    auto& gun = hunter.AddComponent<engine::Rifle>();
    hunter.AddComponent<HunterWeapon>().weaponItems = &weapons;  // sets gun.model to the chosen weapon
    gun.model = &rifle;
    GameObject& muzzle = rifle.transform().Find("Muzzle")->gameObject();
    auto& flash = muzzle.AddComponent<engine::MuzzleFlash>();
    flash.flash = &muzzle.transform().Find("Flash")->gameObject();
    engine::Ref<engine::Rifle> shooter(&gun);
    flash.shotsFired = [shooter] { return shooter ? shooter->shotsFired : 0; };
    hunter.AddComponent<engine::CharacterInput>();
    auto& bang = hunter.AddComponent<engine::AudioSource>();
    bang.playOnAwake = false;
    if (auto* audio = engine::Audio::Current()) bang.clip = audio->Clip("shot");
    return hunter;
}

namespace {

// The level's fire control: every shot, from the Fire button, the pad's trigger or a "Fire"
// message, is heard and frightens the animals nearby.
void BindFireControl(GameController3& controller, GameObject& hunter, HitFeedback& feedback) {
    auto* gun = hunter.GetComponent<engine::Rifle>();
    if (!gun) return;
    feedback.rifle = gun;
    gun->onShot.AddListener(
        [level = engine::Ref<GameController3>(&controller),
         bang = engine::Ref<engine::AudioSource>(hunter.GetComponent<engine::AudioSource>()),
         shown = engine::Ref<HitFeedback>(&feedback)] {
            if (bang) bang->Play();
            if (shown) shown->OnShot();
            if (level) level->PlayerShoot();
        });
}

engine::AudioSource& AddSound(GameObject& o, const char* clip) {
    auto& s = o.AddComponent<engine::AudioSource>();
    s.playOnAwake = false;
    if (auto* audio = engine::Audio::Current()) s.clip = audio->Clip(clip);
    return s;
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
    auto& feedback = gc.AddComponent<HitFeedback>();
    feedback.hitSound = &AddSound(gc, "hit");
    feedback.killSound = &AddSound(gc, "kill");
    BindFireControl(controller, hunter, feedback);
    GameObject& driver = engine::Instantiate(DriverFigureTemplate(), s.walkerStart);
    driver.SetActive(false);  // the controller switches it on to board
    controller.playerDummyDriver = &driver;

    HudParts hud = BuildHuntHud(scene, controller, stats, s.species, s.retryScene, s.pointsFor);
    feedback.hitMarker = hud.hitMarker;
    feedback.killBanner = hud.killBanner;
    feedback.killBannerText = hud.killBannerText;
    auto& scope = gc.AddComponent<ScopeView>();
    scope.rifle = hunter.GetComponent<engine::Rifle>();
    scope.overlay = hud.scopeOverlay;
    scope.crosshair = hud.crosshair;
    scope.scopeBtn = hud.zoomBtn;
    BuildCarDash(*hud.carGui, carCamera);
    markers::MiniMapRig map = markers::BuildMiniMap(scene, s.carDistance);
    controller.miniMap = map.map;
    markers::AddMiniMapView(*hud.fpsGui, map);
    markers::AddMiniMapView(*hud.carGui, map);
    return {&controller, &hunter, hud.canvas};
}

}  // namespace content
