// The older wallet of the single-screen garage, its shop, the money packs and the second
// hunting controller. It keeps the balance in memory after its first load: callers compare
// prices with `money` directly.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}  // namespace engine

class PlayerMoney : public engine::Behaviour {
public:
    // Authored with the scene.
    bool withSound = false;              // the wallet has a sound player of its own
    engine::Ref<engine::Text> moneyTxt;  // shows the balance in decimal; may be empty

    // ---- run time ----
    int money = 0;                        // the balance
    std::string clickSound = "coin_bay";  // sound resource played on a change

    void Start() override;

    void LoadMoney();
    void SaveMoney();
    int GetMoney() const { return money; }  // the balance in memory, not reloaded
    void AddMoney(int money, bool sound);

private:
    void ShowMoney();
};
