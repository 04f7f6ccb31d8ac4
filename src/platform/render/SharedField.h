// A shared pointer a renderer holds in one word. Every copy holds one counted box round the
// shared_ptr, and while an engine runs its boxes are found again by what they point to, so
// ten thousand renderers given the same mesh or material hold one box between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/engine/Engine.h"

namespace engine {

template <class T>
class SharedField {
public:
    SharedField() = default;
    SharedField(std::nullptr_t) {}  // NOLINT: reads and assigns as the shared_ptr it stands in for
    template <class U>
    SharedField(std::shared_ptr<U> p) : box(BoxFor(std::shared_ptr<T>(std::move(p)))) {}  // NOLINT: as above
    SharedField(const SharedField& o) noexcept : box(o.box) {
        if (box) ++box->holders;
    }
    SharedField(SharedField&& o) noexcept : box(std::exchange(o.box, nullptr)) {}
    SharedField& operator=(SharedField o) noexcept {
        std::swap(box, o.box);
        return *this;
    }
    ~SharedField() { Let(box); }

    const std::shared_ptr<T>& shared() const { return box ? box->value : Empty(); }
    operator const std::shared_ptr<T>&() const { return shared(); }  // NOLINT: as above
    T* get() const { return box ? box->value.get() : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return box != nullptr; }
    void reset() { *this = nullptr; }

    friend bool operator==(const SharedField& a, const SharedField& b) { return a.get() == b.get(); }
    template <class U>
    friend bool operator==(const SharedField& a, const std::shared_ptr<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const SharedField& a, std::nullptr_t) { return !a; }

private:
    struct Boxes;
    struct Box {
        std::shared_ptr<T> value;
        Boxes* boxes = nullptr;  // the running engine's, while both last; null: a box of its own
        std::uint32_t holders = 1;
    };
    // The boxes of one engine by what they hold; they outlive it as boxes of their own.
    struct Boxes {
        std::unordered_map<const void*, Box*> byTarget;
        Boxes() = default;
        Boxes(const Boxes&) = delete;
        Boxes& operator=(const Boxes&) = delete;
        ~Boxes() {
            for (auto& [target, b] : byTarget)
                b->boxes = nullptr;
        }
    };

    static const std::shared_ptr<T>& Empty() {
        static const std::shared_ptr<T> none;
        return none;
    }
    static Box* BoxFor(std::shared_ptr<T> p) {
        if (!p) return nullptr;
        Boxes* boxes = nullptr;
        if (Engine* e = Engine::CurrentOrNull()) {
            boxes = &e->Local<Boxes>();
            if (auto it = boxes->byTarget.find(p.get()); it != boxes->byTarget.end()) {
                ++it->second->holders;
                return it->second;
            }
        }
        auto made = std::make_unique<Box>();
        made->value = std::move(p);
        if (boxes) {
            made->boxes = boxes;
            boxes->byTarget.emplace(made->value.get(), made.get());
        }
        return made.release();  // held from here on by this field and its copies
    }
    static void Let(Box* b) noexcept {
        if (!b || --b->holders > 0) return;
        if (b->boxes) b->boxes->byTarget.erase(b->value.get());
        std::unique_ptr<Box> gone(b);
    }

    Box* box = nullptr;
};

}  // namespace engine
