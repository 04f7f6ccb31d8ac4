// GPU resources outlive nothing: each holds a weak reference to the context that made it and
// frees its GL objects only while that context lives. Once the renderer is gone the context
// went with it, and so did the objects.
#pragma once

#include <memory>

namespace engine {

struct GpuContextToken {};
using GpuContextRef = std::weak_ptr<const GpuContextToken>;

}  // namespace engine
