// The reward of a rewarded video: an action together with the object that asked for it.
// The action runs only while that object lives, so a video that ends after its scene was
// unloaded pays nothing and touches nothing.
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Object.h"

class RewardCallback {
public:
    RewardCallback() = default;
    RewardCallback(const engine::Object& target, std::function<void()> action)
        : target(target.Life()), action(std::move(action)) {}
    // A method of a component: RewardCallback(*this, &FreeCoins::OnReward).
    template <class T>
    RewardCallback(T& target, void (T::*method)())
        : RewardCallback(target, [&target, method] { (target.*method)(); }) {}

    explicit operator bool() const { return static_cast<bool>(action); }
    bool TargetAlive() const { return target && target->alive; }

    // Runs the action if its target still lives; true if it ran.
    bool Run() const {
        if (!action || !TargetAlive()) return false;
        action();
        return true;
    }

private:
    engine::LifeHandle target;
    std::function<void()> action;
};
