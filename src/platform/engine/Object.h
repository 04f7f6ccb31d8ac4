// Everything that lives in a scene (objects and components) is an Object. Other code holds
// `Ref<T>` handles to them: a handle reads as null once its target is destroyed, so "a
// destroyed instance counts as absent" holds everywhere, static `Instance` singletons included.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Shared between an object and every handle to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Most objects (a model's hinges, their renderers) are never handed out: the shared life is
// made the first time something asks for it, and an object without one is alive.
class Object {
public:
    Object() = default;
    virtual ~Object() {
        if (life) life->alive = false;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return !life || life->alive; }
    const std::shared_ptr<ObjectLife>& Life() const {
        if (!life) life = std::make_shared<ObjectLife>();
        return life;
    }
    // The engine's, when it destroys the object.
    void MarkDead() {
        if (!life) life = std::make_shared<ObjectLife>();
        life->alive = false;
    }

private:
    mutable std::shared_ptr<ObjectLife> life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr(p), life(p ? p->Life() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr(o.RawUnchecked()), life(o.LifeUnchecked()) {}

    T* get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr = nullptr;
        life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // For conversions between handle types only.
    T* RawUnchecked() const { return ptr; }
    const std::shared_ptr<ObjectLife>& LifeUnchecked() const { return life; }

private:
    T* ptr = nullptr;
    std::shared_ptr<ObjectLife> life;
};

// A handle of another type to the same object, or null when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.get()));
}

}  // namespace engine
