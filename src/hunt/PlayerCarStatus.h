#pragma once

// The driver figure's steps, in order.
enum class PlayerCarStatus {
    Idle = 0,
    OpenDoor = 1,
    inCar = 2,
    RollDoor = 3,
    Sit = 4,
    OutCar = 5,
    CloseDoor = 6
};
