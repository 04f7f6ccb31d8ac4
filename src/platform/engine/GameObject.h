// An object of a scene: a name, a tag, an active flag, one Transform and its components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/CompactList.h"
#include "platform/engine/Component.h"
#include "platform/engine/NameTable.h"
#include "platform/engine/ObjectName.h"
#include "platform/engine/Tag.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

// Objects live in their engine's slots, not one heap block each: this gives one back.
struct GameObjectDelete {
    void operator()(GameObject* o) const noexcept;
};
using OwnedObject = std::unique_ptr<GameObject, GameObjectDelete>;

class GameObject : public Object {
public:
    ObjectName name;

    GameObject(ObjectName objectName, Scene& owner);
    ~GameObject() override;

    Transform& transform() { return transformComponent; }
    const Transform& transform() const { return transformComponent; }
    // The running engine's persistent scene or its active one: an object is in one of the two.
    Scene& scene() const;

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const { return activeInHierarchyFlag; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component. On a live object it wakes at once (Awake, OnEnable); inside a scene
    // or template build it wakes when the build ends.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        if constexpr (std::is_base_of_v<Behaviour, T>)
            static_cast<Behaviour&>(ref).hooks = Behaviour::HooksOf<T>();
        Attach(std::move(c));
        return ref;
    }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls fn(T&) for each live component of type T, allocating nothing; a final type is
    // told by a pointer compare, without a cast.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        for (const auto& c : components) {
            if (!c->IsAlive()) continue;
            if constexpr (std::is_final_v<T>) {
                if (c->template IsExactly<T>()) fn(static_cast<T&>(*c));
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                fn(*t);
            }
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const CompactList<std::unique_ptr<Component>>& Components() const { return components; }

    // Calls the message on every component of this object that answers it; returns how many did.
    int SendMessage(std::string_view message, const MessageArg& arg = {});
    // The same for this object and all its active descendants.
    int BroadcastMessage(std::string_view message, const MessageArg& arg = {});

private:
    friend class Engine;
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void RemoveComponent(Component& c);

    CompactList<std::unique_ptr<Component>> components;  // [0] is the Transform, not owned

public:
    Tag tag;            // "Untagged" unless set
    uint8_t layer = 0;  // 0..31; cameras and ray casts select by layer masks

private:
    bool activeSelfFlag : 1 = true;
    bool activeInHierarchyFlag : 1 = true;
    bool destroyed : 1 = false;
    bool persistent : 1 = false;  // in the persistent scene, else in the active one
    uint32_t storageIndex = 0;    // place in the scene's storage
    // Every object has one, so it lives in the object itself, last: its position and rotation
    // are 64 bytes into the object, and the engine's slots are 128 bytes apart from a cache
    // line's start, so the two share one cache line whichever slot the object has. The other
    // components go first as the object ends (they may still look at it as they go).
    Transform transformComponent;
};

// ---- template definitions ----

template <class T>
T* GameObject::GetComponent() const {
    // Exact type first: a pointer compare per component, no casts.
    for (const auto& c : components)
        if (c->template IsExactly<T>() && c->IsAlive()) return static_cast<T*>(c.get());
    if constexpr (!std::is_final_v<T>) {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchyFlag) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transformComponent.Children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchyFlag) return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transformComponent.Children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transformComponent; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}

}  // namespace engine
