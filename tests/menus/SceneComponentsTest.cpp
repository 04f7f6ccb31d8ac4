// The small components scenes attach: trigger zones, build and language switches, the icon
// button, the ratio scaler, the tag clearer, and the music's playlist and pause tune.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "menus/AmazonSwitcher.h"
#include "menus/GUIAspectRatioScale.h"
#include "menus/InteractiveTagSetter.h"
#include "menus/MusicPlayer.h"
#include "menus/Translate.h"
#include "menus/TwoIconsButton.h"
#include "menus/UniversalTrigger.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/social/GameServices.h"
#include "platform/packages/social/LeaderboardPresenter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Texture.h"
#include "platform/system/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Tries each component alone in a scene built for it, with just the neighbours it reads or
// changes. Some are driven by calling their methods directly, such as the trigger handlers and the
// scaler; others act when the scene starts or on each frame, so their tests step first and then
// look at the result. The one shared service is the application. Whatever outlasts a scene, such
// as the ads manager or the language variable, is cleared by the test that set it.
class SceneComponentsTest : public testing_support::EngineTest {
protected:
    SceneComponentsTest() { app = &engine().AddService(std::make_unique<engine::Application>()); }
    engine::Application* app = nullptr;
};

TEST_F(SceneComponentsTest, TriggerZoneRunsItsListsForItsTagOnlyAndNotWhenDisabled) {
    UniversalTrigger* zone = nullptr;
    engine::Collider *car = nullptr, *walker = nullptr;
    engine().Build([&] {
        zone = &Create("Zone").AddComponent<UniversalTrigger>();
        zone->tag = "Player";
        zone->sceneObjectActiveInStart = true;
        GameObject& c = Create("Car");
        c.tag = "Player";
        car = &c.AddComponent<engine::BoxCollider>();
        walker = &Create("Walker").AddComponent<engine::BoxCollider>();
    });
    int in = 0, out = 0;
    zone->onTriggerEnter.AddListener([&] { ++in; });
    zone->onTriggerExit.AddListener([&] { ++out; });
    // The handlers are called directly, with no physics step, so the tag test inside them is what
    // keeps the walker out.
    zone->OnTriggerEnter(*car);
    zone->OnTriggerEnter(*walker);
    zone->OnTriggerExit(*car);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 1);
    zone->SetEnabled(false);
    // A direct call still reaches a disabled component, so the zone has to check its own state;
    // the sum stays at 1 + 1.
    zone->OnTriggerEnter(*car);
    zone->OnTriggerExit(*car);
    EXPECT_EQ(in + out, 2);
}

TEST_F(SceneComponentsTest, BuildSwitchShowsItsObjectOnlyInItsStoresBuilds) {
    struct Case {
        bool manager;
        Market market;
        bool isAmazon, shown;
    };
    // With no manager in the scene the build counts as not Amazon, so the market in the first two
    // rows has no effect. Otherwise the object shows when isAmazon agrees with the manager's
    // market.
    const Case cases[] = {{false, Market::GooglePlay, true, false},
                          {false, Market::GooglePlay, false, true},
                          {true, Market::Amazon, true, true},
                          {true, Market::Amazon, false, false},
                          {true, Market::GooglePlay, false, true}};
    for (const Case& c : cases) {
        engine().RegisterScene("s", [](engine::Scene&) {});
        engine().LoadSceneNow("s");
        GameObject* o = nullptr;
        engine().Build([&] {
            if (c.manager) Create("Ads").AddComponent<AdsManager>().market = c.market;
            o = &Create("Badge");
            o->AddComponent<AmazonSwitcher>().isAmazon = c.isAmazon;
        });
        Step();
        EXPECT_EQ(o->activeSelf(), c.shown) << c.manager << " " << c.isAmazon;
        // A manager left over would decide the next case through its Instance. The first two cases
        // make none, hence the test for null.
        if (AdsManager::Instance) engine().DestroyImmediate(AdsManager::Instance->gameObject());
    }
}

TEST_F(SceneComponentsTest, TranslatedTextIsRussianOnlyOnARussianDevice) {
    EXPECT_EQ(engine::Application::LanguageOf("ru_RU.UTF-8", nullptr), engine::Language::Russian);
    for (const char* lang : {"ru_RU.UTF-8", "de_DE.UTF-8", "C", ""}) {
        // Set before the label is built, so that the translation finds this language when it
        // starts.
        setenv("LC_ALL", lang, 1);
        engine::Text* t = nullptr;
        engine().Build([&] {
            GameObject& o = Create("Label");
            t = &o.AddComponent<engine::Text>();
            auto& tr = o.AddComponent<Translate>();
            tr.ru = "Охота";
            tr.en = "Hunt";
        });
        Step();
        // rfind from position 0 matches only at the very start, so this is true for "ru_RU.UTF-8"
        // and false for the German, "C" and empty values.
        EXPECT_EQ(t->text, std::string(lang).rfind("ru", 0) == 0 ? "Охота" : "Hunt") << lang;
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // last value.
    unsetenv("LC_ALL");
}

TEST_F(SceneComponentsTest, IconButtonFlipsAndAnUnknownIconGoesToTheSecond) {
    // The three textures have the same pixels and differ only as objects, so the button must
    // compare pointers.
    auto icon = [] { return engine::Texture::Create(1, 1, {255, 255, 255, 255}); };
    std::shared_ptr<const engine::Texture> a = icon(), b = icon(), other = icon();
    TwoIconsButton* button = nullptr;
    engine::Image* image = nullptr;
    engine().Build([&] {
        GameObject& o = Create("Sound");
        image = &o.AddComponent<engine::Image>();
        button = &o.AddComponent<TwoIconsButton>();
        button->icon = {a, b};
    });
    Step();
    image->sprite = other;
    // The current sprite is neither a nor b, and the flip goes to b; from there the next flip
    // gives a as usual.
    button->ChangeIcons();
    EXPECT_EQ(image->sprite, b);
    button->ChangeIcons();
    EXPECT_EQ(image->sprite, a);
    // This leaves b showing, so the reset has something to undo.
    button->ChangeIcons();
    button->ResetIcons();
    EXPECT_EQ(image->sprite, a);
}

TEST_F(SceneComponentsTest, RatioScalerAndTagClearer) {
    app->SetScreenSize(1600, 800);
    GUIAspectRatioScale* s = nullptr;
    GameObject* tagged = nullptr;
    engine().Build([&] {
        s = &Create("Scaled").AddComponent<GUIAspectRatioScale>();
        tagged = &Create("Tagged");
        tagged->tag = "Player";
        Create("Setter").AddComponent<InteractiveTagSetter>().objects = {tagged};
    });
    // No frame has been stepped: the tag is cleared while the scene is being built.
    EXPECT_EQ(tagged->tag, "Untagged");
    s->SetScale();
    // The screen's ratio is 1600 / 800 = 2. By default x is 0.1 and y twice that; sized by height,
    // y is 0.1 and x half of it.
    EXPECT_EQ(s->transform().localScale(), (engine::Vector3{0.1f, 0.2f, 1}));
    s->sizeBy = SizeBy::Height;
    s->SetScale();
    EXPECT_EQ(s->transform().localScale(), (engine::Vector3{0.05f, 0.1f, 1}));
}

TEST_F(SceneComponentsTest, PlaylistLoopsInOrderAndThePauseTuneMutesIt) {
    MusicPlayer* music = nullptr;
    engine::AudioSource *game = nullptr, *pause = nullptr;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const char* name : {"c0", "c1", "c2"})
        clips.push_back(engine::AudioClip::FromSamples(name, 100, std::vector<int16_t>(50)));  // 0.5 s each
    engine().Build([&] {
        music = &Create("Music").AddComponent<MusicPlayer>();
        game = &Create("Game").AddComponent<engine::AudioSource>();
        pause = &Create("Pause").AddComponent<engine::AudioSource>();
        music->gameMusic = game;
        music->pauseMusic = pause;
        music->audioClipGame = clips;
        music->audioClipPause = engine::AudioClip::FromSamples("p", 100, std::vector<int16_t>(100));
    });
    std::vector<std::string> order;
    // 240 frames at 60 a second are 4 s, room for eight clips of 0.5 s: two full rounds of three
    // and two more.
    for (int i = 0; i < 240; ++i) {
        Step();
        // A name is noted only when it differs from the last one, which works because neighbours
        // in this playlist differ.
        if (game->clip && (order.empty() || order.back() != game->clip->name))
            order.push_back(game->clip->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c0", "c1", "c2", "c0", "c1", "c2", "c0", "c1"}));
    music->PlayPauseMusic(true);
    // The game's music is muted and not stopped, so lifting the mute is enough to bring it back.
    EXPECT_TRUE(game->mute);
    EXPECT_TRUE(pause->isPlaying());
    music->PlayPauseMusic(false);
    EXPECT_FALSE(game->mute);
    EXPECT_FALSE(pause->isPlaying());
}

// A leaderboard screen the test puts up and takes down.
class BoardScreen : public engine::LeaderboardPresenter {
public:
    bool up = false;
    void Open(const engine::SocialScreen&) override { up = true; }
    // The tests set the flag directly, so the screen can be put up without going through Open.
    bool IsOpen() const override { return up; }
};

TEST_F(SceneComponentsTest, TheLeaderboardTunePlaysWhileTheLeaderboardIsUp) {
    auto& services = engine().AddService(std::make_unique<engine::GameServices>(dataDir()));
    auto screen = std::make_unique<BoardScreen>();
    // Taken before the pointer is moved away; it stays valid because the services keep the object
    // itself alive.
    BoardScreen& board = *screen;
    services.SetPresenter(std::move(screen));
    MusicPlayer* music = nullptr;
    engine::AudioSource *game = nullptr, *over = nullptr;
    engine().Build([&] {
        music = &Create("Music").AddComponent<MusicPlayer>();
        game = &Create("Game").AddComponent<engine::AudioSource>();
        over = &Create("Over").AddComponent<engine::AudioSource>();
        music->gameMusic = game;
        // The leaderboard tune shares the source that also plays the pause tune.
        music->pauseMusic = over;
        // 400 samples at 100 a second last 4 s, far more than the few frames below, so the tune
        // cannot end by itself.
        music->audioClipLeaderboard = engine::AudioClip::FromSamples("board", 100, std::vector<int16_t>(400));
    });
    Step(2);
    EXPECT_FALSE(over->isPlaying());
    board.up = true;  // the menu's Leaderboard button opened it
    // Nothing tells the player about the change; it has to notice the open screen on its next
    // frame.
    Step();
    EXPECT_TRUE(over->isPlaying());
    EXPECT_EQ(over->clip->name, "board");
    EXPECT_TRUE(game->mute);
    board.up = false;  // its close button
    Step();
    EXPECT_FALSE(over->isPlaying());
    EXPECT_FALSE(game->mute);
}

}  // namespace
