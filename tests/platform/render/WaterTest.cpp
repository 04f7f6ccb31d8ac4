// Water on the software rasteriser (SDL's offscreen driver): it mirrors the sky more the
// flatter it is seen, and its ripples move with time unless the preset calms it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GlDriverPin.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A small picture keeps the software rasteriser quick; Middle reads a square of 16 pixels at its
// centre.
constexpr int kWidth = 160, kHeight = 120;

// Sets up a scene of one large water plane under a sky, a sun and a camera, rendered through the
// real render service. Tests aim the camera with LookAt and then compare the mean colours that
// Middle reads back.
class WaterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The video driver has to be chosen before the window is created, since SDL reads the
        // variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto w = Window::Create({.width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
        // A machine without a usable GL context skips these tests instead of failing them;
        // skipping in SetUp also keeps the test body from running with gl still null.
        if (!w) GTEST_SKIP() << "no GL context: " << w.Error();
        testing_support::PinGlDriver();
        auto r = Renderer::Create(*w.Value());
        if (!r) GTEST_SKIP() << "no renderer: " << r.Error();
        // The renderer is created from the window first, and then both move into the service. The
        // engine holds the service from here on, and gl is a plain pointer to it for use within
        // the test.
        gl = &static_cast<GlRenderService&>(engine().AddService<RenderService>(
            std::make_unique<GlRenderService>(std::move(w.Value()), std::move(r.Value()))));
        gl->SetGraphics(PresetSettings(GraphicsPreset::high));

        GameObject& env = Create("Environment");
        auto& air = env.AddComponent<RenderSettings>();
        air.skyColor = {0.2f, 0.4f, 0.9f, 1};
        air.fog = true;
        air.fogColor = {0.9f, 0.9f, 0.95f, 1};  // the horizon: what a glance along the water shows
        // Fog starts well past the camera's far plane of 2000, so it does not tint the water
        // directly; its colour matters here through the horizon.
        air.fogStartDistance = 5000;
        air.fogEndDistance = 6000;
        // The sun behind the camera, so no glint lies in the middle of the picture.
        GameObject& sun = Create("Sun");
        sun.transform().SetEulerAngles({50, 180, 0});
        sun.AddComponent<Light>();
        GameObject& cam = Create("Camera");
        camera = &cam.AddComponent<Camera>();
        camera->farClipPlane = 2000;

        GameObject& water = Create("Water");
        auto& surface = water.AddComponent<MeshRenderer>();
        surface.mesh = std::make_shared<const MeshData>(Primitives::Plane(2000, 2000, 1, 1));
        auto look = std::make_shared<Material>(Color(0.05f, 0.2f, 0.15f, 1));
        look->water = true;
        surface.sharedMaterial = look;
    }

    void LookAt(Vector3 from, Vector3 to) {
        camera->transform().SetPosition(from);
        camera->transform().LookAt(to);
    }
    // The mean colour of the middle of the picture.
    glm::vec3 Middle() {
        Step();
        auto img = gl->renderer().ReadPixels();
        EXPECT_TRUE(img.Ok()) << img.Error();
        // ASSERT macros cannot be used in a function that returns a value, so a failed read is
        // recorded above and black is returned.
        if (!img.Ok()) return {};
        glm::vec3 sum(0);
        int n = 0;
        // For a picture of 160 by 120 this covers x from 72 to 87 and y from 52 to 67, so n ends
        // at 256. Averaging evens out single ripples.
        for (int y = img.Value().height / 2 - 8; y < img.Value().height / 2 + 8; ++y)
            for (int x = img.Value().width / 2 - 8; x < img.Value().width / 2 + 8; ++x, ++n) {
                const uint8_t* c = img.Value().At(x, y);
                sum += glm::vec3(c[0], c[1], c[2]);
            }
        return sum / float(n);
    }

    GlRenderService* gl = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WaterTest, ItsColourGoesFromTheWaterToTheSkyAsTheViewFlattens) {
    // Colours are set from 0 to 1 but pixels are read as bytes, so both references are scaled by
    // 255; the water's green of 0.2 becomes 51.
    const glm::vec3 body = glm::vec3(0.05f, 0.2f, 0.15f) * 255.0f;
    const glm::vec3 horizon = glm::vec3(0.9f, 0.9f, 0.95f) * 255.0f;
    LookAt({0, 40, 0}, {0, 0, 8});  // nearly straight down
    glm::vec3 steep = Middle();
    // The camera drops 1.5 over a run of 60, less than two degrees below level, against roughly 79
    // degrees for the steep view.
    LookAt({0, 1.5f, 0}, {0, 0, 60});  // along the water
    glm::vec3 grazing = Middle();
    // The flat view must be closer to the horizon colour by more than 60 on the byte scale, a gap
    // too wide for ripples or rounding to explain.
    EXPECT_LT(glm::distance(grazing, horizon), glm::distance(steep, horizon) - 60) << "the sky in it";
    EXPECT_LT(glm::distance(steep, body), glm::distance(steep, horizon)) << "the water's own colour";
}

TEST_F(WaterTest, ItsRipplesMoveWithTimeButNotOnACalmPreset) {
    LookAt({0, 6, 0}, {0, 0, 20});
    glm::vec3 before = Middle();
    StepSeconds(0.7f);
    glm::vec3 after = Middle();
    EXPECT_GT(glm::distance(before, after), 1.0f) << "the waves moved";

    gl->SetGraphics(PresetSettings(GraphicsPreset::low));
    // The picture is taken anew after the preset changes, so the comparison is between two moments
    // of the calm water and not between two presets.
    before = Middle();
    StepSeconds(0.7f);
    EXPECT_LT(glm::distance(before, Middle()), 0.5f) << "a calm mirror stays still";
}

}  // namespace
