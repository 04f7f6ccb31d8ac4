// Which items of one outfit category are still locked, stored as a bool array under the
// category's list key ("HatsSet" ...). Sits beside its worn-item record, which it finds when
// created; a locked item is previewed on the figure and unlocked by video.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "garage/PersonItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

class AvailableItems : public engine::Behaviour {
public:
    void Load();
    void Save();
    const std::vector<bool>& LockedArray() const { return isLocked; }
    void Preview(int num);  // worn, not stored
    void Restore();         // the stored item again
    void Unlock(int num);   // worn, stored, unlocked, list stored
    PersonItem* Record() const { return record.get(); }

    void Awake() override;

    // ---- run time ----
    std::vector<bool> isLocked;  // per item: true = still locked
    const std::string key;
    const bool defaultValue = true;

protected:
    explicit AvailableItems(std::string_view listKey) : key(listKey) {}
    virtual PersonItem* FindRecord() const = 0;

private:
    engine::Ref<PersonItem> record;
};

// The lock list of one category, finding its record of type R.
template <class R>
class AvailableItemsOf : public AvailableItems {
public:
    R* Person() const { return static_cast<R*>(Record()); }

protected:
    using AvailableItems::AvailableItems;
    PersonItem* FindRecord() const override { return GetComponent<R>(); }
};
