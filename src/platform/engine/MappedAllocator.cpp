/*
 * Takes large tables straight from the system with mmap and keeps a running total of their bytes.
 * The size alone picks mapping or heap, at allocation and again at release, so both calls must get
 * the same byte count. Where mapping is compiled out, TableIsMapped answers false and the
 * allocator stays on the heap.
 */
#include "platform/engine/MappedAllocator.h"

#include <atomic>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define RB_MAPPED_TABLES 1
#endif
// The sanitizers watch the tables' bounds in the heap.
#if defined(__SANITIZE_ADDRESS__)
#undef RB_MAPPED_TABLES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef RB_MAPPED_TABLES
#endif
#endif

namespace engine::detail {

namespace {
std::atomic<std::size_t> mappedBytes{0};
}

bool TableIsMapped(std::size_t bytes) noexcept {
#ifdef RB_MAPPED_TABLES
    return bytes >= kMapFrom;
#else
    (void)bytes;
    return false;
#endif
}

void* MapTable(std::size_t bytes) {
#ifdef RB_MAPPED_TABLES
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    // Counted after the failure check, so a throw leaves the total unchanged.
    mappedBytes.fetch_add(bytes, std::memory_order_relaxed);
    return at;
#else
    (void)bytes;
    throw std::bad_alloc();
#endif
}

void UnmapTable(void* at, std::size_t bytes) noexcept {
#ifdef RB_MAPPED_TABLES
    munmap(at, bytes);
    mappedBytes.fetch_sub(bytes, std::memory_order_relaxed);
#else
    (void)at, (void)bytes;
#endif
}

std::size_t MappedTableBytes() noexcept {
    return mappedBytes.load(std::memory_order_relaxed);
}

}  // namespace engine::detail
