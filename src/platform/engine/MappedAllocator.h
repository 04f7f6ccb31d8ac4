// For the few tables a level keeps by body or by object, tens of thousands long: past
// kMapFrom bytes each is a mapping of its own rather than a heap block. A heap block given
// up as its table grows leaves a hole the heap fills with small blocks, pages that stay
// resident for the rest of the level; a mapping goes back whole, and the room a table keeps
// for more costs nothing until it is used. Smaller tables stay on the heap.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

namespace detail {
inline constexpr std::size_t kMapFrom = 64 * 1024;
// Whether a table of that size is a mapping of its own: never in the browser, whose memory
// counts whole anyway, nor under the sanitizers, which watch a heap block's bounds.
bool TableIsMapped(std::size_t bytes) noexcept;
void* MapTable(std::size_t bytes);  // throws std::bad_alloc when the system has no room
void UnmapTable(void* at, std::size_t bytes) noexcept;
// The bytes of every table mapped now, for memory figures.
std::size_t MappedTableBytes() noexcept;
}  // namespace detail

template <class T>
struct MappedAllocator {
    using value_type = T;
    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&) noexcept {}  // NOLINT: converts as std::allocator does

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (detail::TableIsMapped(bytes)) return static_cast<T*>(detail::MapTable(bytes));
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return static_cast<T*>(::operator new(bytes, std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (detail::TableIsMapped(bytes)) return detail::UnmapTable(p, bytes);
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const MappedAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
