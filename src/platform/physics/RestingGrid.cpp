/*
 * Keeps bodies in a hash table keyed by ground cell, each used cell heading a doubly linked chain
 * that runs through the bodies' entries. Add, Move and Remove work through Place and Unplace,
 * which keep chain, table and the span of used cells in step. Box queries turn a box into a cell
 * range with CellsOver and test the chained bodies there; segment queries cut the line into
 * pieces, do the same for each piece, and use a walk number to take each body once. Segment walks
 * write marks into the entries, so two of them must not run on one grid at the same time.
 */
#include "platform/physics/RestingGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "platform/engine/GentleGrowth.h"

namespace engine {

namespace {

// The part [t0, t1] of the segment from + t * d (t in 0..1) inside the box; false if none.
bool Clip(glm::vec3 from, glm::vec3 d, glm::vec3 low, glm::vec3 high, int axes, float& t0, float& t1) {
    // Slab test: each chosen axis gives the stretch of t between its two planes, and t0 and t1
    // shrink to what the axes share. With from 0, d 10 and a box from 2 to 4, the stretch is 0.2
    // to 0.4. The caller must set t0 and t1 beforehand, as they are only ever narrowed.
    for (int a = 0; a < 3; ++a) {
        if (!((axes >> a) & 1)) continue;
        // Hardly any movement along this axis: dividing would blow up, so the start alone decides
        // whether the segment lies between the planes.
        if (std::fabs(d[a]) < 1e-12f) {
            if (from[a] < low[a] || from[a] > high[a]) return false;
            continue;
        }
        float u = (low[a] - from[a]) / d[a], v = (high[a] - from[a]) / d[a];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

// One bit per axis, x lowest. The ground plan test leaves out y, so the heights in its box do not
// matter.
constexpr int kXZ = 1 | 4, kXYZ = 7;

}  // namespace

int RestingGrid::CellOf(float v) {
    // Floor rather than a plain cast, so that -1 falls in cell -1 and not in cell 0 with +1. The
    // clamp keeps the quotient well inside the range of int.
    return int(std::floor(std::clamp(v, -1e8f, 1e8f) / cellSize));
}

bool RestingGrid::Meets(const Entry& e, glm::vec3 low, glm::vec3 high) {
    for (int a = 0; a < 3; ++a)
        if (e.centre[a] + e.reach < low[a] || e.centre[a] - e.reach > high[a]) return false;
    return true;
}

// The range is cut to the cells ever used and may come out empty (x0 > x1), which the callers'
// loops take as nothing to do. With maxReach 3, a box from x 10 to 12 looks from cell 0 (at 7) to
// cell 1 (at 15).
RestingGrid::Range RestingGrid::CellsOver(glm::vec3 low, glm::vec3 high) const {
    // A body is listed by its centre and sticks out of its cell by up to maxReach.
    return {std::max(lowX, CellOf(low.x - maxReach)), std::min(highX, CellOf(high.x + maxReach)),
            std::max(lowZ, CellOf(low.z - maxReach)), std::min(highZ, CellOf(high.z + maxReach))};
}

void RestingGrid::Add(uint32_t slot, glm::vec3 centre, float reach) {
    if (slot >= entries.size()) {
        detail::RoomForMore(entries, std::size_t(slot) + 1 - entries.size());
        entries.resize(std::size_t(slot) + 1);
    }
    Entry& e = entries[slot];
    if (e.in) Unplace(e);
    e.centre = centre;
    e.reach = reach;
    // Never shrinks, not even on Remove: a value that is too large only widens the search, one too
    // small would miss bodies.
    maxReach = std::max(maxReach, reach);
    Place(slot, e);
    ++count;
}

// The slot must already be listed. Changing the centre before Unplace does no harm, because
// Unplace finds the old chain by the stored cellX and cellZ.
void RestingGrid::Move(uint32_t slot, glm::vec3 centre) {
    Entry& e = entries[slot];
    e.centre = centre;
    if (CellOf(centre.x) == e.cellX && CellOf(centre.z) == e.cellZ) return;
    Unplace(e);
    Place(slot, e);
}

void RestingGrid::Remove(uint32_t slot) {
    if (!Holds(slot)) return;
    Unplace(entries[slot]);
    --count;
}

std::size_t RestingGrid::Probe(int64_t key) const {
    // The table must not be empty here, or the mask would wrap round. The search ends because at
    // least half the places are empty.
    const std::size_t mask = table.size() - 1;
    std::size_t at = std::size_t(uint64_t(key) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (table[at].first != kNone && table[at].key != key)
        at = (at + 1) & mask;
    return at;
}

// Linear probing: the cells after the freed place that would be found past it move back.
void RestingGrid::Erase(std::size_t at) {
    const std::size_t mask = table.size() - 1;
    table[at].first = kNone;
    for (std::size_t next = (at + 1) & mask; table[next].first != kNone; next = (next + 1) & mask) {
        // The same hash as in Probe; the two must change together, or moved cells could no longer
        // be found.
        const std::size_t home = std::size_t(uint64_t(table[next].key) * 0x9E3779B97F4A7C15ull >> 20) & mask;
        // Between the freed place and its own (cyclically): it stays.
        if (((next - home) & mask) < ((next - at) & mask)) continue;
        table[at] = table[next];
        table[next].first = kNone;
        at = next;
    }
    --cellsUsed;
}

void RestingGrid::Place(uint32_t slot, Entry& e) {
    e.cellX = CellOf(e.centre.x);
    e.cellZ = CellOf(e.centre.z);
    // Grows before the reference to the cell is taken, since growing replaces the table. At 16
    // places, 8 used cells still fit and the next Place doubles it to 32.
    if (2 * (cellsUsed + 1) > table.size()) {
        std::vector<Cell> old(std::max<std::size_t>(16, table.size() * 2));
        old.swap(table);
        for (const Cell& c : old)
            if (c.first != kNone) table[Probe(c.key)] = c;
    }
    const int64_t key = Key(e.cellX, e.cellZ);
    Cell& cell = table[Probe(key)];
    if (cell.first == kNone) {
        cell.key = key;
        ++cellsUsed;
    } else {
        entries[cell.first].prev = slot;
    }
    e.prev = kNone;
    e.next = cell.first;
    cell.first = slot;
    e.in = true;
    // No cell used yet. Without this a first body in cell 5 would leave the low bound at 0 and the
    // span would cover 0 to 5.
    if (lowX > highX) {
        lowX = highX = e.cellX;
        lowZ = highZ = e.cellZ;
    }
    lowX = std::min(lowX, e.cellX), highX = std::max(highX, e.cellX);
    lowZ = std::min(lowZ, e.cellZ), highZ = std::max(highZ, e.cellZ);
}

void RestingGrid::Unplace(Entry& e) {
    if (e.next != kNone) entries[e.next].prev = e.prev;
    if (e.prev != kNone) {
        entries[e.prev].next = e.next;
    } else {
        // No body before it means the table itself points at this one: the next body takes over as
        // first, or the cell, now empty, leaves the table.
        const std::size_t at = Probe(Key(e.cellX, e.cellZ));
        if (e.next != kNone)
            table[at].first = e.next;
        else
            Erase(at);
    }
    e.prev = e.next = kNone;
    e.in = false;
}

void RestingGrid::Along(glm::vec3 from, glm::vec3 to, float radius, std::vector<uint32_t>& found) {
    if (count == 0) return;
    const glm::vec3 d = to - from;
    const float grow = maxReach + radius;
    float t0 = 0, t1 = 1;
    const glm::vec3 low(float(lowX) * cellSize - grow, 0, float(lowZ) * cellSize - grow);
    const glm::vec3 high(float(highX + 1) * cellSize + grow, 0, float(highZ + 1) * cellSize + grow);
    if (!Clip(from, d, low, high, kXZ, t0, t1)) return;
    if (++walk == 0) {  // wrapped: start the marks afresh
        for (Entry& e : entries)
            e.seen = 0;
        walk = 1;
    }
    // Pieces no longer than a cell, each looked at over the cells its box covers.
    const float flat = std::hypot(d.x, d.z) * (t1 - t0);
    // A segment 20 units long over the ground makes 3 pieces; a vertical one has no flat length
    // and still needs one.
    const int pieces = std::max(1, int(std::ceil(flat / cellSize)));
    for (int i = 0; i < pieces; ++i) {
        const glm::vec3 a = from + d * (t0 + (t1 - t0) * float(i) / float(pieces));
        const glm::vec3 b = from + d * (t0 + (t1 - t0) * float(i + 1) / float(pieces));
        const glm::vec3 pieceLow = glm::min(a, b) - radius, pieceHigh = glm::max(a, b) + radius;
        const Range r = CellsOver(pieceLow, pieceHigh);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) {
                for (uint32_t slot = FirstIn(Key(x, z)); slot != kNone; slot = entries[slot].next) {
                    Entry& e = entries[slot];
                    if (e.seen == walk) continue;
                    // Marked before the test, as the test is against the whole segment: a miss
                    // here would be a miss from the next piece too.
                    e.seen = walk;
                    const glm::vec3 half(e.reach + radius);
                    float s0 = 0, s1 = 1;
                    if (Clip(from, d, e.centre - half, e.centre + half, kXYZ, s0, s1)) found.push_back(slot);
                }
            }
    }
}

}  // namespace engine
