// Calls scheduled by name (Invoke, InvokeRepeating): each is due at a game time and runs
// through the owner's name table; a repeating one is scheduled again before it runs. Calls
// whose owner is gone are dropped when they come due.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Behaviour;

class DelayedCalls {
public:
    void Schedule(Behaviour& owner, const std::string& name, double due, float repeat);
    void Cancel(const Behaviour& owner);
    void Cancel(const Behaviour& owner, const std::string& name);
    bool Has(const Behaviour& owner) const;
    bool Has(const Behaviour& owner, const std::string& name) const;
    // Runs the calls due by `now`, earliest first; calls scheduled meanwhile wait for later.
    void RunDue(double now);

private:
    struct Call {
        Behaviour* owner;
        LifeHandle life;
        std::string name;
        double due;
        float repeat;  // 0: once
        uint64_t order;
    };
    std::vector<Call> calls;
    uint64_t nextOrder = 0;
};

}  // namespace engine
