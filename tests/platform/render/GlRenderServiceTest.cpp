// The GL render service drawing scene components on the software rasteriser with no X
// server (SDL's offscreen driver). Skipped, with the reason, where no context can be made.
#include <gtest/gtest.h>

#include <filesystem>

#include "GlSceneTest.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The tests probe this small frame at fixed spots; its centre, where the camera aims, is pixel
// (80, 60).
constexpr int kWidth = 160, kHeight = 120;

class GlRenderServiceTest : public testing_support::GlSceneTest {
protected:
    GlRenderServiceTest() : GlSceneTest(kWidth, kHeight) {}

    // Builds the scene the tests share: blue sky settings, and a main camera at z = -5 whose
    // default rotation looks along +Z, so whatever stands at the origin lands in the middle of the
    // frame.
    void SetUp() override {
        GlSceneTest::SetUp();
        // GTEST_SKIP returns only from the function it is written in, so the base can skip and
        // control still comes back here. Going on would build a scene although gl is still null.
        if (IsSkipped()) return;
        GameObject& env = Create("Environment");
        settings = &env.AddComponent<RenderSettings>();
        settings->skyColor = {0, 0, 1, 1};
        GameObject& cam = Create("Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 0, -5});
        camera = &cam.AddComponent<Camera>();
    }

    // Adds a renderer with a material of its own. It is unlit, so a pixel reads exactly as the
    // colour passed in and no light has to be set up. No mesh is given: unless a test assigns one,
    // the shape is what a new MeshRenderer starts with.
    MeshRenderer& Cube(const std::string& name, Vector3 at, Color color, int layer = 0) {
        GameObject& o = Create(name);
        o.layer = layer;
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<MeshRenderer>();
        r.sharedMaterial = std::make_shared<Material>(color);
        r.sharedMaterial->unlit = true;
        return r;
    }

    // Drops the alpha byte, so comparisons see colour only.
    static glm::ivec3 At(const PixelImage& img, int x, int y) {
        const uint8_t* p = img.At(x, y);
        return {p[0], p[1], p[2]};
    }

    RenderSettings* settings = nullptr;
    Camera* camera = nullptr;
};

TEST_F(GlRenderServiceTest, DrawsTheLayersACameraSeesOverItsSky) {
    Cube("Red", {0, 0, 0}, Color::red());
    Cube("Hidden", {0, 0, -2}, Color::green(), 5);  // in front of the red one, on a layer the camera skips
    // Clears bit 5 alone: layer 0, where the red cube is, stays visible.
    camera->cullingMask = ~(1 << 5);
    PixelImage img = Shot();
    EXPECT_EQ(At(img, kWidth / 2, kHeight / 2), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(img, 2, 2), glm::ivec3(0, 0, 255)) << "the sky of the RenderSettings";

    // With each bit set, layer 5 is seen too, and the green cube at z = -2 stands between the
    // camera at -5 and the red one.
    camera->cullingMask = ~0;
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(0, 255, 0));
}

// Far past the fog's end: a perspective camera sees only fog, an orthographic one (a map
// from above) the cube's own colour.
TEST_F(GlRenderServiceTest, FogFallsOnPerspectiveViewsOnly) {
    settings->fog = true;
    settings->fogColor = {0, 1, 0, 1};
    settings->fogStartDistance = 1;
    settings->fogEndDistance = 2;
    Cube("Red", {0, 0, 0}, Color::red()).transform().SetLocalScale({4, 4, 1});
    // The cube's near face is 49.5 units from the camera at z = -50: inside this far plane, yet
    // far beyond the fog's end at 2, so the fog covers it fully.
    camera->farClipPlane = 100;
    camera->transform().SetPosition({0, 0, -50});
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(0, 255, 0));
    camera->orthographic = true;
    // Half the height of the view in world units: the view is 10 tall, and the 4 unit wide cube
    // still covers the centre.
    camera->orthographicSize = 5;
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(255, 0, 0));
}

TEST_F(GlRenderServiceTest, RenderersOfOneMeshShareOneUploadAndOneCall) {
    auto mesh = std::make_shared<const MeshData>(Primitives::Cube(glm::vec3(0.4f)));
    for (int i = 0; i < 5; ++i) {
        // The boxes stand at x = -2, -1, 0, 1 and 2. Each gets its own Material, so they have only
        // the mesh pointer in common.
        MeshRenderer& r = Cube("Box " + std::to_string(i), {i - 2.0f, 0, 0}, Color::white());
        r.mesh = mesh;
        r.sharedMaterial->color = Color(0.2f * i, 1, 1);  // colours differ per instance, not per call
    }
    Shot();
    const RenderStats& s = gl->renderer().Stats();
    EXPECT_EQ(s.itemsDrawn, 5);
    EXPECT_EQ(s.drawCalls, 1);
}

TEST_F(GlRenderServiceTest, ARenderTextureCameraBesideAHalfScreenViewport) {
    Cube("Red", {0, 0, 0}, Color::red());
    GameObject& mapObject = Create("Minimap");
    mapObject.transform().SetPosition({0, 0, -5});
    Camera& map = mapObject.AddComponent<Camera>();
    // Drawing into a texture, this camera must leave the window's picture untouched even though
    // its greater depth puts it after the screen camera.
    map.targetTexture = std::make_shared<RenderTexture>(32, 32);
    map.clearFlags = CameraClearFlags::SolidColor;
    map.backgroundColor = Color::black();
    map.depth = 10;
    // The screen camera only covers the left half; the right half keeps the sky clear of no camera.
    camera->rect = {0, 0, 0.5f, 1};
    PixelImage img = Shot();
    EXPECT_EQ(gl->renderer().Stats().views, 2);
    // The left half spans x 0 to 80, so the camera's centre moves to x = 40; x = 156 below lies
    // outside it.
    EXPECT_EQ(At(img, kWidth / 4, kHeight / 2), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(img, kWidth - 4, kHeight / 2), glm::ivec3(0, 0, 0)) << "outside every viewport stays unlit";
}

TEST_F(GlRenderServiceTest, SpritesTurnToTheCameraOrLieFlat) {
    camera->transform().SetPosition({-5, 0, 0});
    camera->transform().SetEulerAngles({0, 90, 0});  // looking along +X
    auto& marker = Create("Marker").AddComponent<SpriteRenderer>();
    marker.color = Color::yellow();
    // The expected bytes are 1, about 0.92 and about 0.016 of full scale, so this yellow is not
    // plain (1, 1, 0).
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(255, 235, 4));
    marker.facing = SpriteFacing::Flat;  // edge on from here
    // A flat sprite seen from its own height shows no area, which leaves the blue sky.
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(0, 0, 255));
    camera->transform().SetPosition({0, 5, 0});
    camera->transform().SetEulerAngles({90, 0, 0});  // straight down onto it
    EXPECT_EQ(At(Shot(), kWidth / 2, kHeight / 2), glm::ivec3(255, 235, 4));
}

TEST_F(GlRenderServiceTest, WritesARequestedScreenshotOfTheNextFrame) {
    Cube("Red", {0, 0, 0}, Color::red());
    auto path = dataDir() / "shot.png";
    // The request only queues the picture; the frame drawn by the next Step writes it and clears
    // the pending state.
    gl->RequestScreenshot(path.string());
    EXPECT_TRUE(gl->ScreenshotPending());
    Step();
    EXPECT_FALSE(gl->ScreenshotPending());
    EXPECT_FALSE(gl->ScreenshotFailed());
    EXPECT_GT(std::filesystem::file_size(path), 100u);

    // The parent directory does not exist, so writing fails. That shows as a flag and a log line,
    // and the frame itself still completes.
    gl->RequestScreenshot((dataDir() / "no-such-dir" / "shot.png").string());
    Step();
    EXPECT_TRUE(gl->ScreenshotFailed());
    EXPECT_FALSE(log().Lines().empty());
}

}  // namespace
