// One category of the single-screen garage's outfit and weapon shop, seen through the
// fields of its owner: the items, their locks and prices, the item on show and the one
// selected, with the stored keys they share with the newer garage. CustomTps has four of
// them, CustomWeapon one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class PlayerMoney;

// The shop's buttons, shared by every category of one owner.
struct ShopButtons {
    engine::Ref<engine::Text>& txtPrice;
    engine::Ref<engine::GameObject>& btnBuy;
    engine::Ref<engine::GameObject>& btnSelect;
    void Hide() const;
};

struct ShopShelf {
    std::vector<bool>& locked;
    std::vector<int>& price;
    std::vector<engine::Ref<engine::Image>>& btns;
    int& cur;
    int& sel;
    std::string_view selectedKey;  // the worn or chosen item, an integer
    std::string_view ownedKey;     // the locks, a bool list (true = still locked)
    engine::Color highlight;
    int count;                            // items in the category
    std::function<void(int, bool)> wear;  // item n on (true) or off; n within the list
    // Where the newer garage keeps the same choice and ownership under keys of its own (the
    // weapons); empty for the outfit, whose keys are already the same.
    struct Shared {
        std::function<int()> choice;      // the choice there, -1 for none
        std::function<void(int)> choose;  // stores the choice there too
        std::function<bool(int)> owned;   // item n is owned there
        std::function<void(int)> bought;  // item n was bought here
    } shared;

    void LoadSelection();                      // cur := sel := the stored item, worn
    void LoadLocks();                          // the stored locks, item 0 owned
    void Show(int num, const ShopButtons& b);  // previews the item, clamped to the list
    void Reset(const ShopButtons& b);          // the selected item again
    void Select(const ShopButtons& b);
    void Buy(PlayerMoney* money, const ShopButtons& b);
    void LockCheck(const ShopButtons& b);

    bool Locked(int num) const;
    int Price(int num) const;  // -1 for an item without a price: not for sale
};
