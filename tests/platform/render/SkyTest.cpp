// The sky on the software rasteriser (SDL's offscreen driver): a wide view reads it from the
// cube worked out round the eye, a scope's narrow one works it out a pixel at a time, and
// both show the same sky the same way up whichever face of the cube a direction falls on, and
// on either side of the horizon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "GlSceneTest.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

using namespace engine;

namespace {

constexpr int kSize = 120;

class SkyTest : public testing_support::GlSceneTest {
protected:
    SkyTest() : GlSceneTest(kSize, kSize) {}

    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped()) return;
        gl->SetGraphics(PresetSettings(GraphicsPreset::high));
        GameObject& env = Create("Environment");
        air = &env.AddComponent<RenderSettings>();
        air->cloudCover = 0.6f;
        air->skyColor = {0.2f, 0.4f, 0.9f, 1};  // overhead
        air->fog = true;
        air->fogColor = {0.9f, 0.9f, 0.95f, 1};  // the horizon
        sun = &Create("Sun");
        sun->transform().SetEulerAngles({35, 60, 0});
        sun->AddComponent<Light>();
        GameObject& cam = Create("Camera");
        camera = &cam.AddComponent<Camera>();
    }

    // The colour at the middle of the picture looking along `dir` through a lens `fov` high.
    glm::ivec3 Looking(Vector3 dir, float fov) {
        camera->fieldOfView = fov;
        camera->transform().SetPosition({0, 2, 0});
        camera->transform().LookAt(Vector3(0, 2, 0) + dir);
        PixelImage img = Shot();
        if (img.width == 0) return {};
        glm::ivec3 sum(0);
        for (int y = kSize / 2 - 1; y <= kSize / 2; ++y)
            for (int x = kSize / 2 - 1; x <= kSize / 2; ++x)
                sum += glm::ivec3(img.At(x, y)[0], img.At(x, y)[1], img.At(x, y)[2]);
        return sum / 4;
    }

    Camera* camera = nullptr;
    GameObject* sun = nullptr;
    RenderSettings* air = nullptr;
};

TEST_F(SkyTest, AWideViewShowsTheSameSkyAsAScopeOnEveryFace) {
    struct Case {
        const char* face;
        Vector3 dir;
    };
    // Each a little off its face's axis, so a face laid the wrong way round shows.
    Vector3 toSun = -sun->transform().forward();
    const Case cases[] = {
        {"east", {1, 0.35f, 0.2f}},
        {"west", {-1, 0.3f, -0.25f}},
        {"overhead", {0.3f, 1, 0.2f}},
        {"north", {0.2f, 0.3f, 1}},
        {"south", {-0.3f, 0.4f, -1}},
        {"below", {0.2f, -1, 0.3f}},
        {"sunward", toSun},
        // The horizon across the middle, and a view with it above the middle: a wide view's sky
        // stops a little under the horizon and the rest is the clear's horizon colour.
        {"level", {1, 0.01f, 0.2f}},
        {"under the horizon", {-0.3f, -0.2f, 1}},
    };
    for (const Case& c : cases) {
        glm::ivec3 wide = Looking(c.dir, 60), narrow = Looking(c.dir, 15);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(wide[i], narrow[i], 12) << c.face << " channel " << i;
    }
    // Overhead is bluer than the horizon, and the sun's disc is the brightest of all.
    glm::ivec3 up = Looking({0.1f, 1, 0}, 60), flat = Looking({1, 0.02f, 0}, 60), disc = Looking(toSun, 60);
    EXPECT_GT(up.b - up.r, flat.b - flat.r);
    EXPECT_GT(disc.r + disc.g + disc.b, up.r + up.g + up.b + 60);
}

TEST_F(SkyTest, ASkyThatJumpsShowsInEveryFaceAtOnce) {
    Looking({1, 0.3f, 0}, 60);
    // The sun swings round to the other side and the clouds thicken, as on a cut to another level.
    sun->transform().SetEulerAngles({40, 0, 0});
    air->cloudCover = 0.9f;
    Vector3 toSun = -sun->transform().forward();
    for (Vector3 dir : {toSun, Vector3(0.2f, 1, 0.1f), Vector3(1, 0.3f, 0)}) {
        glm::ivec3 wide = Looking(dir, 60), narrow = Looking(dir, 15);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(wide[i], narrow[i], 12) << "channel " << i;
    }
}

}  // namespace
