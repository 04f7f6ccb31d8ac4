#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderService.h"

namespace engine {

MeshLods::MeshLods(std::vector<MeshLod> lods)
    : list(lods.empty() ? nullptr : std::make_shared<const std::vector<MeshLod>>(std::move(lods))) {}

MeshLods::MeshLods(std::initializer_list<MeshLod> lods) : MeshLods(std::vector<MeshLod>(lods)) {}

void MeshLods::push_back(MeshLod lod) {
    auto grown = std::make_shared<std::vector<MeshLod>>();
    grown->reserve(size() + 1);
    grown->insert(grown->end(), begin(), end());
    grown->push_back(std::move(lod));
    list = std::move(grown);
}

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
