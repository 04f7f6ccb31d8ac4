#include "platform/render/RenderService.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

namespace engine {

RenderService::~RenderService() = default;

RenderService* RenderService::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetService<RenderService>() : nullptr;
}

RenderService& RenderService::Require() {
    if (RenderService* r = Current()) return *r;
    return Engine::Current().AddService(std::make_unique<RenderService>());
}

std::vector<Camera*> RenderService::CamerasByDepth() const {
    std::vector<Camera*> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

}  // namespace engine
