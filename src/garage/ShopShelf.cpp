/*
 * Runs one shop category through references to its owner's fields, where cur is the item on show
 * and sel the selected one. Loading fills both and the locks, Show and Reset change only the
 * preview, and Select or Buy make the previewed item the stored choice. LockCheck sets the buttons
 * and the highlight from cur, sel and the locks, so the locks must be loaded before it runs.
 */
#include "garage/ShopShelf.h"

#include "garage/LockList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"
#include "progress/Prefs.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1};
}

void ShopButtons::Hide() const {
    if (btnBuy) btnBuy->SetActive(false);
    if (btnSelect) btnSelect->SetActive(false);
}

bool ShopShelf::Locked(int num) const {
    return num >= 0 && static_cast<size_t>(num) < locked.size() && locked[static_cast<size_t>(num)];
}

int ShopShelf::Price(int num) const {
    return num >= 0 && static_cast<size_t>(num) < price.size() ? price[static_cast<size_t>(num)] : -1;
}

void ShopShelf::LoadSelection() {
    engine::PrefStore* store = Prefs::Store();
    sel = store ? store->GetInt(selectedKey, 0) : 0;
    // A choice kept by the newer garage wins over this shelf's own key; a negative one leaves the
    // local value.
    if (shared.choice)
        if (const int there = shared.choice(); there >= 0) sel = there;
    // A stored item the list no longer has is worn as the first one.
    if (sel < 0 || sel >= count) sel = 0;
    cur = sel;
    // Goes through the whole category so that items left on in the scene are switched off.
    for (int i = 0; i < count; ++i)
        wear(i, i == cur);
}

void ShopShelf::LoadLocks() {
    // The newer garage's list under the same key; a first visit stores it with item 0 open.
    locked = LockList::Load(ownedKey, count, 0);
    if (!locked.empty()) locked[0] = false;
    // Ownership there can open an item here but not lock one. The merged locks are stored with the
    // next purchase.
    if (shared.owned)
        for (size_t i = 0; i < locked.size(); ++i)
            if (locked[i] && shared.owned(static_cast<int>(i))) locked[i] = false;
}

void ShopShelf::LockCheck(const ShopButtons& b) {
    if (Locked(cur)) {
        if (b.txtPrice) b.txtPrice->text = std::to_string(Price(cur));
        // A locked item without a price, where Price gives -1, gets neither button.
        if (b.btnBuy) b.btnBuy->SetActive(Price(cur) >= 0);
        if (b.btnSelect) b.btnSelect->SetActive(false);
    } else {
        if (b.btnBuy) b.btnBuy->SetActive(false);
        if (b.btnSelect) b.btnSelect->SetActive(cur != sel);
    }
    for (const auto& img : btns)
        if (img) img->color = kWhite;
    if (cur >= 0 && static_cast<size_t>(cur) < btns.size() && btns[static_cast<size_t>(cur)])
        btns[static_cast<size_t>(cur)]->color = highlight;
}

void ShopShelf::Show(int num, const ShopButtons& b) {
    if (count <= 0) return;
    // With 5 items, 7 becomes 4 and -1 becomes 0, so stepping past an end stays on the end item.
    num = num < 0 ? 0 : (num >= count ? count - 1 : num);
    if (cur >= 0 && cur < count) wear(cur, false);
    cur = num;
    wear(cur, true);
    LockCheck(b);
}

void ShopShelf::Reset(const ShopButtons& b) {
    if (count <= 0) return;
    if (cur >= 0 && cur < count) wear(cur, false);
    cur = sel;
    wear(cur, true);
    LockCheck(b);
}

void ShopShelf::Select(const ShopButtons& b) {
    b.Hide();
    if (engine::PrefStore* store = Prefs::Store()) store->SetInt(selectedKey, cur);
    if (shared.choose) shared.choose(cur);
    sel = cur;
}

void ShopShelf::Buy(PlayerMoney* money, const ShopButtons& b) {
    const int cost = Price(cur);
    // The checks come before money is taken. Locked is true only for an index within the list,
    // which the write below relies on.
    if (!money || !Locked(cur) || cost < 0 || money->money < cost) return;
    money->AddMoney(-cost, false);
    locked[static_cast<size_t>(cur)] = false;
    LockList::Save(ownedKey, locked);
    if (shared.bought) shared.bought(cur);
    // A bought item is selected as well, which also hides both buttons.
    Select(b);
}
