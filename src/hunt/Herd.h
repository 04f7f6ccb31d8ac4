// The level's animals, walked in ordered passes each frame and each fixed step rather than one
// engine call per animal: with ten thousand of them the calls, the scattered objects and the
// branches between one animal's arithmetic and the next cost more than the arithmetic. Each
// frame every animal decides in turn; those that turn or walk hand their pose to a packed
// list, which is turned and stepped in one tight loop and then written back in order. An
// animal joins at its Start, leaves while it is switched off, and keeps its place in the
// order it joined.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Service.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine
class EnemyBase;

// One moving animal's pose for the frame: read from its transform, turned and stepped over
// the packed list, written back.
struct HerdMove {
    engine::Transform* self;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float targetX, targetZ;
    float speed;  // world units a second; 0 turns on the spot
    bool local;   // the parent stands at the origin unturned: the local pose is the world pose
    bool turned;  // set by the walk
    // Turns towards the target and steps along, never past it.
    void Walk(float dt);
};

class Herd : public engine::Service {
public:
    // The engine's herd, made with its fixed-step half on first use.
    static Herd& Of(engine::Engine& engine);

    engine::ServicePhase Phase() const override { return engine::ServicePhase::Update; }
    void Run(float dt) override;    // every member's frame logic, after the behaviours' Update
    void RunChecks(float fixedDt);  // every member's fixed-step logic, after the behaviours' FixedUpdate

    // Returns the member's place, which it gives back to Leave.
    std::size_t Join(EnemyBase& brain, engine::Transform& self);
    void Leave(std::size_t place);
    std::size_t Size() const { return members.size() - holes; }

private:
    struct Member {
        EnemyBase* brain;
        engine::Transform* self;  // read ahead of the brain, to have it in cache when it moves
    };
    void Compact();

    std::vector<Member> members;  // in the order they joined; left places are null until compacted
    std::size_t holes = 0;
};
