// Round volumes the cameras keep out of though nothing else bumps into them: the crowns of
// trees, whose trunks alone are solid. A world's builder fills one of these on its root; the
// chase and shoulder cameras pull in along their view line before it would enter one.
#pragma once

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
    // Authored by the builder.
    std::vector<Ball> balls;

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
    float ReachOwn(const Vector3& from, const Vector3& to, float radius) const;
};

}  // namespace engine
