// The sun's shadows, the graphics presets and the first start's pick, drawn on the software
// rasteriser with no X server (SDL's offscreen driver); skipped where no context can be made.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "GlSceneTest.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/GraphicsPresetProbe.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShadowPass.h"
#include "platform/system/PrefStore.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 240;

class ShadowsTest : public testing_support::GlSceneTest {
protected:
    ShadowsTest() : GlSceneTest(kWidth, kHeight) {}

    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped()) return;
        GameObject& env = Create("Environment");
        auto& air = env.AddComponent<RenderSettings>();
        air.ambientLight = {0.3f, 0.3f, 0.3f, 1};
        air.drawSky = false;
        // The sun shines towards +X and down at 45 degrees, so a box's shadow falls on its +X side.
        GameObject& sun = Create("Sun");
        sun.transform().SetEulerAngles({45, 90, 0});
        sun.AddComponent<Light>();
        GameObject& cam = Create("Camera");
        cam.transform().SetPosition({0, 9, -7});
        cam.transform().LookAt({0, 0, 0});
        camera = &cam.AddComponent<Camera>();

        Part("Ground", PrimitiveType::Cube, {0, -0.05f, 0}, {20, 0.1f, 20});
        box = &Part("Box", PrimitiveType::Cube, {0, 0.5f, 0}, {1, 1, 1});
    }

    MeshRenderer& Part(const std::string& name, PrimitiveType shape, Vector3 at, Vector3 size) {
        GameObject& o = Create(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(size);
        auto& r = o.AddComponent<MeshRenderer>();
        r.primitive = shape;
        r.sharedMaterial = std::make_shared<Material>(Color(0.8f, 0.8f, 0.8f, 1));
        return r;
    }

    // Brightness of the pixel where a ground point shows.
    int GroundAt(const PixelImage& img, float x, float z) const {
        Vector3 p = camera->WorldToScreenPoint({x, 0, z});
        int px = static_cast<int>(p.x * img.width / kWidth);
        int py = img.height - 1 - static_cast<int>(p.y * img.height / kHeight);
        const uint8_t* c = img.At(px, py);
        return c[0] + c[1] + c[2];
    }

    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
};

TEST_F(ShadowsTest, ABoxShadowsTheGroundOnTheSideAwayFromTheSun) {
    gl->SetGraphics(PresetSettings(GraphicsPreset::high));
    PixelImage img = Shot();
    int shadowed = GroundAt(img, 1.0f, 0);
    int sunSide = GroundAt(img, -1.0f, 0), beside = GroundAt(img, 0, 1.6f), further = GroundAt(img, 2.5f, 0);
    EXPECT_LT(shadowed, sunSide * 3 / 4) << "the ground behind the box, seen from the sun";
    // Lit ground keeps its light: no acne on the open ground and no shadow past the box's reach.
    EXPECT_NEAR(sunSide, beside, 6);
    EXPECT_NEAR(sunSide, further, 6);
    EXPECT_GT(gl->renderer().Stats().shadowCasters, 0);

    // With the box's shadow turned off, or no shadows at all, that ground is lit like the rest.
    box->castShadows = false;
    EXPECT_NEAR(GroundAt(Shot(), 1.0f, 0), sunSide, 6);
    box->castShadows = true;
    gl->SetGraphics({.shadowMapSize = 0});
    EXPECT_NEAR(GroundAt(Shot(), 1.0f, 0), sunSide, 6);
}

TEST_F(ShadowsTest, ASteadyViewKeepsTheMapEveryOtherFrame) {
    gl->SetGraphics(PresetSettings(GraphicsPreset::high));
    auto drawn = [&] { return gl->renderer().Stats().shadowDrawCalls > 0; };
    int sunSide = GroundAt(Shot(), -1.0f, 0);
    ASSERT_TRUE(drawn());
    PixelImage kept = Shot();
    EXPECT_FALSE(drawn()) << "the second frame of a still view keeps the map";
    EXPECT_LT(GroundAt(kept, 1.0f, 0), sunSide * 3 / 4) << "and its shadow";
    EXPECT_GT(gl->renderer().Stats().shadowCasters, 0);
    Shot();
    EXPECT_TRUE(drawn()) << "but not two in a row";
    Shot();
    camera->transform().SetPosition({6, 9, -7});
    camera->transform().LookAt({0, 0, 0});
    Shot();
    EXPECT_TRUE(drawn()) << "a camera moved far is fitted afresh";
}

TEST_F(ShadowsTest, OnlyCastersWhoseShadowsCanBeSeenGoIntoTheMap) {
    gl->SetGraphics(PresetSettings(GraphicsPreset::high));
    Shot();
    int base = gl->renderer().Stats().shadowCasters;  // the ground and the box
    // Out of view on the far side from the sun: its shadow falls further out.
    Part("Away", PrimitiveType::Cube, {18, 0.5f, 0}, {1, 1, 1});
    Shot();
    EXPECT_EQ(gl->renderer().Stats().shadowCasters, base);
    // Out of view on the sun's side, but tall: its shadow reaches into the picture.
    Part("Tower", PrimitiveType::Cube, {-12, 5, 2}, {1, 10, 1});
    PixelImage img = Shot();
    EXPECT_EQ(gl->renderer().Stats().shadowCasters, base + 1);
    EXPECT_LT(GroundAt(img, -4, 2), GroundAt(img, -4, -1.5f) * 3 / 4) << "the tower's shadow";
}

TEST_F(ShadowsTest, SmallThingsThatCastNoShadowAreStillShadowed) {
    // Tuft-sized pieces lit by the map at their corners: one in the box's shadow, one in the sun.
    auto tuft = [&](const char* name, float x) {
        Part(name, PrimitiveType::Cube, {x, 0.15f, -0.2f}, {0.3f, 0.3f, 0.3f}).castShadows = false;
    };
    tuft("Shaded", 0.8f);
    tuft("Sunny", -1.6f);
    gl->SetGraphics(PresetSettings(GraphicsPreset::high));
    PixelImage img = Shot();
    auto top = [&](float x) {
        Vector3 p = camera->WorldToScreenPoint({x, 0.3f, -0.2f});
        const uint8_t* c = img.At(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
        return c[0] + c[1] + c[2];
    };
    EXPECT_LT(top(0.8f), top(-1.6f) * 3 / 4);
}

TEST_F(ShadowsTest, ShadowsEndAtTheirDistance) {
    // A bigger box 50 units away: inside the shadow distance of "high", past that of "medium".
    box->transform().SetLocalScale({4, 4, 4});
    box->transform().SetPosition({0, 2, 0});
    camera->transform().SetPosition({0, 12, -50});
    camera->transform().LookAt({0, 0, 0});
    gl->SetGraphics(PresetSettings(GraphicsPreset::high));
    PixelImage high = Shot();
    EXPECT_LT(GroundAt(high, 4, 0), GroundAt(high, -4, 0) * 3 / 4);
    gl->SetGraphics(PresetSettings(GraphicsPreset::medium));
    PixelImage medium = Shot();
    EXPECT_NEAR(GroundAt(medium, 4, 0), GroundAt(medium, -4, 0), 8);
    // The box lies wholly past medium's reach and is drawn without the map: lit as it would
    // be with no shadows at all.
    auto boxTop = [&](const PixelImage& img) {
        Vector3 p = camera->WorldToScreenPoint({0, 3.9f, 0});
        const uint8_t* c = img.At(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
        return c[0] + c[1] + c[2];
    };
    gl->SetGraphics({.shadowMapSize = 0});
    EXPECT_NEAR(boxTop(medium), boxTop(Shot()), 3);
}

// Which things the casters of a map can shade at all: what no shadow can reach skips the map.
TEST_F(ShadowsTest, OnlyWhatLiesInACastersSweptShadowCanBeShaded) {
    auto pass = ShadowPass::Create();
    ASSERT_TRUE(pass.Ok()) << pass.Error();
    std::shared_ptr<GpuMesh> cube = gl->renderer().UploadMesh(Primitives::Cube());
    ASSERT_NE(cube, nullptr);
    View view;
    view.view = glm::lookAtLH(glm::vec3(0, 9, -7), glm::vec3(0), glm::vec3(0, 1, 0));
    view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 4.0f / 3, 0.1f, 500.0f);
    view.light.direction = {1, -1, 0};  // towards +X and down at 45 degrees
    view.shadows = {.mapSize = 256, .distance = 40};
    DrawItem box;
    box.mesh = cube.get();
    box.model = glm::translate(glm::mat4(1), glm::vec3(0, 2, 0));
    box.boundingSphere = {0, 2, 0, 0.9f};
    RenderStats stats;
    ASSERT_TRUE(pass.Value()->Draw(view, std::span(&box, 1), stats));
    const ShadowPass& map = *pass.Value();
    EXPECT_TRUE(map.CanShade({2, 0.2f, 0}, 0.3f)) << "where its shadow lands, down from the sun";
    EXPECT_TRUE(map.CanShade({0.5f, 1.5f, 0.5f}, 0.3f)) << "beside it";
    EXPECT_FALSE(map.CanShade({-3, 0.2f, 0}, 0.3f)) << "on the sun's side";
    EXPECT_FALSE(map.CanShade({2, 0.2f, 6}, 0.3f)) << "off to one side";

    // A caster without bounds may shade anything.
    DrawItem land = box;
    land.boundingSphere.w = -1;
    ASSERT_TRUE(pass.Value()->Draw(view, std::span(&land, 1), stats));
    EXPECT_TRUE(map.CanShade({2, 0.2f, 6}, 0.3f));
}

// Each preset's claims, as the renderer carries them out.
TEST_F(ShadowsTest, PresetsSetTheShadowMapDrawDistanceAndRenderScale) {
    struct Row {
        GraphicsPreset preset;
        int mapSize;
        int frameWidth;
        bool farBoxDrawn;  // a box 500 units ahead
    };
    const Row rows[] = {
        {GraphicsPreset::low, 0, kWidth * 3 / 5, false},  // no shadows at all
        {GraphicsPreset::medium, 1024, kWidth, true},
        {GraphicsPreset::high, 2048, kWidth, true},
    };
    camera->farClipPlane = 2000;
    camera->transform().SetPosition({0, 3, -10});
    camera->transform().LookAt({0, 3, 0});
    Part("Far", PrimitiveType::Cube, {0, 0, 500}, {40, 40, 40});
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PresetName(row.preset)));
        gl->SetGraphics(PresetSettings(row.preset));
        Shot();
        const RenderStats& s = gl->renderer().Stats();
        EXPECT_EQ(s.shadowMapSize, row.mapSize);
        EXPECT_EQ(gl->renderer().FrameSize().x, row.frameWidth);
        EXPECT_EQ(s.itemsDrawn, row.farBoxDrawn ? 3 : 2);
    }
}

class PresetProbeTest : public testing_support::EngineTest {
protected:
    PrefStore& Store() {
        if (!store) store = &engine().AddService(PrefStore::OpenInMemory());
        return *store;
    }
    // A probe whose frames each take `frameSeconds` on its clock.
    GraphicsPresetProbe& Probe(double frameSeconds) {
        auto& probe = Create("Probe").AddComponent<GraphicsPresetProbe>();
        probe.measureHeadless = true;
        probe.frameClock = [this, frameSeconds] {
            ++reads;
            return engine().time().frameCount * frameSeconds;
        };
        return probe;
    }
    PrefStore* store = nullptr;
    int reads = 0;  // of any probe's clock
};

TEST_F(PresetProbeTest, TheFirstStartPicksByFrameTimeAndStoresThePick) {
    struct Row {
        double frameSeconds;
        const char* stored;
    };
    const Row rows[] = {
        {1.0 / 120, "high"},  // a desktop
        {1.0 / 40, "medium"},
        {1.0 / 12, "low"},  // a slow phone
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Store().DeleteKey(kGraphicsPresetKey);
        GraphicsPresetProbe& probe = Probe(row.frameSeconds);
        Step(5);
        EXPECT_FALSE(Store().HasKey(kGraphicsPresetKey)) << "nothing stored while it measures";
        EXPECT_EQ(RenderService::Require().Graphics().shadowMapSize, 2048) << "measured on high";
        Step(probe.warmupFrames + probe.measuredFrames);
        EXPECT_EQ(Store().GetString(kGraphicsPresetKey), row.stored);
        EXPECT_FALSE(probe.enabled());
    }
    EXPECT_EQ(RenderService::Require().Graphics().shadowMapSize,
              PresetSettings(GraphicsPreset::low).shadowMapSize);
}

TEST_F(PresetProbeTest, AStoredPresetIsAppliedWithoutMeasuring) {
    Store().SetString(kGraphicsPresetKey, "medium");
    GraphicsPresetProbe& probe = Probe(1.0);  // would pick "low"
    Step(60);
    EXPECT_EQ(Store().GetString(kGraphicsPresetKey), "medium");
    EXPECT_EQ(RenderService::Require().Graphics().shadowMapSize, 1024);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(probe.enabled());

    // Something unknown stored (a newer build's preset) is measured again like a first start.
    Store().SetString(kGraphicsPresetKey, "ultra");
    Probe(1.0 / 12);
    Step(60);
    EXPECT_EQ(Store().GetString(kGraphicsPresetKey), "low");
}

}  // namespace
