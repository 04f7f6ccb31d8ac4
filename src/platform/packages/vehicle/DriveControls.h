// The pedals and the wheel of a car for one frame. The player's devices fill it (FromPlayer),
// and so may the tutorial or a script; the drive controller only reads it.
#pragma once

namespace engine {

struct DriveControls {
    float throttle = 0;      // -1..1: forward drive; backwards brakes, then reverses once stopped
    float brake = 0;         // 0..1 brake pedal
    float steer = 0;         // -1..1, positive right
    bool handbrake = false;  // locks the rear wheels

    // The player's devices: the "Vertical" and "Horizontal" axes (which take W/S/A/D, the
    // arrows, the left stick and the on-screen pedal and steering buttons, which set
    // "Vertical" to 1 for gas and -1 for brake and "Horizontal" to -1/1), the gamepad's
    // triggers (right gas, left brake), and space or the pad's "x" for the handbrake.
    static DriveControls FromPlayer();
};

}  // namespace engine
