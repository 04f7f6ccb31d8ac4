// A process service the engine keeps beside the scenes (the preference store, analytics,
// the clock, the application, the renderer, audio ...). Services live in the engine's
// registry, are looked up by type, and hear the few moments of the frame they need.
#pragma once

namespace engine {

class Service {
public:
    virtual ~Service() = default;
    virtual void OnFrameStart() {}             // step 2: poll input
    virtual void OnFixedStep(float /*dt*/) {}  // step 4, after FixedUpdate: physics and triggers
    virtual void OnRender() {}                 // step 8
    virtual void OnFrameEnd() {}               // last step of every frame (the store commits here)
    virtual void OnSceneLoad() {}              // just before a new scene replaces the old one
    virtual void OnQuit() {}                   // once, when the engine shuts down
};

}  // namespace engine
