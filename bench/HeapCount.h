// For the memory figures: the live heap bytes of the program, counted by the usable size of
// every block. Include it in one benchmark source only: it replaces the global allocation
// functions for the whole program, so malloc and free pair up by design.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/engine/SlotPool.h"

namespace bench_support {
inline std::atomic<long long> liveBytes{0};
// Of those, the engine's slot blocks (the only blocks aligned to their own size), for figures
// that count what sits in them by the slots it takes.
inline std::atomic<long long> slotBlockBytes{0};

// The pages of this process in memory, in bytes.
inline long long ResidentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * 4096;
}
}  // namespace bench_support

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    bench_support::liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                                       std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    bench_support::liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                                       std::memory_order_relaxed);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
// Types aligned past the default (an animal's record) come through these.
void* operator new(std::size_t n, std::align_val_t align) {
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(align), n ? n : 1) != 0) throw std::bad_alloc();
    const auto usable = static_cast<long long>(malloc_usable_size(p));
    bench_support::liveBytes.fetch_add(usable, std::memory_order_relaxed);
    if (static_cast<std::size_t>(align) == engine::SlotPool::kBlockBytes)
        bench_support::slotBlockBytes.fetch_add(usable, std::memory_order_relaxed);
    return p;
}
void operator delete(void* p, std::align_val_t align) noexcept {
    if (p && static_cast<std::size_t>(align) == engine::SlotPool::kBlockBytes)
        bench_support::slotBlockBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)),
                                                std::memory_order_relaxed);
    operator delete(p);
}
void operator delete(void* p, std::size_t, std::align_val_t align) noexcept {
    operator delete(p, align);
}
#pragma GCC diagnostic pop
