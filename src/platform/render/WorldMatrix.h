// The object-to-world matrix of a transform, from its parent chain.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

glm::mat4 LocalMatrix(const Transform& t);  // translate * rotate * scale of the local pose
glm::mat4 WorldMatrix(const Transform& t);

}  // namespace engine
