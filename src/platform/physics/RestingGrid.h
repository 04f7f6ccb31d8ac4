// Inside the physics folder: resting bodies (kinematic walkers that are only ever put
// somewhere) kept out of the library's broadphase and listed instead by the cell of the
// ground plan their centre stands in. A herd of thousands walking over the ground would cost
// the broadphase a box update each and every step; here a step on within a cell costs a
// store, and a step into the next cell a swap in two short lists.
//
// Each body is known by its slot index and by the cube round its centre that it fills at
// any turn (half side `reach`). A grazing herd spreads out to a body or two a cell, so a
// cell is only the first of its bodies, the rest chained through their entries, in one
// flat table of the cells in use.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/MappedAllocator.h"
#include "platform/engine/StdCompat.h"

namespace engine {

class RestingGrid {
public:
    static constexpr float cellSize = 8;  // world units; a few animals' lengths

    void Add(uint32_t slot, glm::vec3 centre, float reach);
    void Move(uint32_t slot, glm::vec3 centre);
    void Remove(uint32_t slot);
    bool Holds(uint32_t slot) const { return slot < entries.size() && entries[slot].in; }
    bool Empty() const { return count == 0; }
    std::size_t Size() const { return count; }
    void Prefetch(uint32_t slot) const {
        if (slot < entries.size()) engine::Prefetch(&entries[slot]);
    }

    // Each body whose cube meets the box, once.
    template <class F>
    void Visit(glm::vec3 low, glm::vec3 high, F&& f) const {
        if (count == 0) return;
        const Range r = CellsOver(low, high);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                for (uint32_t slot = FirstIn(Key(x, z)); slot != kNone; slot = entries[slot].next)
                    if (Meets(entries[slot], low, high)) f(slot);
    }

    // Each body whose cube, grown by `radius`, the segment passes through, once.
    template <class F>
    void VisitSegment(glm::vec3 from, glm::vec3 to, float radius, F&& f) {
        std::vector<uint32_t> found;
        Along(from, to, radius, found);
        for (uint32_t slot : found)
            f(slot);
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Entry {
        bool in = false;
        int cellX = 0, cellZ = 0;
        uint32_t prev = kNone, next = kNone;  // the bodies before and after it in its cell
        glm::vec3 centre{0};
        float reach = 0;
        uint32_t seen = 0;  // the last segment walk that reported it
    };
    struct Cell {
        int64_t key = 0;
        uint32_t first = kNone;  // kNone: an empty place in the table
    };
    struct Range {
        int x0, x1, z0, z1;
    };

    static int64_t Key(int x, int z) { return (int64_t(x) << 32) ^ int64_t(uint32_t(z)); }
    static int CellOf(float v);
    static bool Meets(const Entry& e, glm::vec3 low, glm::vec3 high);
    Range CellsOver(glm::vec3 low, glm::vec3 high) const;
    void Place(uint32_t slot, Entry& e);
    void Unplace(Entry& e);
    // The table of cells: open addressing, a power of two long, at most half full.
    std::size_t Probe(int64_t key) const;  // where the key is, or the empty place it would go
    uint32_t FirstIn(int64_t key) const { return table.empty() ? kNone : table[Probe(key)].first; }
    void Erase(std::size_t at);
    void Along(glm::vec3 from, glm::vec3 to, float radius, std::vector<uint32_t>& found);

    std::vector<Entry, MappedAllocator<Entry>> entries;  // by slot
    std::vector<Cell> table;
    std::size_t cellsUsed = 0;
    std::size_t count = 0;
    float maxReach = 0;  // of any body ever held: how far past a cell a body may stick out
    // The cells ever used, so that a long ray walks only the stretch over the herd.
    int lowX = 0, highX = -1, lowZ = 0, highZ = -1;
    uint32_t walk = 0;
};

}  // namespace engine
