// The wallet of the hunting levels and the newer garage. It loads the stored balance when it
// is created, shows it, and stores every change at once with its digest. Another wallet in
// the same scene may change the store too, so GetMoney reads it again every time.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class Text;
}  // namespace engine

class PlayerMoney2 : public engine::Behaviour {
public:
    // Authored with the scene.
    engine::Ref<engine::Text> moneyTxt;           // shows the balance in decimal; may be empty
    std::shared_ptr<engine::AudioClip> moneySfx;  // played on every change; may be empty

    // ---- run time ----
    int moneyAmount = 0;                           // balance as last loaded or changed
    std::string key = "money";                     // store key of the balance, shared with PlayerMoney
    engine::Ref<engine::AudioSource> audioSource;  // the object's sound player, made on first need

    void Awake() override;

    void Load();
    void Save();
    void Show();
    int GetMoney();
    // Negative to spend. Nothing is refused: checking the price is the caller's task.
    void AddMoney(int money);
    // The headless dump shows the balance and whether its stored digest matches (never the digest).
    void DumpState(DumpFields& out) const override;
    void Sfx();
};
