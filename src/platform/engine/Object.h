// Everything that lives in a scene (objects and components) is an Object. Other code holds
// `Ref<T>` handles to them: a handle reads as null once its target is destroyed, so "a
// destroyed instance counts as absent" holds everywhere, static `Instance` singletons included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// Shared between an object and every handle to it; outlives the object. Objects live on the
// engine's thread alone, so the count of holders is a plain one.
struct ObjectLife {
    uint32_t holders = 0;
    bool alive = true;
    bool pooled = false;  // in the running engine's slots rather than a heap block of its own
};

// A hold on an object's life: the last one to let go frees it.
class LifeHandle {
public:
    LifeHandle() = default;
    LifeHandle(std::nullptr_t) {}
    static LifeHandle Make();  // in the running engine's slots when there is one
    LifeHandle(const LifeHandle& o) : life(o.life) {
        if (life) ++life->holders;
    }
    LifeHandle(LifeHandle&& o) noexcept : life(std::exchange(o.life, nullptr)) {}
    LifeHandle& operator=(LifeHandle o) noexcept {
        std::swap(life, o.life);
        return *this;
    }
    ~LifeHandle() { reset(); }

    ObjectLife* get() const { return life; }
    ObjectLife* operator->() const { return life; }
    explicit operator bool() const { return life != nullptr; }
    void reset() {
        if (life && --life->holders == 0) Free(life);
        life = nullptr;
    }

private:
    static void Free(ObjectLife* life);  // out of line: the compiler cannot follow the count
    explicit LifeHandle(ObjectLife* l) : life(l) { ++life->holders; }
    ObjectLife* life = nullptr;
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
    const LifeHandle& Life() const {
        if (!life) life = LifeHandle::Make();
        return life;
    }
    // Lets the shared life go when nothing but the object holds it: a handle taken for a
    // while (the wake of a build) leaves nothing behind.
    void ShedLife() {
        if (life && life->alive && life->holders == 1) life.reset();
    }
    // The engine's, when it destroys the object.
    void MarkDead() { Life()->alive = false; }

private:
    mutable LifeHandle life;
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
    const LifeHandle& LifeUnchecked() const { return life; }

private:
    T* ptr = nullptr;
    LifeHandle life;
};

// A handle of another type to the same object, or null when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.get()));
}

}  // namespace engine
