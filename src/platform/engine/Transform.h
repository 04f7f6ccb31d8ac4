// Position, rotation and scale of an object, and its place in the hierarchy. World values
// are derived from the parent chain on demand; only the local pose is stored.
//
// ChangeStamp tells a reader (the physics sync, a renderer) whether anything its world
// pose depends on has changed since it last looked, without deriving the pose again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/CompactList.h"
#include "platform/engine/Component.h"
#include "platform/engine/StdCompat.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalPosition(const Vector3& p) {
        localPos = p;
        Touched();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRot = q;
        Touched();
    }
    // Both at once: one change told, where a walker that turns as it steps would tell two.
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
        localPos = p;
        localRot = q;
        Touched();
    }
    void SetLocalScale(const Vector3& s) {
        localScl = s;
        Touched();
    }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // Grows whenever the local pose of this transform or of any parent changes, or the chain
    // of parents does; equal stamps mean the same world pose and scale. It is the sum of the
    // versions up the chain, and a new parent raises this one's version past both chains,
    // so the sum never comes back to a value it had.
    uint64_t ChangeStamp() const {
        uint64_t stamp = 0;
        for (const Transform* t = this; t; t = t->parentT)
            stamp += t->version;
        return stamp;
    }

    // Asks for the lines that reading and setting the local pose (and the parent link) touch,
    // for a walk over many transforms scattered on the heap.
    void PrefetchPose() const {
        engine::PrefetchForWrite(&localPos);
        engine::PrefetchForWrite(&parentT);
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void Translate(const Vector3& v, Space relativeTo = Space::Self);

    // A body that moves only with its transform (a tree, a wall, a zone) follows this one
    // or one under it: every move of this one is told to the engine, once until the physics
    // has looked (Engine::WatchedMoves), so an unmoved tree is never looked at. Watching marks
    // the parents too, as their moves move it.
    void Watch();
    bool Watched() const { return watched; }
    void ClearTold() { told = false; }

    // Hierarchy.
    Transform* parent() const { return parentT; }
    // worldPositionStays keeps the world pose; otherwise the local pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const CompactList<Transform*>& Children() const { return children; }
    // A direct child by name, or a path of names joined by "/".
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    void DetachFromParent();
    void Touched() {
        ++version;
        if (watched && !told) Tell();
    }
    void Tell();

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one();
    // One word: 48 bits of changes outlast any game, and the flags fill the rest.
    uint64_t version : 48 = 1;  // raised by every change of the local pose or of the parent
    uint64_t watched : 1 = 0;   // a body follows this transform or one under it
    uint64_t told : 1 = 0;      // its move is with the engine, not yet taken
    Transform* parentT = nullptr;
    CompactList<Transform*> children;  // in order; the objects are owned by their scene
};

}  // namespace engine
