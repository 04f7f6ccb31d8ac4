// Round volumes the cameras keep out of though nothing else bumps into them: the crowns of
// trees, whose trunks alone are solid. A world's builder fills one of these on its root; the
// chase and shoulder cameras pull in along their view line before it would enter one.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"

namespace engine {

class ViewBlockers : public Behaviour {
public:
    struct Ball {
        Vector3 centre;  // in this object's frame
        float radius = 1;
    };
    // The balls as a list that counts its changes, so the grid the cameras search is
    // rebuilt only after one.
    class BallList {
    public:
        BallList& operator=(std::vector<Ball> list) {
            items = std::move(list);
            ++version;
            return *this;
        }
        operator const std::vector<Ball>&() const { return items; }
        void push_back(const Ball& b) {
            items.push_back(b);
            ++version;
        }
        void clear() {
            items.clear();
            ++version;
        }
        std::size_t size() const { return items.size(); }
        bool empty() const { return items.empty(); }
        const Ball& operator[](std::size_t i) const { return items[i]; }
        auto begin() const { return items.begin(); }
        auto end() const { return items.end(); }
        uint64_t Version() const { return version; }

    private:
        std::vector<Ball> items;
        uint64_t version = 1;
    };
    // Authored by the builder.
    BallList balls;

    // Adds a ball given in world space, kept in this object's frame, so the world can still be
    // moved as a whole after it is built.
    void AddWorldBall(const Vector3& centre, float radius);

    // The share 0..1 of the way from `from` to `to` that a ball of `radius` travels before it
    // touches a blocker of any live ViewBlockers; 1 when nothing is in the way. A blocker that
    // already holds `from` is ignored: there is no way out of it along the line anyway.
    static float Reach(const Vector3& from, const Vector3& to, float radius);
    // Whether `point` lies inside any live blocker.
    static bool Inside(const Vector3& point);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The balls by square cells of this object's ground plane: each listed in every cell its
    // footprint touches, so a view line looks at the few near it, not at a whole forest.
    struct Grid {
        uint64_t version = 0;
        float cell = 8;
        float x0 = 0, z0 = 0;
        int columns = 0, rows = 0;
        std::vector<uint32_t> start;  // per cell, into `members`; one more than the cells
        std::vector<uint32_t> members;
    };
    const Grid& Indexed() const;
    mutable Grid grid;

    float ReachOwn(const Vector3& from, const Vector3& to, float radius) const;
    // The share of the line `from` + `d` at which a ball of `radius` touches `b`; 1 if never.
    static float Touch(const Ball& b, const Vector3& from, const Vector3& d, float length2,
                       const Vector3& low, const Vector3& high, float radius);
};

}  // namespace engine
