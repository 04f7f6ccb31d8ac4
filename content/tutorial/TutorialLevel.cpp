/*
 * Builds the hunting tutorial: the forest, the player rig, a car spawn point and one stag, with a
 * chain of numbered hints laid over them. Trigger zones, HUD buttons, the dialogs' OK buttons and
 * the events of TutorialWatch carry the player forward, either by hiding one phase and showing the
 * next through Utils or by calling a step method of Tutorial_1. Several handlers compare
 * tutorialPhase first, so an event out of turn changes nothing. The rig must exist before its HUD
 * is searched, and Utils and Tutorial_1 before the hints capture them.
 */
#include "content/tutorial/TutorialLevel.h"

#include <string>

#include "content/animals/Animals.h"
#include "content/common/Parts.h"
#include "content/hunt/PlayerRig.h"
#include "content/levels/World.h"
#include "content/markers/Markers.h"
#include "content/tutorial/TutorialHints.h"
#include "content/tutorial/TutorialRoute.h"
#include "content/vehicles/Cars.h"
#include "garage/SelectedObjectIndex.h"
#include "hunt/EnemyBase.h"
#include "hunt/EnemyIcon.h"
#include "hunt/GameController3.h"
#include "hunt/SpawnPoint.h"
#include "menus/UniversalTrigger.h"
#include "menus/Utils.h"
#include "platform/packages/character/Rifle.h"
#include "platform/packages/joystick/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tutorial/TriggerEndTutorial_1.h"
#include "tutorial/TutorialWatch.h"
#include "tutorial/Tutorial_1.h"

namespace content {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Phases run from 0 to 12; a new one needs this raised, since it sizes the dialog and arrow lists
// that are written by index.
constexpr int kPhases = 13;

GameObject& Child(GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? t->gameObject() : root;  // the rig always has these; the root keeps a typo harmless
}

// A marked place on the ground: a flat ring and a beacon seen from afar.
GameObject& AddZoneMark(engine::Scene& scene, const std::string& name, const Vector3& at) {
    GameObject& zone = scene.CreateObject(name);
    zone.transform().SetPosition(at);
    // The cylinder is 2 high before scaling, so the ring lies between 0 and 0.1 m and the beacon,
    // scaled by 6 about a centre at 6, stands from the ground to 12 m.
    AddPart(zone, "Ring", engine::PrimitiveType::Cylinder, {0, 0.05f, 0}, {9, 0.05f, 9},
            {0.95f, 0.78f, 0.15f});
    AddPart(zone, "Beacon", engine::PrimitiveType::Cylinder, {0, 6, 0}, {0.35f, 6, 0.35f}, {1, 0.55f, 0.1f});
    return zone;
}

// A trigger volume that runs `enter` when a collider tagged `tag` comes in.
UniversalTrigger& AddZoneTrigger(engine::Scene& scene, const std::string& name, const Vector3& at,
                                 const Vector3& size, const std::string& tag, bool liveFromStart) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    auto& zone = o.AddComponent<UniversalTrigger>();
    zone.tag = tag;
    // Only recorded on the component; the object itself is not switched off here.
    zone.sceneObjectActiveInStart = liveFromStart;
    return zone;
}

// Places no car itself: it leaves a spawn point holding one template per look, in CarLooks order.
// Later steps therefore reach the car through GameController3's playerCar when they run, not
// through a pointer taken at build time.
void BuildCar(engine::Scene& scene, const WorldLayout& w) {
    GameObject& point = scene.CreateObject("CarSpawnPoint");
    point.transform().SetPosition(w.carStart + Vector3{0, 0.3f, 0});
    point.transform().SetEulerAngles({0, w.carYaw, 0});
    point.AddComponent<SelectedObjectIndex>();
    auto& spawn = point.AddComponent<SpawnPoint>();
    for (const CarLook& look : CarLooks())
        spawn.cars.push_back(CarTemplate(look));
}

EnemyBase& BuildStag(const Vector3& at) {
    GameObject& stag = engine::Instantiate(AnimalTemplate(Animal::stag), at + Vector3{0, 0.5f, 0});
    stag.name = "Stag";
    auto& icon = stag.AddComponent<EnemyIcon>();
    icon.indicatorNearTemplate = markers::AnimalMarkerNear();
    icon.indicatorFarTemplate = markers::AnimalMarkerFar();
    icon.objectsDistance = 150;
    icon.maxDistance = 320;
    // Relies on the animal template bringing an EnemyBase, as the result is dereferenced at once.
    return *stag.GetComponent<EnemyBase>();
}

// Borrowed pointers into the rig's HUD, owned by the scene. FindHud fills them by position, and as
// they share one type the compiler won't notice a swap, so keep both orders equal.
struct Hud {
    GameObject *canvas, *gas, *brake, *exitCar, *enterCar, *fire, *zoom, *moveStick, *lookArea, *mapFoot,
        *mapCar, *topBar, *score, *stats;
};

Hud FindHud(GameObject& canvas) {
    return {&canvas,
            &Child(canvas, "CarGui/GasBtn"),
            &Child(canvas, "CarGui/BrakeBtn"),
            &Child(canvas, "CarGui/ExitCarBtn"),
            &Child(canvas, "FpsGui/EnterCarBtn"),
            &Child(canvas, "FpsGui/FireBtn"),
            &Child(canvas, "FpsGui/ZoomBtn"),
            &Child(canvas, "FpsGui/MoveStick"),
            &Child(canvas, "FpsGui/LookArea"),
            &Child(canvas, "FpsGui/MiniMapRim"),
            &Child(canvas, "CarGui/MiniMapRim"),
            &Child(canvas, "TopBar"),
            &Child(canvas, "TopBar/ScoreText"),
            &Child(canvas, "StatisticPanel")};
}

// The dialogs of every phase and the arrows of those that point at something.
void BuildHints(Tutorial_1& tutorial, const Hud& h, const Ref<Utils>& utils, const Ref<Tutorial_1>& self) {
    // Makes the callback for an OK button: next(3) hides hint 3 and shows hint 4. The handle is
    // captured by value because the buttons are pressed long after BuildHints has returned.
    auto next = [utils](int from) {
        return [utils, from] {
            if (!utils) return;
            utils->HideTutorial(from);
            utils->ShowTutorial(from + 1);
        };
    };
    // After looking around: the area lights down and the zone round the stag goes live.
    auto unlight = [self, next](int from) {
        // touchArea and animalTrigger are assigned only after BuildHints has run, so they are read
        // through self when the button is pressed instead of being captured now.
        return [self, next, from] {
            if (self && self->touchArea) self->touchArea->color = engine::Color::clear();
            if (self && self->animalTrigger) self->animalTrigger->SetActive(true);
            // The first call only makes the callback, the second runs it.
            next(from)();
        };
    };
    GameObject& c = *h.canvas;
    // Sized before the lambdas below write by phase number. Phases 5, 6, 8, 10, 11 and 12 have no
    // arrow, so their slots keep the default value.
    tutorial.tutorDlg.resize(kPhases);
    tutorial.tutorArrow.resize(kPhases);
    // Phases 3, 5, 8 and 10 pass a callback and so get an OK button; the others wait for the
    // player to act in the world or on the HUD.
    auto dlg = [&](int phase, const char* text, std::function<void()> ok = {}) {
        tutorial.tutorDlg[static_cast<size_t>(phase)] = &AddHintDialog(c, phase, text, std::move(ok));
    };
    auto arrow = [&](int phase, GameObject& target, ArrowSide side) {
        tutorial.tutorArrow[static_cast<size_t>(phase)] = &AddHintArrow(c, phase, target, side);
    };
    dlg(0, "Your 4x4 is ready. Press Gas to drive off down the track.");
    arrow(0, *h.gas, ArrowSide::Above);
    dlg(1, "Drive to the yellow mark on the track. Brake there to stop.");
    arrow(1, *h.brake, ArrowSide::Above);
    dlg(2, "Stop here and get out of the car: press Get out.");
    arrow(2, *h.exitCar, ArrowSide::Left);
    dlg(3, "The map shows you, your car and the animals near you.", next(3));
    arrow(3, *h.mapFoot, ArrowSide::Left);
    dlg(4, "Walk with the stick (or W, A, S, D) to the next yellow mark.");
    arrow(4, *h.moveStick, ArrowSide::Above);
    dlg(5, "Drag on the right half of the screen to look around.", unlight(5));
    dlg(6, "A stag is grazing ahead: the map shows it. Walk up to it, quietly.");
    dlg(7, "Stand still and press Scope to aim through the telescope.");
    arrow(7, *h.zoom, ArrowSide::Left);
    dlg(8, "Put the cross on the stag and hold your breath.", next(8));
    dlg(9, "Now press Fire!");
    arrow(9, *h.fire, ArrowSide::Left);
    dlg(10, "Good shot! Your stick is back.", next(10));
    dlg(11, "Walk onto the stag to collect its reward.");
    // No arrow: the Get in button only comes up beside the car, which the mark shows.
    dlg(12, "Well done, hunter! Walk back to the car on the yellow mark and press Get in.");
}

}  // namespace

void BuildHuntTutorial(engine::Scene& scene) {
    WorldLayout w = BuildForestWorld(scene);
    const TutorialRoute route = PlanTutorialRoute(w);
    PlayerRigSettings settings;
    settings.walkerStart = w.carStart + Vector3{-3, 0, 0};
    settings.species = {Animal::stag};
    settings.pointsFor = [](Animal) { return 10; };
    settings.retryScene = "hunt_tutorial";
    PlayerRig rig = BuildPlayerRig(scene, settings);
    BuildCar(scene, w);
    EnemyBase& stag = BuildStag(route.animal);
    const Hud h = FindHud(*rig.hud);

    auto& utils = scene.CreateObject("Utils").AddComponent<Utils>();
    GameObject& host = scene.CreateObject("Tutorial");
    auto& t = host.AddComponent<Tutorial_1>();
    // The listeners below keep these handles and test them before use, as they may be called at a
    // time when the object is no longer there.
    const Ref<Tutorial_1> self(&t);
    const Ref<Utils> u(&utils);
    BuildHints(t, h, u, self);

    // The marked route; the steps move the mark from one place to the next.
    t.zone1 = &AddZoneMark(scene, "Zone 1", route.start);
    t.zone2 = &AddZoneMark(scene, "Zone 2", route.stop);
    t.zone3 = &AddZoneMark(scene, "Zone 3", route.walkTo);
    t.zone4 = &AddZoneMark(scene, "Zone 4", route.animal);
    t.zone1->SetActive(false);  // the car stands on it: no need to mark the start
    // Zone 2 is left on, being the first place the player is sent to; these two wait for their
    // steps.
    t.zone3->SetActive(false);
    t.zone4->SetActive(false);

    t.gasButton = h.gas;
    t.brakeButton = h.brake;
    t.exitCarButton = h.exitCar;
    t.joystick = h.moveStick;
    t.miniMap = h.mapFoot;
    t.money = h.topBar;
    t.score = h.score;
    t.table = h.stats;
    t.touchArea = &h.lookArea->AddComponent<engine::Image>();
    t.touchArea->color = engine::Color::clear();
    t.touchArea->raycastTarget = false;  // the look area under it takes the drags
    t.disabledObjects = {h.gas, h.exitCar, h.mapFoot, h.mapCar, h.topBar};

    // Leaving the start: the hint moves from the gas to the brake.
    auto& start = AddZoneTrigger(scene, "StartZone", route.start, {14, 8, 14}, "Player", true);
    start.onTriggerExit.AddListener([u] {
        // Only the first departure counts: once the phase has moved on, driving through the start
        // again does not bring the brake hint back.
        if (u && Tutorial_1::Instance && Tutorial_1::Instance->tutorialPhase == 0) {
            u->HideTutorial(0);
            u->ShowTutorial(1);
        }
    });
    auto& stop = AddZoneTrigger(scene, "StopCarTrigger", route.stop, {16, 8, 16}, "Player", true);
    stop.onTriggerEnter.AddListener([self] {
        // The Get out button doubles as the record that this step has run, so it must be hidden
        // when the car first arrives, or the stop is skipped.
        if (!self || (self->exitCarButton && self->exitCarButton->activeSelf())) return;  // once
        self->StopCar();
        if (GameController3::Instance) GameController3::Instance->StopCarExtremely();  // it halts on the mark
    });
    t.stopCarTrigger = &stop.gameObject();
    // From here on the zones look for "PlayerFPS" where the two before looked for "Player", so
    // they answer to the hunter on foot.
    auto& walk = AddZoneTrigger(scene, "StopTpsTrigger", route.walkTo, {10, 8, 10}, "PlayerFPS", false);
    walk.onTriggerEnter.AddListener([u, self] {
        if (!u || !self || self->tutorialPhase != 4) return;
        u->HideTutorial(4);
        u->ShowTutorial(5);
        // Lights the look area for hint 5; that hint's OK button clears it again.
        self->TouchAreaHighlight();
    });
    t.stopTpsTrigger = &walk.gameObject();
    // The box reaches 22 m from its centre along each axis, so the aiming hint comes up while the
    // stag is still some way off.
    auto& near = AddZoneTrigger(scene, "AnimalTrigger", route.animal, {44, 10, 44}, "PlayerFPS", false);
    const Ref<engine::Joystick> stick(h.moveStick->GetComponent<engine::Joystick>());
    near.onTriggerEnter.AddListener([u, self, stick] {
        // Only counts during phase 6, which follows the OK on the look-around hint.
        if (!u || !self || self->tutorialPhase != 6) return;
        u->HideTutorial(6);
        u->ShowTutorial(7);
        if (stick) stick->Hide(true);  // stand still to aim; the shot brings the stick back
    });
    t.animalTrigger = &near.gameObject();
    // No listener is added here; whether this object is active tells the Get in handler below that
    // the last step has come.
    auto& final = AddZoneTrigger(scene, "FinalTrigger", route.start, {12, 8, 12}, "PlayerFPS", false);
    t.finalTrigger = &final.gameObject();
    t.zone5 = &AddZoneMark(scene, "Zone 5", route.start);
    t.zone5->transform().SetParent(&final.transform(), false);  // the mark goes where the car stands

    // The tutorial ends when the car, with the hunter aboard, sits in this zone.
    GameObject& end = scene.CreateObject("EndTutorial");
    auto& endBox = end.AddComponent<engine::BoxCollider>();
    endBox.isTrigger = true;
    endBox.size = {10, 8, 10};
    // The event carries the name of the scene to load next.
    end.AddComponent<TriggerEndTutorial_1>().onEnd.AddListener([u](const std::string& next) {
        if (u) u->LoadScene(next);
    });
    end.SetActive(false);
    const Ref<GameObject> endZone(&end), finalZone(&final.gameObject());

    // The level's own buttons carry the steps on.
    h.exitCar->GetComponent<engine::Button>()->onClick.AddListener([u, self] {
        // The button works throughout the level, but only a press during phase 2 advances the
        // tutorial.
        if (!u || !self || self->tutorialPhase != 2) return;
        self->ExitCar();
        u->HideTutorial(2);
        self->GenericTutorial(3);  // once he stands beside the car and his map is up
    });
    h.zoom->GetComponent<engine::Button>()->onClick.AddListener([u, self] {
        // Opening the scope early, or again later, leaves the hints alone.
        if (!u || !self || self->tutorialPhase != 7) return;
        u->HideTutorial(7);
        u->ShowTutorial(8);
    });
    h.enterCar->GetComponent<engine::Button>()->onClick.AddListener([u, self, endZone, finalZone] {
        // The hunter may use Get in before the last step too; until the final zone is active such
        // a press does nothing for the tutorial.
        if (!u || !self || !finalZone || !finalZone->activeSelf()) return;
        self->PlayerEnterCarFinal();
        u->HideTutorial(12);
        if (endZone && GameController3::Instance && GameController3::Instance->playerCar) {
            // The zone is moved to wherever the car now stands before it is switched on, so it
            // comes alive already around it. Without a car it stays off.
            endZone->transform().SetPosition(GameController3::Instance->playerCar->transform().position());
            endZone->SetActive(true);
        }
    });

    auto& watch = host.AddComponent<TutorialWatch>();
    // The watch is given the driving panel and the stag to observe, and its three events below
    // stand in for steps that have no zone or button here.
    watch.carGui = &Child(*rig.hud, "CarGui");
    watch.animal = &stag;
    watch.onBoarded.AddListener([self] {
        if (self) self->PlayerEnterCarFirst();
    });
    // A player ahead of the hints (a shot before the scope's hint, say) must not leave the
    // hint he skipped on screen under the next one.
    auto skipTo = [u, self](int expected) {
        // A shot fired while hint 7 is up calls skipTo(9): 7 differs from 9, so hint 7 is hidden.
        // In the expected phase, or with no hint showing, nothing happens.
        if (u && self && self->showTutor && self->tutorialPhase != expected)
            u->HideTutorial(self->tutorialPhase);
    };
    watch.onKilled.AddListener([self, skipTo] {
        // Comes before the step method, so it reads the phase before that method can change it.
        skipTo(9);
        if (self) self->KillAnimal();
    });
    watch.onCollected.AddListener([self, skipTo] {
        // Covers a reward collected while hint 10 still waits for its OK: 10 differs from 11, so
        // that hint is taken down first.
        skipTo(11);
        if (self) self->GetAnimal();
    });
}

}  // namespace content
