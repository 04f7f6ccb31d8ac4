/*
 * Keeps the lists of live render components. Each mesh renderer also stores its own slot in the
 * mesh list, and Add and Remove must keep the two in step.
 */
#include "platform/render/RenderService.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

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

void RenderService::Add(MeshRenderer& r) {
    r.listIndex = static_cast<uint32_t>(meshes.size());
    meshes.push_back(&r);
}

void RenderService::Remove(MeshRenderer& r) {
    const std::size_t i = r.listIndex;
    // The stored slot alone proves nothing, since another renderer may hold it by now; the pointer
    // must match too.
    if (i >= meshes.size() || meshes[i] != &r) return;  // not in the list
    meshes[i] = meshes.back();
    // The moved renderer must learn its new slot: removing slot 1 of 4 brings slot 3's renderer
    // there.
    meshes[i]->listIndex = static_cast<uint32_t>(i);
    meshes.pop_back();
}

std::vector<Camera*> RenderService::CamerasByDepth() const {
    // Sorts a copy, so the registration order stays intact.
    std::vector<Camera*> sorted = cameras;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

}  // namespace engine
