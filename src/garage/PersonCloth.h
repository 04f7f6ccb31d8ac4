// The clothes the hunter wears, stored under "Cloth": one material per outfit, given to the
// jacket's renderer (and the sleeves beside it).
#pragma once

#include <memory>
#include <vector>

#include "garage/PersonItem.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

class PersonCloth : public PersonItem {
public:
    PersonCloth() : PersonItem(Category::Clothes, "Cloth") {}

    // Authored with the figure.
    std::vector<std::shared_ptr<engine::Material>> clothes;  // index = item number
    engine::Ref<engine::MeshRenderer> clothRenderer;         // the jacket
    std::vector<engine::Ref<engine::MeshRenderer>> sleeves;  // wear the same cloth; may be empty
    int& defaultCloth = defaultItem;

    int Count() const override { return static_cast<int>(clothes.size()); }
    void SetCloth(int num, bool save) { Set(num, save); }
    int GetCloth() const { return Get(); }

protected:
    void Wear(int num) override {
        const auto& cloth = clothes[static_cast<size_t>(num)];
        auto dress = [&](engine::MeshRenderer* r) {
            if (!r) return;
            r->sharedMaterial = cloth;
            // A renderer that made its own copy draws with that copy.
            if (r->HasOwnMaterial() && cloth) r->material() = *cloth;
        };
        dress(clothRenderer.get());
        for (const auto& s : sleeves)
            dress(s.get());
    }
};
