// The single-screen garage on a fresh engine: its object tagged "MAIN" with the older
// wallet, the widgets, the controller and the outfit and weapon shop; cars of prices given,
// each with a CarLocked record, a ColorSetting of five colours (open, open, video, video,
// timed) and its DailyBonus; and a clock the test sets.
#pragma once

#include <vector>

#include "GarageFixture.h"
#include "garage/CarLocked.h"
#include "garage/ColorSetting.h"
#include "garage/DailyBonus.h"
#include "garage/GarageController.h"
#include "garage/GarageGUIController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Analytics.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"

namespace garage_test {

inline const Color kPaints[5] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}};
inline const DateTime kMorning = *DateTime::FromParts(2026, 3, 10, 9, 0, 0);

class ClassicTest : public GarageTest {
protected:
    ClassicTest()
        : clock(engine().AddService(std::make_unique<Clock>())),
          analytics(engine().AddService(std::make_unique<Analytics>(std::filesystem::path{}))) {
        clock.Set(kMorning);
        GarageController::Instance.reset();
    }
    ~ClassicTest() override { GarageController::Instance.reset(); }

    // The garage with one car per price (0: free), woken and started.
    void MakeGarage(const std::vector<int>& prices = {0, 500, 900}, int money = 0) {
        engine().Build([&] {
            main = &Create("GarageController");
            main->tag = "MAIN";
            classicWallet = &main->AddComponent<PlayerMoney>();
            gui = &main->AddComponent<GarageGUIController>();
            gui->dialogShowVideo = &Hidden("DialogShowVideo");
            gui->dialogTimeRemain = &Hidden("DialogTimeRemain");
            garage = &main->AddComponent<GarageController>();
            garage->btnBuy = &Create("BuyBtn");
            garage->btnSelect = &Create("SelectBtn");
            garage->price = &Create("Price").AddComponent<Text>();
            timerText = &Create("Timer").AddComponent<Text>();
            for (size_t i = 0; i < prices.size(); ++i)
                garage->cars.push_back(&MakeCar(static_cast<int>(i), prices[i]));
        });
        Step(2);  // the car shown wakes in the first frame and counts from the second
        if (money) classicWallet->AddMoney(money, false);
    }

    GameObject& MakeCar(int n, int price) {
        GameObject& car = Create("Car" + std::to_string(n));
        GameObject& body = Create("Body", &car.transform());
        body.AddComponent<MeshRenderer>();
        auto& record = car.AddComponent<CarLocked>();
        record.carId = n;
        record.carPrice = price;
        record.carLocked = price > 0;
        auto& paint = car.AddComponent<ColorSetting>();
        paint.carNum = n;
        paint.colorableParts = {&body};
        const ColorState states[] = {ColorState::Opened, ColorState::Opened, ColorState::ClosedByAds,
                                     ColorState::ClosedByAds, ColorState::ClosedByTime};
        for (int k = 0; k < 5; ++k) {
            CarColorClass e;
            e.carColors = kPaints[k];
            e.colorState = states[k];
            e.color_lock = &Create("Lock", &car.transform());
            paint.carColorEntity.push_back(e);
        }
        auto& timer = car.AddComponent<DailyBonus>();
        timer.carNum = n;
        timer.colorNum = 4;
        timer.timer = timerText;
        car.SetActive(false);  // the garage shows it
        return car;
    }

    GameObject& Car(int n) { return *garage->cars[static_cast<size_t>(n)]; }
    ColorSetting& Paint(int n) { return *Car(n).GetComponent<ColorSetting>(); }
    DailyBonus& Timer(int n) { return *Car(n).GetComponent<DailyBonus>(); }
    Color Painted(int n) {
        return Car(n)
            .transform()
            .Find("Body")
            ->gameObject()
            .GetComponent<MeshRenderer>()
            ->ActiveMaterial()
            .GetColor(Material::kMaskColor);
    }
    // Lock icons of a car's colours: 'L' shown, '-' hidden.
    std::string Locks(int n) {
        std::string s;
        for (const auto& e : Paint(n).carColorEntity)
            s += e.color_lock->activeSelf() ? 'L' : '-';
        return s;
    }
    std::string Buttons() const {
        return std::string(garage->btnBuy->activeSelf() ? "buy" : "-") + "/" +
               (garage->btnSelect->activeSelf() ? "select" : "-");
    }
    int Events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.Events().begin(), analytics.Events().end(), name));
    }

    Clock& clock;
    Analytics& analytics;
    GameObject* main = nullptr;
    PlayerMoney* classicWallet = nullptr;
    GarageGUIController* gui = nullptr;
    GarageController* garage = nullptr;
    Text* timerText = nullptr;
};

}  // namespace garage_test
