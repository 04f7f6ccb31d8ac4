#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderService.h"

namespace engine {

MeshLods::MeshLods(std::vector<MeshLod> lods) {
    if (lods.empty()) return;
    auto made = std::make_unique<Shared>();
    made->lods = std::move(lods);
    list = made.release();  // held from here on by this list and its copies
}

MeshLods::MeshLods(std::initializer_list<MeshLod> lods) : MeshLods(std::vector<MeshLod>(lods)) {}

MeshLods::~MeshLods() {
    // The release pairs with the other holders' letting go: the last one sees all their reads.
    if (list && list->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        std::unique_ptr<const Shared> gone(list);
}

void MeshLods::push_back(MeshLod lod) {
    std::vector<MeshLod> grown;
    grown.reserve(size() + 1);
    grown.insert(grown.end(), begin(), end());
    grown.push_back(std::move(lod));
    *this = MeshLods(std::move(grown));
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

// Renderers are a herd's most numerous components: keep one in an 80-byte slot.
static_assert(sizeof(void*) != 8 || sizeof(MeshRenderer) <= 80);

void MeshRenderer::OnEnable() {
    RenderService::Require().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (RenderService* r = RenderService::Current()) r->Remove(*this);
}

}  // namespace engine
