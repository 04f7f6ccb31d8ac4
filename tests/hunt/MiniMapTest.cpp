// The minimap: the vehicle's near and far markers around `carDistance`, the animals' markers
// around `objectsDistance` and `maxDistance`, markers of a collected animal, the refresh
// interval, and the two arrows that follow an object.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/markers/Markers.h"
#include "content/markers/MiniMapLayer.h"
#include "content/markers/MiniMapRig.h"
#include "hunt/CarArrow.h"
#include "hunt/EnemyIcon.h"
#include "hunt/GPSArrow.h"
#include "hunt/GameController3.h"
#include "hunt/MiniMap.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Compares axis by axis, so a failure names the coordinate that is off. The tolerance is absolute:
// at the map's heights of up to 600 a float's own steps are below 1e-4, so 1e-3 lets rounding
// through and still catches a real offset.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A level with a walker, a vehicle, the map and its markers, and a controller that only
// answers what the map asks (its own start routine would put the player in the vehicle).
class MiniMapTest : public testing_support::EngineTest {
protected:
    // The order matters: the objects are wired inside one build, the controller is switched off
    // before any frame can run its start routine, and the walker and vehicle are in place before
    // the first step, when the map takes them.
    MiniMapTest() {
        engine().Build([&] {
            walker = &Create("Walker");
            walker->tag = "PlayerFPS";
            car = &Create("Car");
            controller = &Create("Level").AddComponent<GameController3>();
            controller->playerPerson = walker;
            map = &Create("MiniMap").AddComponent<MiniMap>();
            // The tests place the vehicle just either side of this distance, at 99 and at 101.
            map->carDistance = 100;
            // A bare transform is enough here, since these tests read only the camera's pose. The
            // last test builds a real camera.
            map->miniMapCamera = &Create("MiniMapCamera").transform();
            map->playerFpsIndicatorTransform = &Marker(content::markers::WalkerMarker());
            map->playerCarIndicatorTransformNear = &Marker(content::markers::VehicleMarkerNear());
            map->playerCarIndicatorTransformFar = &Marker(content::markers::VehicleMarkerFar());
            controller->miniMap = map;
        });
        controller->SetEnabled(false);
        controller->SetVehicle(car);
        // Height and heading are both non-zero, so a map that used the walker's height for its
        // markers, or ignored his turn, would fail.
        walker->transform().SetPositionAndRotation(walkerAt, Quaternion::Euler(0, 30, 0));
        Step();  // the map takes the walker and the vehicle at the end of the first frame
    }

    Transform& Marker(const engine::Template& t) { return engine().Instantiate(t).transform(); }

    // An animal with nothing but its icon, its fields set inside the build that creates it. The
    // defaults give a near marker within 50, a far one from there to 150 and none beyond.
    EnemyIcon& Animal(const Vector3& at, float objectsDistance = 50, float maxDistance = 150) {
        EnemyIcon* icon = nullptr;
        engine().Build([&] {
            GameObject& animal = Create("Animal");
            animal.transform().SetPosition(at);
            icon = &animal.AddComponent<EnemyIcon>();
            icon->indicatorNearTemplate = content::markers::AnimalMarkerNear();
            icon->indicatorFarTemplate = content::markers::AnimalMarkerFar();
            icon->objectsDistance = objectsDistance;
            icon->maxDistance = maxDistance;
        });
        return *icon;
    }

    // An icon makes its markers only when they are first needed, so an empty reference counts as
    // not shown. A test that must tell "never made" from "switched off" checks the reference
    // itself.
    static bool Shown(const engine::Ref<GameObject>& marker) { return marker && marker->activeSelf(); }
    // No check for an empty reference: the map's own markers are all assigned in the constructor.
    static bool Shown(const engine::Ref<Transform>& marker) { return marker->gameObject().activeSelf(); }

    const Vector3 walkerAt{10, 5, 20};
    // 0.6 and 0.8 give a length of exactly 1, so `toCar * 99` lies 99 from the walker.
    const Vector3 toCar{0.6f, 0, 0.8f};  // unit direction from the walker to the vehicle
    GameObject* walker = nullptr;
    GameObject* car = nullptr;
    GameController3* controller = nullptr;
    MiniMap* map = nullptr;
};

TEST_F(MiniMapTest, OnFootTheVehicleHasItsNearMarkerWithinCarDistanceAndItsFarMarkerBeyond) {
    struct Case {
        float distance;
        bool near;
    };
    // The third case repeats the first, to show that the markers also swap back when the vehicle
    // returns into range.
    for (const Case c : {Case{99, true}, Case{101, false}, Case{99, true}}) {
        SCOPED_TRACE(c.distance);
        car->transform().SetPosition(walkerAt + toCar * c.distance);
        Step();
        EXPECT_EQ(Shown(map->playerCarIndicatorTransformNear), c.near);
        EXPECT_EQ(Shown(map->playerCarIndicatorTransformFar), !c.near);
        EXPECT_TRUE(Shown(map->playerFpsIndicatorTransform));
    }
    // The map centres on the walker and turns with him.
    const Vector3 heading = Quaternion::Euler(0, 30, 0) * Vector3::forward();
    // The walker gives x and z only. Markers lie at height 300 and the camera hangs at 600,
    // whatever his own height of 5.
    ExpectNear(map->playerFpsIndicatorTransform->position(), {10, 300, 20});
    ExpectNear(map->miniMapCamera->position(), {10, 600, 20});
    ExpectNear(map->miniMapCamera->forward(), Vector3::down());
    // A camera that looks straight down has no level forward, so the walker's heading shows in its
    // up direction.
    ExpectNear(map->miniMapCamera->up(), heading);

    // Far: 100 units out from the walker's marker towards the vehicle, at the marker's
    // height, looking down with its top back at the walker's marker.
    car->transform().SetPosition(walkerAt + toCar * 101 + Vector3{0, 40, 0});  // up a hill
    Step();
    const Transform& far = *map->playerCarIndicatorTransformFar;
    // The direction is normalised with the climb still in it and flattened only afterwards. Here
    // the length is sqrt(101² + 40²), about 108.6, so the marker ends about 93 out on the level,
    // near (65.8, 300, 94.4), and not the full 100.
    const Vector3 d = (toCar * 101 + Vector3{0, 40, 0}).normalized();
    ExpectNear(far.position(), {10 + d.x * 100, 300, 20 + d.z * 100});
    ExpectNear(far.forward(), Vector3::down());
    ExpectNear(far.up(), -toCar);
}

TEST_F(MiniMapTest, InTheVehicleTheMapFollowsTheVehicleAndItsMarkersKeepTheirState) {
    car->transform().SetPosition(walkerAt + toCar * 150);
    Step();
    ASSERT_TRUE(Shown(map->playerCarIndicatorTransformFar));

    // The flag is set by hand because the controller is switched off. The map has only this to
    // tell it that the player is driving.
    controller->playerInCar = true;
    car->transform().SetPositionAndRotation({500, 2, -40}, Quaternion::Euler(5, 200, 3));
    Step();
    EXPECT_FALSE(Shown(map->playerFpsIndicatorTransform));
    EXPECT_TRUE(Shown(map->playerCarIndicatorTransformFar));
    EXPECT_FALSE(Shown(map->playerCarIndicatorTransformNear));
    // Of the vehicle's turn (5, 200, 3) only the heading of 200 is kept; pitch and roll must not
    // tilt the map.
    const Quaternion facing = Quaternion::Euler(90, 200, 0);
    // The near marker is hidden at this point and is still moved and turned with the vehicle.
    ExpectNear(map->playerCarIndicatorTransformNear->position(), {500, 300, -40});
    ExpectNear(map->miniMapCamera->position(), {500, 600, -40});
    EXPECT_NEAR(Quaternion::Angle(map->miniMapCamera->rotation(), facing), 0, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(map->playerCarIndicatorTransformNear->rotation(), facing), 0, 0.1f);
}

TEST_F(MiniMapTest, MarkersAreOnTheMiniMapLayerOnly) {
    for (Transform* marker :
         {map->playerFpsIndicatorTransform.get(), map->playerCarIndicatorTransformNear.get(),
          map->playerCarIndicatorTransformFar.get()}) {
        EXPECT_EQ(marker->gameObject().layer, content::kMiniMapLayer);
        // A marker's parts carry their own layer. The map's camera does not see layer 0, so a part
        // left there would be missing from the map.
        for (Transform* part : marker->Children())
            EXPECT_EQ(part->gameObject().layer, content::kMiniMapLayer) << marker->gameObject().name;
    }
}

TEST_F(MiniMapTest, AnAnimalHasItsNearMarkerCloseItsFarMarkerFartherAndNoneBeyond) {
    car->transform().SetPosition(walkerAt + toCar * 50);
    // Also of length 1, and at right angles to `toCar`, so a marker placed towards the vehicle by
    // mistake could not pass.
    const Vector3 toAnimal{-0.8f, 0, 0.6f};
    EnemyIcon& icon = Animal(walkerAt + toAnimal * 100);
    // Icons refresh at intervals and not every frame, so each move is followed by enough time for
    // a refresh to fall in.
    StepSeconds(0.2f);
    // Between objectsDistance and maxDistance: the far marker only, the near one not even made.
    EXPECT_FALSE(icon.indicatorNear);
    ASSERT_TRUE(Shown(icon.indicatorFar));
    const Transform& far = icon.indicatorFar->transform();
    // The far marker stands at `objectsDistance`, not at the animal's real distance: 50 along the
    // direction from (10, 300, 20) gives (-30, 300, 50).
    ExpectNear(far.position(), Vector3{10, 300, 20} + toAnimal * 50);
    ExpectNear(far.forward(), -toAnimal);  // looks at the walker's marker, level
    EXPECT_EQ(icon.indicatorFar->layer, content::kMiniMapLayer);

    icon.transform().SetPosition(walkerAt + toAnimal * 30 + Vector3{0, 7, 0});
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(icon.indicatorFar));
    ASSERT_TRUE(Shown(icon.indicatorNear));
    // A near marker lies at the animal's own x and z, here (-14, 250, 38). Its height is fixed at
    // 250, below the other markers, and the animal's 7 units of height do not enter.
    ExpectNear(icon.indicatorNear->transform().position(), Vector3{10, 250, 20} + toAnimal * 30);
    ExpectNear(icon.indicatorNear->transform().forward(), Vector3::down());

    icon.transform().SetPosition(walkerAt + toAnimal * 100);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(icon.indicatorNear));
    EXPECT_TRUE(Shown(icon.indicatorFar));

    // One unit past `maxDistance`, where both markers have to go.
    icon.transform().SetPosition(walkerAt + toAnimal * 151);
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown(icon.indicatorFar));
    EXPECT_FALSE(Shown(icon.indicatorNear));
}

TEST_F(MiniMapTest, InTheVehicleAnimalsAreMeasuredFromTheVehicle) {
    controller->playerInCar = true;
    car->transform().SetPosition({400, 0, 400});
    // The walker is about 620 away, well past `maxDistance`, so measuring from him would show no
    // marker at all.
    EnemyIcon& icon = Animal({400 + 100, 0, 400});  // 100 from the vehicle, far from the walker
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(icon.indicatorFar));
    EXPECT_FALSE(icon.indicatorNear);
    ExpectNear(icon.indicatorFar->transform().position(), {400 + 50, 300, 400});
}

TEST_F(MiniMapTest, ACollectedAnimalsMarkersVanishAtOnceAndReturnAfterItsRespawn) {
    car->transform().SetPosition(walkerAt + toCar * 50);
    EnemyIcon& icon = Animal(walkerAt + Vector3{0, 0, 30});
    StepSeconds(0.2f);
    ASSERT_TRUE(Shown(icon.indicatorNear));

    // Collected: the animal says so on its own object, then switches itself off.
    GameObject& animal = icon.gameObject();
    // No frame runs between this message and the checks, so the markers have to be hidden while
    // the message is handled.
    EXPECT_EQ(animal.SendMessage("OnDead"), 1);
    EXPECT_FALSE(Shown(icon.indicatorNear));
    EXPECT_FALSE(Shown(icon.indicatorFar));
    animal.SetActive(false);
    StepSeconds(1);
    // 120 away calls for the far marker, while the near one was the last shown. A marker merely
    // switched back on would therefore be the wrong one.
    animal.transform().SetPosition(walkerAt + Vector3{0, 0, 120});
    animal.SetActive(true);
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown(icon.indicatorNear));
    EXPECT_FALSE(Shown(icon.indicatorFar)) << "no update runs until the animal is back";

    // Being active again is not enough; this message is what lets the icon update once more.
    EXPECT_EQ(animal.SendMessage("Resurrection"), 1);
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(icon.indicatorFar));
}

TEST_F(MiniMapTest, AnAnimalsMarkersChangeAtMostOncePerRefreshInterval) {
    car->transform().SetPosition(walkerAt + toCar * 50);
    EnemyIcon& icon = Animal(walkerAt + Vector3{0, 0, 100});
    icon.timeRefreshInterval = 0.5f;
    Step();
    // Circling the walker, the far marker would move every frame if it were allowed to.
    std::vector<float> changes;
    Vector3 last{};
    for (int frame = 0; frame < 180; ++frame) {
        // The distance stays at 100, so the far marker is the one in use throughout. At 0.05
        // radians a frame its place on the circle of 50 shifts by about 2.5 units, far above the
        // threshold for a change below.
        const float angle = static_cast<float>(frame) * 0.05f;
        icon.transform().SetPosition(walkerAt + Vector3{std::sin(angle), 0, std::cos(angle)} * 100);
        Step();
        if (!icon.indicatorFar) continue;
        const Vector3 at = icon.indicatorFar->transform().position();
        // `last` starts at the origin and the marker lies at height 300, so its first sighting is
        // recorded as a change too.
        if ((at - last).sqrMagnitude() > 1e-6f) changes.push_back(engine::Time::time());
        last = at;
    }
    // Without this the loop below would pass on an empty list, with a marker that never moved.
    ASSERT_GE(changes.size(), 5u);
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], 0.5f - 1e-4f) << "change " << i;
}

// The vehicle spawn point stores the vehicle in its Start, after the arrow's own Start ran.
class StoreVehicle : public engine::Behaviour {
public:
    engine::Ref<GameObject> vehicle;
    // Goes through `Instance`, as a component of the level would, and needs `vehicle` to be
    // assigned within the build.
    void Start() override { GameController3::Instance->SetVehicle(vehicle.get()); }
};

TEST_F(MiniMapTest, CarArrowHoversOverTheVehicleStoredLaterInTheFirstFrame) {
    // Takes away the fixture's vehicle, so the arrow finds none in its Start and has to pick up
    // the one stored later.
    controller->SetVehicle(nullptr);
    GameObject* spawned = nullptr;
    CarArrow* arrow = nullptr;
    engine().Build([&] {
        // Created before the spawn point, which puts the arrow's Start ahead of the one that
        // stores the vehicle.
        arrow = &Create("CarArrow").AddComponent<CarArrow>();
        spawned = &Create("SpawnedCar");
        Create("SpawnPoint").AddComponent<StoreVehicle>().vehicle = spawned;
    });
    spawned->transform().SetPositionAndRotation({30, 4, -7}, Quaternion::Euler(12, 75, -8));
    Step(2);
    // The arrow hovers 20 above the vehicle: 4 + 20 = 24. It takes the heading of 75 and leaves
    // out the vehicle's pitch and roll.
    ExpectNear(arrow->transform().position(), {30, 24, -7});
    EXPECT_NEAR(Quaternion::Angle(arrow->transform().rotation(), Quaternion::Euler(0, 75, 0)), 0, 0.1f);

    spawned->transform().SetPosition({31, 4, -7});
    Step();
    ExpectNear(arrow->transform().position(), {31, 24, -7});
}

TEST_F(MiniMapTest, GPSArrowKeepsAboveItsObjectWithItsStartingTurnAppliedInTheObjectsFrame) {
    GameObject& followed = Create("Followed");
    GPSArrow* arrow = nullptr;
    engine().Build([&] {
        GameObject& o = Create("GPSArrow");
        // Set before the component is added, because the arrow keeps the turn it starts with and
        // applies it on top of the object's.
        o.transform().SetRotation(Quaternion::Euler(90, 0, 0));
        arrow = &o.AddComponent<GPSArrow>();
        arrow->player = &followed.transform();
    });
    followed.transform().SetPositionAndRotation({5, 10, 15}, Quaternion::Euler(0, 90, 0));
    Step();
    // 70 above the object: 10 + 70 = 80.
    ExpectNear(arrow->transform().position(), {5, 80, 15});
    // Pointing down, turned with the object's heading: its top faces where the object faces.
    ExpectNear(arrow->transform().forward(), Vector3::down());
    ExpectNear(arrow->transform().up(), Vector3::right());
}

TEST_F(MiniMapTest, TheLevelsMapCameraDrawsOnlyTheMarkersIntoTheRoundViewOfBothDisplays) {
    content::markers::MiniMapRig rig;
    engine::RawImage *onFoot = nullptr, *driving = nullptr;
    LoadScene("level", [&](engine::Scene& scene) {
        GameObject& level = scene.CreateObject("Level");
        auto& c = level.AddComponent<GameController3>();
        c.playerPerson = &scene.CreateObject("Walker");
        rig = content::markers::BuildMiniMap(scene, 150);
        c.miniMap = rig.map;
        // Each `view` points at one of the two pointers above, so the assignment through it
        // carries the new image out of the scene's build.
        for (auto* view : {&onFoot, &driving}) {
            GameObject& display = scene.CreateObject("Display");
            display.AddComponent<engine::Canvas>();
            *view = &content::markers::AddMiniMapView(display, rig);
        }
    });
    // `Instance` is now the controller of the loaded scene, while the fixture's `controller` was
    // made for the earlier level. It is switched off before the first step, as in the fixture.
    GameController3::Instance->SetEnabled(false);
    GameController3::Instance->SetVehicle(&engine().CreateObject("Car"));
    GameController3::Instance->Player()->transform().SetPosition({40, 3, -60});
    Step(2);

    const engine::Camera& camera = *rig.map->miniMapCamera->gameObject().GetComponent<engine::Camera>();
    EXPECT_TRUE(camera.SeesLayer(content::kMiniMapLayer));
    EXPECT_FALSE(camera.SeesLayer(0)) << "the level is not drawn a second time for the map";
    EXPECT_EQ(camera.targetTexture, rig.picture);
    ExpectNear(camera.transform().position(), {40, 600, -60});
    // The size is measured from the centre of the view to its edge, and the vehicle's far marker
    // lies up to `carDistance` from the centre.
    EXPECT_GT(camera.orthographicSize, rig.map->carDistance) << "the far markers sit inside the map";
    for (const engine::RawImage* view : {onFoot, driving}) {
        EXPECT_EQ(view->renderTexture, rig.picture);
        EXPECT_TRUE(view->circular);
    }
    // Starts from a mask with every layer set, so the bit can only be clear if the function
    // removed it.
    EXPECT_FALSE((content::ExcludeMiniMap(~0) >> content::kMiniMapLayer) & 1);
}

}  // namespace
