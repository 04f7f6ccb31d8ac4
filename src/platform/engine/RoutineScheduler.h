// Runs the routines of every behaviour: resumes those due after Update, and those waiting
// for the end of the frame after rendering. A stopped routine is never resumed again; its
// frame is destroyed at once, or right after it suspends when it stopped itself.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Takes the routine, runs it to its first wait and returns its handle.
    Coroutine Start(Behaviour& owner, Routine routine, std::string name = {});
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAll(const Behaviour& owner);
    void StopNamed(const Behaviour& owner, const std::string& name);
    int CountFor(const Behaviour& owner) const;

    // Frame steps. `time` is scaled game time, `realtime` unscaled.
    void ResumeDue(double time, double realtime, int frame);
    void ResumeEndOfFrame();

    size_t Count() const { return routines.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    void Finish(RoutineState& s);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines;
    bool dirty = false;
};

}  // namespace engine
