// A list held by one pointer. Every object has a list of children and one of components, and
// most hold none, one or two: a std::vector costs three words in each of tens of thousands of
// objects, this one word (null while empty), with its length kept in front of the items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Room for a list's items: one of the running engine's small slots when it fits one (no
// allocator header, no rounding to 16), else a heap block. `bytes` comes back as what the
// room holds, so a list fills the slot it was given.
struct ListRoom {
    void* at = nullptr;
    std::size_t bytes = 0;
    bool pooled = false;
};
ListRoom TakeListRoom(std::size_t bytes);
void GiveListRoom(void* at, bool pooled) noexcept;
}  // namespace detail

template <class T>
class CompactList {
    static_assert(alignof(T) <= 8, "the items follow an 8-byte header");
    static_assert(std::is_nothrow_move_constructible_v<T>, "a regrow moves the items");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using size_type = std::size_t;

    CompactList() = default;
    CompactList(const CompactList&) = delete;
    CompactList& operator=(const CompactList&) = delete;
    CompactList(CompactList&& o) noexcept : head(std::exchange(o.head, nullptr)) {}
    CompactList& operator=(CompactList&& o) noexcept {
        std::swap(head, o.head);
        return *this;
    }
    ~CompactList() { Release(); }

    std::size_t size() const { return head ? head->size : 0; }
    bool empty() const { return size() == 0; }
    T* data() { return head ? Items(head) : nullptr; }
    const T* data() const { return head ? Items(head) : nullptr; }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size() - 1]; }
    const T& back() const { return data()[size() - 1]; }

    // A copy to keep while the list changes (pointers only).
    template <class U = T, class = std::enable_if_t<std::is_copy_constructible_v<U>>>
    operator std::vector<U>() const {  // NOLINT: reads as the vector it was
        return std::vector<U>(begin(), end());
    }

    void reserve(std::size_t n) {
        if (n > Capacity()) Regrow(n);
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size() == Capacity()) Regrow(Capacity() ? Capacity() * 2 : 2);
        T* slot = new (Items(head) + head->size) T(std::forward<Args>(args)...);
        ++head->size;
        return *slot;
    }
    void push_back(T v) { emplace_back(std::move(v)); }
    // Puts v before pos; returns where it went.
    T* insert(const T* pos, T v) {
        const std::size_t at = static_cast<std::size_t>(pos - begin());
        emplace_back(std::move(v));
        T* items = data();
        for (std::size_t i = size() - 1; i > at; --i)
            std::swap(items[i], items[i - 1]);
        return items + at;
    }
    // Takes out the item at pos, keeping the order of the rest; returns what follows it.
    T* erase(const T* pos) {
        const std::size_t at = static_cast<std::size_t>(pos - begin());
        T* items = data();
        for (std::size_t i = at; i + 1 < size(); ++i)
            items[i] = std::move(items[i + 1]);
        items[size() - 1].~T();
        --head->size;
        return data() + at;
    }
    // Takes out [first, last), keeping the order of the rest.
    T* erase(const T* first, const T* last) {
        const std::size_t from = static_cast<std::size_t>(first - begin());
        const std::size_t gone = static_cast<std::size_t>(last - first);
        if (gone == 0) return data() + from;
        T* items = data();
        for (std::size_t i = from; i + gone < size(); ++i)
            items[i] = std::move(items[i + gone]);
        for (std::size_t i = size() - gone; i < size(); ++i)
            items[i].~T();
        head->size -= static_cast<std::uint32_t>(gone);
        return data() + from;
    }
    void clear() {
        if (!head) return;
        for (std::size_t i = head->size; i > 0; --i)
            Items(head)[i - 1].~T();
        head->size = 0;
    }
    void shrink_to_fit() {
        if (!head || head->size == head->capacity) return;
        if (head->size == 0) return Release();
        Regrow(head->size);
    }

private:
    struct Header {
        std::uint32_t size;
        std::uint32_t capacity : 31;
        std::uint32_t pooled : 1;
    };
    static T* Items(Header* h) { return std::launder(reinterpret_cast<T*>(h + 1)); }
    static const T* Items(const Header* h) { return std::launder(reinterpret_cast<const T*>(h + 1)); }
    std::size_t Capacity() const { return head ? head->capacity : 0; }

    void Regrow(std::size_t capacity) {
        const detail::ListRoom room = detail::TakeListRoom(sizeof(Header) + capacity * sizeof(T));
        capacity = (room.bytes - sizeof(Header)) / sizeof(T);
        auto* grown = new (room.at) Header{0, static_cast<std::uint32_t>(capacity), room.pooled ? 1u : 0u};
        if (head) {
            for (std::size_t i = 0; i < head->size; ++i) {
                new (Items(grown) + i) T(std::move(Items(head)[i]));
                ++grown->size;
            }
        }
        Release();
        head = grown;
    }
    void Release() noexcept {
        if (!head) return;
        clear();
        const bool pooled = head->pooled;
        head->~Header();
        detail::GiveListRoom(head, pooled);
        head = nullptr;
    }

    Header* head = nullptr;
};

}  // namespace engine
