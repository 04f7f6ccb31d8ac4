// Inside the physics folder: a short list kept in place while it holds one item (a body of
// one collider, one shape: nearly every body), on the heap at its exact length beyond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace engine::detail {

template <class T>
class OneOrMore {
public:
    OneOrMore() = default;
    OneOrMore(const OneOrMore& o) { assign(o.begin(), o.end()); }
    OneOrMore& operator=(const OneOrMore& o) {
        if (this != &o) assign(o.begin(), o.end());
        return *this;
    }
    OneOrMore(OneOrMore&&) noexcept = default;
    OneOrMore& operator=(OneOrMore&&) noexcept = default;

    template <class It>
    void assign(It from, It to) {
        const auto n = std::size_t(std::distance(from, to));
        std::unique_ptr<T[]> room = n > 1 ? std::make_unique<T[]>(n) : nullptr;
        T* out = room ? room.get() : &one;
        for (std::size_t i = 0; from != to; ++from, ++i)
            out[i] = T(*from);
        many = std::move(room);
        count = uint32_t(n);
    }
    template <class Range>
    OneOrMore& operator=(const Range& items) {
        assign(std::begin(items), std::end(items));
        return *this;
    }
    void clear() {
        one = T();
        many.reset();
        count = 0;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return many ? many.get() : &one; }
    const T* data() const { return many ? many.get() : &one; }
    T* begin() { return data(); }
    T* end() { return data() + count; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }

private:
    std::unique_ptr<T[]> many;  // first: the pointer's alignment leaves no gap before `one`
    uint32_t count = 0;
    T one{};
};

}  // namespace engine::detail
