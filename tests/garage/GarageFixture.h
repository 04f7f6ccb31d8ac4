// A fresh engine for the garage's pages: an in-memory store, scripted input, both simulated
// ad networks (no advertising manager until a test makes one), and a garage controller with
// its wallet. Objects are made inside Build, so their authored fields are set before they wake.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "garage/GarageController2.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/system/PrefStore.h"
#include "progress/PlayerMoney2.h"
#include "services/ServicesFixture.h"

namespace garage_test {

using namespace engine;

class GarageTest : public services_test::ServicesTest {
protected:
    GarageTest() : store(engine().AddService(PrefStore::OpenInMemory())) {
        auto& in = engine().AddService(std::make_unique<Input>());
        input = static_cast<ScriptedInputSource*>(&in.AddSource(std::make_unique<ScriptedInputSource>()));
        GarageController2::Instance.reset();
        AdsManager::Instance.reset();
    }
    ~GarageTest() override {
        GarageController2::Instance.reset();
        AdsManager::Instance.reset();
    }

    // The garage controller with its wallet and an inactive no-money dialog.
    GarageController2& MakeController(int money = 0) {
        engine().Build([&] {
            GameObject& o = Create("GarageController");
            wallet = &o.AddComponent<PlayerMoney2>();
            controller = &o.AddComponent<GarageController2>();
            GameObject& dialog = Create("DialogNoMoney");
            dialog.SetActive(false);
            controller->dialogNoMoney = &dialog;
            GameObject& coins = Create("FreeCoins");
            coins.SetActive(false);
            controller->freeCoins = &coins;
        });
        if (money) wallet->AddMoney(money);
        return *controller;
    }
    bool NoMoneyShown() const { return controller->dialogNoMoney->activeSelf(); }

    // An object built and woken with fn's authoring.
    GameObject& Built(const std::string& name, const std::function<void(GameObject&)>& fn) {
        GameObject* made = nullptr;
        engine().Build([&] {
            made = &Create(name);
            fn(*made);
        });
        return *made;
    }
    GameObject& Hidden(const std::string& name) {
        GameObject& o = Create(name);
        o.SetActive(false);
        return o;
    }

    int Warnings() {
        int n = 0;
        for (const auto& line : log().Lines())
            n += line.level == LogLevel::Warning;
        return n;
    }

    PrefStore& store;
    ScriptedInputSource* input = nullptr;
    GarageController2* controller = nullptr;
    PlayerMoney2* wallet = nullptr;
};

}  // namespace garage_test
