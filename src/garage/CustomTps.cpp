/*
 * Dresses the hunter and drives the outfit shop through a ShopShelf, which Shelf builds for one
 * category from its lists, buttons, selection numbers, store keys and a function that puts an item
 * on. A shelf is built anew for each use, so whatever must last has to sit in this object's
 * members. Start loads the selection of all categories everywhere, but handles money, locks and
 * buttons only where a GarageController exists.
 */
#include "garage/CustomTps.h"

#include "garage/GarageController.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "progress/PlayerMoney.h"
#include "progress/PrefKeys.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1}, kGreen{0, 1, 0, 1};
constexpr Category kOrder[] = {Category::Hats, Category::Beards, Category::Glasses, Category::Clothes};

std::function<void(int, bool)> Switch(const CustomTps::Objects& items) {
    // The list is captured by reference, so the function must not outlive the CustomTps that owns
    // it. The index is used directly and has to lie within the list; an empty entry is skipped.
    return [&items](int n, bool on) {
        if (const auto& o = items[static_cast<size_t>(n)]) o->SetActive(on);
    };
}

}  // namespace

ShopShelf CustomTps::Shelf(Category c) {
    switch (c) {
        case Category::Hats:
            return {lockedHats,
                    priceHats,
                    btnsHats,
                    curHat,
                    selHat,
                    PrefKeys::Hat,
                    PrefKeys::HatsSet,
                    kGrey,
                    static_cast<int>(hats.size()),
                    Switch(hats),
                    {}};
        case Category::Beards:
            return {lockedBeards,
                    priceBeards,
                    btnsBeards,
                    curBeard,
                    selBeard,
                    PrefKeys::Beard,
                    PrefKeys::BeardsSet,
                    kGrey,
                    static_cast<int>(beards.size()),
                    Switch(beards),
                    {}};
        case Category::Glasses:
            return {lockedGlasses,
                    priceGlasses,
                    btnsGlasses,
                    curGlasses,
                    selGlasses,
                    PrefKeys::Glasses,
                    PrefKeys::GlassesSet,
                    kGrey,
                    static_cast<int>(glasses.size()),
                    Switch(glasses),
                    {}};
        case Category::Clothes:
            break;
    }
    // Clothes are built after the switch, so the function returns a shelf on every path.
    return {lockedClothes,
            priceClothes,
            btnsClothes,
            curCloth,
            selCloth,
            PrefKeys::Cloth,
            PrefKeys::ClothesSet,
            kGreen,
            static_cast<int>(clothes.size()),
            [this](int n, bool on) {
                // Clothes are materials on shared renderers, not objects of their own. Taking one
                // off therefore does nothing, and the next Dress simply replaces it.
                if (on) Dress(n);
            },
            {}};
}

void CustomTps::Dress(int num) {
    // num indexes the list directly, so it must already be in range.
    const auto& cloth = clothes[static_cast<size_t>(num)];
    auto dress = [&](engine::MeshRenderer* r) {
        if (!r) return;
        // An empty clothes entry clears the shared material here, but the test below leaves a
        // renderer's own copy as it was.
        r->sharedMaterial = cloth;
        if (r->HasOwnMaterial() && cloth) r->material() = *cloth;  // a renderer's own copy draws
    };
    dress(clothRenderer.get());
    for (const auto& s : sleeves)
        dress(s.get());
}

void CustomTps::Start() {
    for (Category c : kOrder)
        Shelf(c).LoadSelection();
    isMenu = engine::Engine::Current().FindObjectOfType<GarageController>() != nullptr;
    // In a level the work ends here, with the selection loaded and the shop untouched.
    if (!isMenu) return;
    money = GetComponent<PlayerMoney>();
    for (Category c : kOrder) {
        ShopShelf shelf = Shelf(c);
        shelf.LoadLocks();
        shelf.LockCheck(Buttons());
    }
    // The buttons describe the category the shop opens on, not the last one checked.
    Shelf(category).LockCheck(Buttons());
}

void CustomTps::SetCategory(int num) {
    // This runs for any number, so 4 hides the buttons too although the category stays.
    Buttons().Hide();
    // These numbers follow kOrder, not the enum: 1 means Beards here, while Category::Beards is 2.
    switch (num) {
        case 0:
            category = Category::Hats;
            break;
        case 1:
            category = Category::Beards;
            break;
        case 2:
            category = Category::Glasses;
            break;
        case 3:
            category = Category::Clothes;
            break;
        default:
            break;  // another number keeps the category
    }
}

void CustomTps::ResetTps() {
    for (Category c : kOrder)
        Shelf(c).Reset(Buttons());
}

void CustomTps::DumpState(DumpFields& out) const {
    // The enum's value is written, so Beards appears as 2. The worn numbers below follow the
    // enum's order as well: hat, cloth, beard, glasses.
    out.emplace_back("category", std::to_string(static_cast<int>(category)));
    out.emplace_back("worn", std::to_string(selHat) + " " + std::to_string(selCloth) + " " +
                                 std::to_string(selBeard) + " " + std::to_string(selGlasses));
}
