/*
 * Builds matrices from local poses, walking the parent chain afresh on each call.
 */
#include "platform/render/WorldMatrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

namespace engine {

glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.localRotation().glm());
    glm::vec3 s = t.localScale().glm();
    // Scaling the columns equals rotation * scale, so the scale acts first, along the local axes.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition().glm(), 1);
    return m;
}

glm::mat4 WorldMatrix(const Transform& t) {
    glm::mat4 m = LocalMatrix(t);
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = LocalMatrix(*p) * m;
    return m;
}

}  // namespace engine
