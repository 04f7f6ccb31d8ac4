/*
 * Plays boarding and leaving as one chain of steps driven by the animator's clip time. Update
 * passes that time to Step, which moves the figure and the door and, when a step is done, restarts
 * the clip for the next one. The chain rests in Sit while inCar is true and goes on to climbing
 * out once it has been cleared from outside. Nothing runs until FindCar has found the vehicle at
 * the end of the first frame, or after the last step until the figure is enabled again.
 */
#include "hunt/Passenger.h"

#include "hunt/CarComponents.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kMoveSpeed = 3;    // units per second towards an anchor
constexpr float kTurnSpeed = 250;  // degrees per second towards an anchor

// Equal as far as float poses can be: moving and turning land exactly on the anchor, but the
// world pose read back through the parent carries rounding.
bool SamePose(const Transform& a, const Transform& b) {
    // The position limit is squared, so it allows 0.00001 units. The dot product is squared
    // because q and -q are the same rotation; 0.999999 allows about 0.11 degrees.
    return (a.position() - b.position()).sqrMagnitude() < 1e-10f &&
           Quaternion::Dot(a.rotation(), b.rotation()) * Quaternion::Dot(a.rotation(), b.rotation()) >
               0.999999f;
}
}  // namespace

void Passenger::Awake() {
    m_Animator = GetComponent<engine::Animator>();
    m_Transform = &transform();
}

// Enabling the figure is what starts a boarding; the last step clears the flag again.
void Passenger::OnEnable() {
    gettingOnCar = true;
}

void Passenger::Start() {
    StartCoroutine(FindCar());
}

engine::Routine Passenger::FindCar() {
    // The vehicle is handed to the controller during the first frame, so asking for it earlier
    // could find none.
    co_await engine::WaitForEndOfFrame();
    if (level && level->Vehicle()) car = level->Vehicle()->GetComponentInChildren<CarComponents>(true);
    renderers.clear();
    for (auto* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>())
        renderers.emplace_back(r);
}

void Passenger::SetVisible(bool visible) {
    for (auto& r : renderers)
        if (r) r->SetEnabled(visible);
}

void Passenger::Update() {
    if (!gettingOnCar || !car || !m_Animator) return;
    Step(m_Animator->GetCurrentStateInfo(0).normalizedTime, engine::Time::deltaTime());
}

// Rewinds the clip without a fade. Every step measures its progress from the clip's start, so
// without the rewind the next step would see a time of 1 or more and end at once.
void Passenger::RestartDriveClip(float carStatus) {
    m_Animator->SetFloat("CarStatus", carStatus);
    m_Animator->CrossFade("Drive Car", 0, 0, 0);
}

void Passenger::MoveTo(const Transform& anchor, float dt) {
    Transform& t = *m_Transform;
    t.SetPosition(Vector3::MoveTowards(t.position(), anchor.position(), kMoveSpeed * dt));
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), anchor.rotation(), kTurnSpeed * dt));
}

// Turns in the door's local space, so the swing is right whichever way the car faces. At 300
// degrees per second the full 60 degrees take 0.2 seconds.
void Passenger::SwingDoor(float yaw, float degreesPerSecond, float dt) {
    if (!car->door) return;
    Transform& d = *car->door;
    d.SetLocalRotation(
        Quaternion::RotateTowards(d.localRotation(), Quaternion::Euler(0, yaw, 0), degreesPerSecond * dt));
}

// Ends a swing exactly, however far the frame-by-frame turning got. A car without a door is
// accepted here and in SwingDoor.
void Passenger::SetDoor(float yaw) {
    if (car->door) car->door->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
}

void Passenger::PutOn(const Transform& anchor) {
    m_Transform->SetPositionAndRotation(anchor.position(), anchor.rotation());
}

void Passenger::Step(float time, float dt) {
    CarComponents& c = *car;
    // The three anchors are dereferenced unchecked below, so with one of them absent the sequence
    // stands still.
    if (!c.seatPoint || !c.seatPoint2 || !c.openDoorPoint) return;
    Transform& t = *m_Transform;
    switch (playerCarStatus) {
        case PlayerCarStatus::Idle:
            // Hung under the seat with its world pose kept, the figure moves along with the car
            // from here on.
            if (t.parent() != c.seatPoint.get()) t.SetParent(c.seatPoint.get(), true);
            MoveTo(*c.openDoorPoint, dt);
            // The door clip waits for both place and heading: 1.5 units away at 3 units per second
            // is half a second of walking.
            if (SamePose(t, *c.openDoorPoint)) {
                m_Animator->SetFloat("CarStatus", 1);
                m_Animator->SetBool("DriveCar", true);
                RestartDriveClip(1);
                playerCarStatus = PlayerCarStatus::OpenDoor;
            }
            break;
        case PlayerCarStatus::OpenDoor:
            if (time >= 1) {
                RestartDriveClip(2);
                playerCarStatus = PlayerCarStatus::inCar;
                SetDoor(60);
            } else if (time > 0.6f) {
                t.SetPosition(c.openDoorPoint->position());
                SwingDoor(60, 300, dt);
            }
            break;
        case PlayerCarStatus::inCar:
            if (time >= 1) {
                RestartDriveClip(3);
                playerCarStatus = PlayerCarStatus::RollDoor;
            } else if (time > 0.3f) {
                MoveTo(*c.seatPoint, dt);
            } else {
                // The parent is the seat point, so a local identity rotation means facing as the
                // seat does. The turn comes first, the move to the seat after 0.3 of the clip.
                t.SetLocalRotation(
                    Quaternion::RotateTowards(t.localRotation(), Quaternion::identity(), 500 * dt));
            }
            break;
        case PlayerCarStatus::RollDoor:
            if (time >= 1) {
                PutOn(*c.seatPoint2);
                RestartDriveClip(7);  // sitting down is motion 7, not 4
                // Set before the controller is told, so it already reads true during that call.
                inCar = true;
                playerCarStatus = PlayerCarStatus::Sit;
                SetDoor(0);
                if (level) level->EnterCarLate();
            } else if (time > 0.5f) {
                SwingDoor(0, 250, dt);
            }
            break;
        case PlayerCarStatus::Sit:
            if (time >= 1) {
                PutOn(*c.seatPoint);
                // Tested only once the sitting clip has ended, so a wish to get out during it
                // waits for the end.
                if (!inCar) {
                    RestartDriveClip(5);
                    playerCarStatus = PlayerCarStatus::OutCar;
                }
            }
            break;
        case PlayerCarStatus::OutCar:
            if (time >= 1) {
                RestartDriveClip(6);
                SetDoor(60);
                playerCarStatus = PlayerCarStatus::CloseDoor;
            } else if (time > 0.3f) {
                MoveTo(*c.openDoorPoint, dt);
            } else if (time > 0.1f) {
                SwingDoor(60, 250, dt);
            }
            break;
        case PlayerCarStatus::CloseDoor:
            // This step ends at half of its clip, not at its end.
            if (time > 0.5f) {
                gettingOnCar = false;
                // Released in its current world pose, then stood upright: only the heading is
                // kept, and any tilt taken over from the car is dropped.
                t.SetParent(nullptr, true);
                t.SetRotation(Quaternion::Euler(0, t.eulerAngles().y, 0));
                playerCarStatus = PlayerCarStatus::Idle;
                SetDoor(0);
                if (level) level->ExitCarLate();
            } else if (time > 0.2f) {
                SwingDoor(0, 250, dt);
                m_Animator->SetBool("DriveCar", false);
            }
            break;
    }
}
