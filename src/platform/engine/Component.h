// A part of a GameObject. The object owns its components; they die with it.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectName.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const ObjectName& name() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // The class name shown in dumps ("Rigidbody", "GameController3").
    const std::string& TypeName() const;
    // Whether the component is exactly a T, told by the type its table names: no cast, and
    // no word of its own in each of a herd's components.
    template <class T>
    bool IsExactly() const {
        return &typeid(*this) == &typeid(T);
    }
    // The text a widget shows, for the headless dump; false for everything else.
    virtual bool DumpText(std::string& /*out*/) const { return false; }
    // Named values the component shows in the headless dump, e.g. {"playerInCar", "false"};
    // numbers and true/false appear as such, anything else as text.
    using DumpFields = std::vector<std::pair<std::string, std::string>>;
    virtual void DumpState(DumpFields& /*out*/) const {}

    // A level holds tens of thousands of components of a few sizes: they take the running
    // engine's slots, not a heap block each with the allocator's header and rounding.
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t align);
    static void* operator new(std::size_t, void* room) noexcept { return room; }
    static void operator delete(void* p, std::size_t bytes) noexcept;
    static void operator delete(void* p, std::size_t bytes, std::align_val_t align) noexcept;

private:
    friend class GameObject;
    static void* SlotFor(std::size_t bytes, std::size_t align);
    GameObject* owner = nullptr;
};

}  // namespace engine
