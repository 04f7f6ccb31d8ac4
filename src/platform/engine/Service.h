// A process service the engine keeps beside the scenes (the preference store, analytics,
// the clock, the application, the renderer, audio ...). Services live in the engine's
// registry, are looked up by type, and each runs once a frame in the phase it declares.
//
// The phases, in frame order (the numbers are the frame's steps in Engine.h):
//   BeforeInput  2  what feeds input before the devices are read (the script player)
//   Input        2  devices polled: keys down/up this frame, touches and their phases
//   Ui           2  canvases laid out, this frame's touches routed to widgets; overlays and
//                   the notifications they deliver (ad networks, game services)
//                   -- then Start of new components --
//   FixedUpdate  4  each fixed step, just before the behaviours' FixedUpdate (game systems
//                   that walk many objects' fixed-step logic in one pass)
//   FixedStep    4  after each fixed step's FixedUpdate, with the fixed dt (physics, triggers)
//   Update       5  after Update
//   LateUpdate   7  after LateUpdate
//   Render       8  drawing (nothing when headless)
//   EndOfFrame  11  last of all (the preference store commits this frame's changes)
// The engine runs services by phase whatever the order they were added in; services of one
// phase run in the order they were added, so a phase holds services that do not read each
// other's work of the same frame.
#pragma once

#include <cstdint>

namespace engine {

enum class ServicePhase : uint8_t {
    BeforeInput,
    Input,
    Ui,
    FixedUpdate,
    FixedStep,
    Update,
    LateUpdate,
    Render,
    EndOfFrame,
};
inline constexpr int kServicePhases = static_cast<int>(ServicePhase::EndOfFrame) + 1;

class Service {
public:
    virtual ~Service() = default;
    virtual ServicePhase Phase() const = 0;
    virtual void Run(float /*dt*/) {
    }  // once a frame in its phase; once a fixed step for FixedUpdate and FixedStep
    virtual void OnSceneLoad() {}  // just before a new scene replaces the old one
    virtual void OnQuit() {}       // once, when the engine shuts down
};

}  // namespace engine
