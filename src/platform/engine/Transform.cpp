/*
 * Keeps an object's place in the parent tree and derives world position, rotation and scale from
 * the stored local ones. The world getters climb parentT to the root on each call; the world
 * setters convert into the parent's space and go through the local setters. SetParent and
 * DetachFromParent keep parentT, the parent's children and the scene's roots in step, and raise
 * version whenever the chain above changes.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace engine {

namespace {
Vector3 Inverse(const Vector3& s) {
    // A zero scale has no inverse: giving 0 keeps infinities out, and a point taken into such a
    // space gets 0 on that axis.
    auto inv = [](float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Vector3 Transform::position() const {
    return parentT ? parentT->TransformPoint(localPos) : localPos;
}

Quaternion Transform::rotation() const {
    return parentT ? parentT->rotation() * localRot : localRot;
}

Vector3 Transform::lossyScale() const {
    return parentT ? Vector3::Scale(parentT->lossyScale(), localScl) : localScl;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    // A world rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    SetLocalRotation(parentT ? (Quaternion::Inverse(parentT->rotation()) * q).normalized() : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (!parentT) return SetLocalPositionAndRotation(p, q);
    SetLocalPositionAndRotation(parentT->InverseTransformPoint(p),
                                (Quaternion::Inverse(parentT->rotation()) * q).normalized());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: with position (10,0,0), scale 2 and no rotation, local
    // (1,0,0) becomes (12,0,0).
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The same steps undone in reverse: 12 less 10 is 2, and 2 times 1/2 is 1.
    return Vector3::Scale(Inverse(lossyScale()), Quaternion::Inverse(rotation()) * (world - position()));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 d = target - position();
    // Nearer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    // On the right, q turns about the object's own axes; on the left, about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation((localRot * q).normalized());
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation((localRot * q).normalized());
    else
        SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& v, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentT)
        t = t->parentT;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name is taken for good: if two are called "arm", a "hand" under
        // the second is not found by "arm/hand".
        for (Transform* c : t->children)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t == this ? nullptr : const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (parentT) {
        auto it = std::find(parentT->children.begin(), parentT->children.end(), this);
        return it == parentT->children.end() ? -1 : static_cast<int>(it - parentT->children.begin());
    }
    const auto& roots = gameObject().scene().RootObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentT) return;
    auto& list = parentT->children;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, when the list is one shorter: among 4 siblings, index 9 becomes
    // 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this object, so it counts as its own child; SetParent relies on that to
    // refuse itself as parent.
    for (const Transform* t = this; t; t = t->parentT)
        if (t == &other) return true;
    return false;
}

void Transform::Watch() {
    // Stops at the first watched ancestor, which holds only if everything above a watched
    // transform is watched too. SetParent calls Watch on the new parent to keep that so.
    for (Transform* t = this; t && !t->watched; t = t->parentT)
        t->watched = true;
}

void Transform::Tell() {
    // Callers here test told first, so further moves send no second note while it stays set.
    told = true;
    if (Engine* e = Engine::CurrentOrNull()) e->NoteWatchedMove(*this);
}

void Transform::DetachFromParent() {
    if (parentT) {
        version += 1 + parentT->ChangeStamp();  // see ChangeStamp
        if (watched && !told) Tell();
        auto& list = parentT->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parentT = nullptr;
    } else {
        gameObject().scene().RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentT) return;
    // A loop in the tree would leave root() and the world getters climbing without end.
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("SetParent: an object cannot become a child of itself or of its own child");
        return;
    }
    // Read before detaching, since afterwards the getters would no longer include the old parents.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    const uint64_t joined = newParent ? newParent->ChangeStamp() : 0;
    DetachFromParent();
    version += 1 + joined;  // past the old chain (in DetachFromParent) and the new one
    if (watched && !told) Tell();
    if (newParent) {
        // At this point the object is in neither a children list nor a root list, so it changes
        // scene without links to its old place.
        if (&newParent->gameObject().scene() != &gameObject().scene())
            Engine::Current().MoveToScene(gameObject(), newParent->gameObject().scene());
        parentT = newParent;
        newParent->children.push_back(this);
        if (watched) newParent->Watch();  // the new parents' moves move it now
    } else {
        gameObject().scene().AddRoot(gameObject());
    }
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        // World scale 3 under a parent of scale 2 gives local 1.5; where the parent's scale is 0,
        // the local one becomes 0.
        SetLocalScale(parentT ? Vector3::Scale(s, Inverse(parentT->lossyScale())) : s);
    }
    // Done once the object is linked in its new place. A root has no parent to switch it off,
    // hence true.
    Engine::Current().PropagateActive(gameObject(),
                                      parentT ? parentT->gameObject().activeInHierarchy() : true);
}

}  // namespace engine
