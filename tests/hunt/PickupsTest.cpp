// Money packs that pay once and stay taken across runs, collectibles that stay consumed,
// the rising reward text, the claw strike, objects that switch themselves off, and the
// deformation messages of a damaged vehicle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/markers/Overlays.h"
#include "content/markers/Pickups.h"
#include "hunt/ConsumableObject.h"
#include "hunt/DamageParts.h"
#include "hunt/DisableByTime.h"
#include "hunt/FloatingMessages.h"
#include "hunt/GameController3.h"
#include "hunt/LionClaw.h"
#include "hunt/PrizeMoney.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerMoney.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test builds a small scene, runs it forward in simulated time and then reads back what the
// player would see or what was stored. PickupsTest keeps one in-memory store across several
// LoadScene calls, so what one run saves is what the next run starts from. ScreenTest works
// without a store on a canvas with a message panel and a disabled controller, and steps time past
// the moments where messages, overlays and timed objects should change. DeformationLog sits beside
// DamageParts and writes down the named messages it hears, in order.
class PickupsTest : public testing_support::EngineTest {
protected:
    // The store becomes an engine service before a scene is loaded, and the fixture keeps a
    // reference so that tests can seed and read it. It lives in memory and is made anew for each
    // test, so no saved value leaks from one test to the next.
    PickupsTest() : store(engine().AddService(engine::PrefStore::OpenInMemory())) {}

    // One run of a level with four money packs in a row along x, and the walker far off.
    struct Run {
        PrizeMoney* prize = nullptr;
        PlayerMoney* wallet = nullptr;
        GameObject* walker = nullptr;
    };
    Run Level() {
        Run run;
        // The counter gives each run its own scene name: "level1", then "level2". The lambda fills
        // the pointers of this run only, so after a second call a test works with the second Run.
        LoadScene("level" + std::to_string(++runs), [&](engine::Scene& scene) {
            run.wallet = &scene.CreateObject("Wallet").AddComponent<PlayerMoney>();
            // Pack i stands at x = 10 * i, and character i of the "moneyPack" string belongs to
            // it: the pack at x = 20 is the third character.
            run.prize = &content::markers::PlaceMoneyPacks(
                scene, *run.wallet, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, 250);
            run.walker = &Walker(scene);
        });
        // The first frame must run before the caller looks: by then the packs have been matched
        // with the store and the string is written, "1111" for a fresh one.
        Step();
        return run;
    }
    // The walker has the tag, body and collider that the pickups react to. It starts at z = 50,
    // well clear of the packs, so nothing is taken before a test moves it. It uses no fixture
    // state, and the consumable test shares it.
    static GameObject& Walker(engine::Scene& scene) {
        GameObject& walker = scene.CreateObject("Walker");
        walker.tag = "PlayerFPS";
        walker.transform().SetPosition({0, 0, 50});
        walker.AddComponent<engine::Rigidbody>().isKinematic = true;
        walker.AddComponent<engine::SphereCollider>().radius = 0.5f;
        return walker;
    }
    // The walker jumps rather than walks, so packs lying between the two places are not touched.
    // The 0.1 seconds afterwards give the physics time to report the new contact.
    void WalkTo(GameObject& walker, const Vector3& at) {
        walker.transform().SetPosition(at);
        StepSeconds(0.1f);
    }
    // A pack counts as shown only when its object is active and its renderer is enabled, so hiding
    // it either way reads as false. The result keeps the order of the packs.
    static std::vector<bool> Shown(const PrizeMoney& prize) {
        std::vector<bool> shown;
        for (const auto& pack : prize.pack)
            shown.push_back(pack->gameObject().activeSelf() &&
                            pack->GetComponent<engine::MeshRenderer>()->enabled());
        return shown;
    }

    engine::PrefStore& store;
    int runs = 0;
};

TEST_F(PickupsTest, AMoneyPackPaysOnceAndStaysTakenInTheNextRun) {
    Run first = Level();
    EXPECT_EQ(store.GetString("moneyPack"), "1111");
    EXPECT_EQ(Shown(*first.prize), (std::vector<bool>{true, true, true, true}));

    // Taking index 2 clears the third character only, so "1111" becomes "1101".
    WalkTo(*first.walker, {20, 0, 0});  // the third pack
    EXPECT_EQ(first.wallet->money, 250);
    EXPECT_EQ(store.GetInt("money"), 250);
    EXPECT_EQ(store.GetString("moneyPack"), "1101");
    // Moving 5 units off ends the contact, so the return is a fresh entry onto the spot. The
    // wallet staying at 250 shows that this second entry pays nothing.
    WalkTo(*first.walker, {20, 0, 5});
    WalkTo(*first.walker, {20, 0, 0});  // back over the empty spot
    EXPECT_EQ(first.wallet->money, 250);

    // The new scene has a new wallet and new packs, but the store still holds 250 and "1101". That
    // is why one more pack brings the new wallet to 500 and the string to "0101".
    Run second = Level();
    EXPECT_EQ(Shown(*second.prize), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(store.GetString("moneyPack"), "1101");
    WalkTo(*second.walker, {0, 0, 0});
    EXPECT_EQ(second.wallet->money, 500);
    EXPECT_EQ(store.GetString("moneyPack"), "0101");
}

TEST_F(PickupsTest, AStoredPackStringShorterThanThePacksCountsTheNewPacksAsThere) {
    // The stored string speaks for the first two packs only. The two it does not cover are filled
    // in as present, giving "1011", and the full-length string is written back on the first frame.
    store.SetString("moneyPack", "10");
    Run run = Level();
    EXPECT_EQ(store.GetString("moneyPack"), "1011");
    EXPECT_EQ(Shown(*run.prize), (std::vector<bool>{true, false, true, true}));
    WalkTo(*run.walker, {30, 0, 0});
    EXPECT_EQ(store.GetString("moneyPack"), "1010");
}

TEST_F(PickupsTest, AConsumableStartsShownExactlyWhenNotConsumedAndStaysTakenOnceConsumed) {
    struct Case {
        const char* key;
        int stored;  // -1: absent
        bool defaultValue;
        bool shown;
    };
    // A stored value wins over the default, which counts only when the key is absent. Both say
    // "consumed", so shown is their opposite: a stored 0 with a default of true still shows the
    // item.
    const Case cases[] = {
        {"absentDefaultTrue", -1, true, false},
        {"absentDefaultFalse", -1, false, true},
        {"storedFalse", 0, true, true},
        {"storedTrue", 1, false, false},
    };
    std::vector<ConsumableObject*> items;
    LoadScene("level", [&](engine::Scene& scene) {
        for (const Case& c : cases) {
            // The stored value and defaultValue are both in place before the first step, because
            // the item's state is read only after that step.
            if (c.stored >= 0) store.SetInt(c.key, c.stored);
            ConsumableObject& item = content::markers::PlaceConsumable(scene, c.key, {0, 0, 0});
            item.defaultValue = c.defaultValue;
            items.push_back(&item);
        }
    });
    Step();
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->gameObject().activeSelf(), cases[i].shown) << cases[i].key;

    // Walking into one consumes it for good, saved at once.
    ConsumableObject* item = nullptr;
    GameObject* walker = nullptr;
    LoadScene("again", [&](engine::Scene& scene) {
        item = &content::markers::PlaceConsumable(scene, "crate", {5, 0, 5});
        walker = &Walker(scene);
    });
    Step();
    ASSERT_TRUE(item->gameObject().activeSelf());
    // No stored "crate" exists at this point and the item was shown, so the contact alone has to
    // consume it. The two frames let the move be noticed and the trigger handled.
    walker->transform().SetPosition({5, 0, 5});
    Step(2);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_TRUE(item->consumed);
    EXPECT_EQ(store.GetInt("crate"), 1);
    // There is no walker in this scene, so only the 1 stored under "crate" can hide the item. Its
    // new position does not matter, since the key is what identifies it.
    LoadScene("later",
              [&](engine::Scene& scene) { item = &content::markers::PlaceConsumable(scene, "crate", {}); });
    Step();
    EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(PickupsTest, ConsumingSavesTheStoreAtOnce) {
    ConsumableObject* item = nullptr;
    engine().Build([&] {
        item = &Create("Crate").AddComponent<ConsumableObject>();
        item->key = "crate";
    });
    Step();
    // Consume is called directly and no frame runs before the check, so the save must happen
    // inside the call and not in some later update.
    item->Consume();
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("crate"), 1);
}

// A screen with a panel for floating messages and a controller that only shows them.
class ScreenTest : public testing_support::EngineTest {
protected:
    ScreenTest() {
        engine().Build([&] {
            canvas = &Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>();
            GameObject& panel = Create("Messages", &canvas->transform());
            panel.AddComponent<engine::RectTransform>().Stretch();
            controller = &Create("Level").AddComponent<GameController3>();
            controller->messagesGUI = &panel;
        });
        // The controller is switched off before the first frame, so its per-frame work does not
        // run on this bare screen. Its methods can still be called directly, as the message test
        // does with ShowFloatingMessage.
        controller->SetEnabled(false);
        Step();
    }
    GameObject* canvas = nullptr;
    GameController3* controller = nullptr;
};

TEST_F(ScreenTest, AFloatingMessageRisesWhiteFadesOutInOneSecondAndIsGoneAfterItsLifeTime) {
    // Made yellow and off-centre: the message is white and starts from the panel's centre anyway.
    controller->floatingMessages = {
        "Yellow", [](GameObject& root) {
            content::markers::FloatingMessage().build(root);
            root.GetComponent<engine::Text>()->color = engine::Color::yellow();
            root.GetComponent<engine::RectTransform>()->anchoredPosition = {40, 90};
        }};
    controller->ShowFloatingMessage("+ 500");
    const auto& messages = controller->messagesGUI->transform().Children();
    ASSERT_EQ(messages.size(), 1u);
    // The Ref turns false once the message is destroyed, and that ends the loop below. The plain
    // reference to its text has no such check, so it may be read only in a pass where the Ref has
    // just tested true.
    engine::Ref<FloatingMessages> message = messages[0]->gameObject().GetComponent<FloatingMessages>();
    const engine::Text& text = *message->text;
    EXPECT_EQ(text.text, "+ 500");

    const float born = engine::Time::time();
    float age = 0, height = 0;
    for (Step(); message; Step()) {
        age = engine::Time::time() - born;
        height = message->rectTransform->anchoredPosition.y;
        // Ages between 0.97 and 1.03 are left unchecked, because the frame on which the alpha
        // reaches zero can fall on either side of one second.
        if (age < 0.97f) {
            EXPECT_GT(text.color.a, 0) << age;
        }
        if (age > 1.03f) {
            EXPECT_EQ(text.color.a, 0) << age;
        }
        EXPECT_EQ(text.color.r + text.color.g + text.color.b, 3);
        EXPECT_EQ(message->rectTransform->anchoredPosition.x, 0);
        ASSERT_LT(age, 2.5f) << "still there";
    }
    // Age and height keep the values of the last frame on which the message existed. Rising 100
    // units per second for 2 seconds gives 200, counted from 0 and not from the template's 90. The
    // tolerances allow for a few frames.
    EXPECT_NEAR(age, 2, 2.5f * kDt);
    EXPECT_NEAR(height, 200, 3 * 100 * kDt);
}

TEST_F(ScreenTest, TheClawStrikeFlashesThenScratchesAndStartsAgainWhenShownAgain) {
    GameObject& overlay = engine().Instantiate(content::markers::ClawOverlay(), {}, {}, &canvas->transform());
    ASSERT_FALSE(overlay.activeSelf());
    LionClaw& claw = *overlay.GetComponent<LionClaw>();
    const engine::Image& flash = *overlay.GetComponent<engine::Image>();
    GameObject& first = *claw.image[0];
    GameObject& second = *claw.image[1];

    struct Moment {
        float at;  // seconds since the overlay was shown
        bool flash, first, second;
    };
    // Shown again later, the scratches are already there and only the flash plays anew.
    const Moment strike[] = {{0, false, false, false},   {0.25f, false, false, false},
                             {0.75f, true, true, false}, {1.25f, false, true, false},
                             {1.75f, true, true, true},  {3, true, true, true}};
    const Moment again[] = {{0, false, true, true},
                            {0.25f, false, true, true},
                            {0.75f, true, true, true},
                            {1.25f, false, true, true},
                            {1.75f, true, true, true}};
    // Moments count from activation, so each pass steps only the difference: from 0.75 to 1.25 is
    // half a second. The first moment is 0 and checks the state right after SetActive, before time
    // has moved.
    auto play = [&](const auto& moments) {
        overlay.SetActive(true);
        float now = 0;
        for (const Moment& m : moments) {
            StepSeconds(m.at - now);
            now = m.at;
            SCOPED_TRACE(m.at);
            EXPECT_EQ(flash.enabled(), m.flash);
            EXPECT_EQ(first.activeSelf(), m.first);
            EXPECT_EQ(second.activeSelf(), m.second);
        }
    };
    play(strike);
    // The flash was still on at 3 seconds, yet the next row expects it off as soon as the overlay
    // is shown again. The scratches are expected to survive being hidden.
    overlay.SetActive(false);
    StepSeconds(0.3f);
    play(again);
}

TEST_F(ScreenTest, DisableByTimeSwitchesOffAfterItsDelayCountingFromEachActivation) {
    GameObject* o = nullptr;
    engine().Build([&] {
        o = &Create("Hint");
        o->AddComponent<DisableByTime>().delay = 2;
    });
    // 1.9 and then 2.1 seconds bracket the delay of 2, so the test catches a switch-off that comes
    // too early as well as one that comes too late.
    StepSeconds(1.9f);
    EXPECT_TRUE(o->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(o->activeSelf());

    // Put away early and shown again: the first countdown is gone, a new one runs.
    o->SetActive(true);
    // One second of the first countdown is used up here. If it went on running, it would switch
    // the object off about one second into the 1.9 seconds that follow.
    StepSeconds(1);
    o->SetActive(false);
    o->SetActive(true);
    StepSeconds(1.9f);
    EXPECT_TRUE(o->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(o->activeSelf());
}

// Stands in for the deformation code no part of the game has yet.
class DeformationLog : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    // Messages arrive by name, and this table ties each name to a method. The names must match
    // what DamageParts sends, or entries go missing from heard. The table is static, so it is
    // built once and the returned pointer stays valid.
    const engine::NameTable* Names() const override {
        static const auto table = engine::NameTable::Of<DeformationLog>([](auto& t) {
            t.Message("SetDeformMeshesLength", &DeformationLog::Length);
            t.Message("SetDeformMeshes", &DeformationLog::Mesh);
            t.Message("SetDeformation", &DeformationLog::Deform);
            t.Message("ResetDeformMeshes", &DeformationLog::Reset);
        });
        return &table;
    }
    void Length(int n) { heard.push_back("length " + std::to_string(n)); }
    // An empty reference is logged as "mesh ?" and not dereferenced, so a missing mesh shows up as
    // a readable mismatch in the comparison.
    void Mesh(engine::Ref<engine::MeshRenderer> m) { heard.push_back("mesh " + (m ? m->name() : "?")); }
    void Deform() { heard.push_back("deform"); }
    void Reset() { heard.push_back("reset"); }
};

TEST_F(ScreenTest, DamagePartsHandsItsMeshesOverInOrderAndResetsThem) {
    DamageParts* parts = nullptr;
    DeformationLog* log = nullptr;
    engine::MeshRenderer *door = nullptr, *bonnet = nullptr;
    engine().Build([&] {
        GameObject& car = Create("Car");
        parts = &car.AddComponent<DamageParts>();
        // The log goes on the same object as DamageParts, while the meshes are on child objects.
        log = &car.AddComponent<DeformationLog>();
        door = &Create("Door", &car.transform()).AddComponent<engine::MeshRenderer>();
        bonnet = &Create("Bonnet", &car.transform()).AddComponent<engine::MeshRenderer>();
    });
    // Door goes in before Bonnet, and the log must repeat that order. SetDamageParts accounts for
    // the length, the two meshes and the first "deform"; SetNoDamageParts adds "reset" and a
    // second "deform".
    parts->AddDamagePart(*door);
    parts->AddDamagePart(*bonnet);
    parts->SetDamageParts();
    parts->SetNoDamageParts();
    EXPECT_EQ(log->heard, (std::vector<std::string>{"length 2", "mesh Door", "mesh Bonnet", "deform", "reset",
                                                    "deform"}));
}

}  // namespace
