#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderService.h"

namespace engine {

Material& MeshRenderer::material() {
    if (!ownMaterial) ownMaterial = std::make_unique<Material>(sharedMaterial ? *sharedMaterial : Material());
    return *ownMaterial;
}

const Material& MeshRenderer::ActiveMaterial() const {
    static const Material plain;  // a constant, shared by every renderer without a material
    if (ownMaterial) return *ownMaterial;
    return sharedMaterial ? *sharedMaterial : plain;
}

void MeshRenderer::OnEnable() {
    RenderService::Require().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
