/*
 * Picks the platform from the headless option; what WindowPlatform::Open returns goes to the
 * caller unchecked, null included.
 */
#include "platform/runner/Platform.h"

#include "platform/engine/Engine.h"
#include "platform/runner/HeadlessPlatform.h"
#include "platform/runner/WindowPlatform.h"

namespace engine {

std::unique_ptr<Platform> CreatePlatform(Engine&, const Options& o) {
    if (o.headless) return std::make_unique<HeadlessPlatform>(o);
    return WindowPlatform::Open(o);
}

}  // namespace engine
