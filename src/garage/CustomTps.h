// The hunter's outfit in the single-screen garage and in the levels: hats, clothes, beards
// and glasses. In the garage the player previews items, buys locked ones with the older
// wallet and selects owned ones; in the levels the figure only wears the stored selection.
// The keys are the newer garage's ("Hat", "HatsSet" ...), so both garages agree.
#pragma once

#include <memory>
#include <vector>

#include "garage/Category.h"
#include "garage/ShopShelf.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Material;
class MeshRenderer;
class Text;
}  // namespace engine
class PlayerMoney;

class CustomTps : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Images = std::vector<engine::Ref<engine::Image>>;

    // Authored with the scene.
    Objects hats, beards, glasses;
    std::vector<std::shared_ptr<engine::Material>> clothes;
    std::vector<bool> lockedHats, lockedBeards, lockedGlasses, lockedClothes;
    std::vector<int> priceHats, priceBeards, priceGlasses, priceClothes;
    Images btnsHats, btnsBeards, btnsGlasses, btnsClothes;
    engine::Ref<engine::MeshRenderer> clothRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> sleeves;  // wear the cloth too; may be empty
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> btnBuy, btnSelect;
    Category category = Category::Hats;

    void SetCategory(int num);
    void ShowHat(int num) { Shelf(Category::Hats).Show(num, Buttons()); }
    void ShowBeard(int num) { Shelf(Category::Beards).Show(num, Buttons()); }
    void ShowGlasses(int num) { Shelf(Category::Glasses).Show(num, Buttons()); }
    void ShowCloth(int num) { Shelf(Category::Clothes).Show(num, Buttons()); }
    void BuyTps() { Shelf(category).Buy(money.get(), Buttons()); }
    void SelectTps() { Shelf(category).Select(Buttons()); }
    void ResetTps();

    void Start() override;
    void DumpState(DumpFields& out) const override;

    // ---- run time ----
    engine::Ref<PlayerMoney> money;  // in the garage: the wallet on this object
    bool isMenu = false;
    int curHat = 0, selHat = 0, curBeard = 0, selBeard = 0, curGlasses = 0, selGlasses = 0, curCloth = 0,
        selCloth = 0;

private:
    ShopShelf Shelf(Category c);
    ShopButtons Buttons() { return {txtPrice, btnBuy, btnSelect}; }
    void Dress(int num);
};
