// The GL renderer on the software rasteriser, with no X server: SDL's offscreen driver gives
// a context through EGL. Skipped, with the reason, where no context can be made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "GlDriverPin.h"
#include "platform/render/Font.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

using namespace engine;

namespace {

// Four to three, with the centre at pixel (160, 120); probe positions in the tests are worked out
// from this size.
constexpr int kWidth = 320, kHeight = 240;

// Rows count from the top, as UI rectangles do. Alpha is left out.
glm::ivec3 Pixel(const PixelImage& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(glm::ivec3 got, glm::vec3 want, int tolerance = 3) {
    // Brings the wanted colour to bytes the way a frame stores it: 0.15 becomes 38, and anything
    // above 1 compares as 255.
    glm::ivec3 w = glm::ivec3(glm::round(glm::clamp(want, 0.0f, 1.0f) * 255.0f));
    glm::ivec3 d = glm::abs(got - w);
    // Each channel is judged alone. The default of 3 leaves room for shading and blending to
    // round; exact checks pass 0.
    if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << got.x << ", " << got.y << ", " << got.z
                                         << "), expected (" << w.x << ", " << w.y << ", " << w.z << ")";
}

TEST(WindowTest, AMissingVideoDriverIsAnErrorNotACrash) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // A copy, because changing the variable may invalidate what getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto w = Window::Create({.hidden = true});
    // Restored before the assertions: a failing ASSERT leaves the test at once and would hand the
    // broken driver name to later tests.
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_FALSE(w.Ok());
    EXPECT_NE(w.Error().find("video"), std::string::npos) << w.Error();
}

TEST(WindowTest, OpensWithoutADisplayAndTogglesFullscreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto made = Window::Create({.width = 200, .height = 100, .hidden = true});
    if (!made) GTEST_SKIP() << "no GL context: " << made.Error();
    testing_support::PinGlDriver();
    Window& w = *made.Value();
    EXPECT_EQ(w.VideoDriver(), "offscreen");
    EXPECT_NE(w.Id(), 0u);
    EXPECT_EQ(w.DrawableSize(), glm::ivec2(200, 100));
    EXPECT_FALSE(w.IsFullscreen());
    // Two toggles must cancel out, leaving a windowed state and a usable size.
    w.ToggleFullscreen();
    w.ToggleFullscreen();
    EXPECT_FALSE(w.IsFullscreen());
    EXPECT_GT(w.Size().x, 0);
}

// The window, renderer, font and meshes are static and shared by the whole suite, so a renderer
// setting changed in one test carries over to the next unless that test puts it back.
class RendererTest : public ::testing::Test {
protected:
    // Runs once before the first test. If no window or renderer can be made it stores the reason
    // and leaves renderer null, which SetUp turns into a skip for each test. A font that fails to
    // load counts as a failure, since it does not depend on the machine's GL.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto w = Window::Create({.width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
        if (!w) {
            skipReason = w.Error();
            return;
        }
        window = std::move(w.Value());
        testing_support::PinGlDriver();
        auto r = Renderer::Create(*window);
        if (!r) {
            skipReason = r.Error();
            // A window without a renderer is of no use to any test, so it goes at once.
            window.reset();
            return;
        }
        renderer = std::move(r.Value());
        auto f = Font::LoadDefault();
        ASSERT_TRUE(f.Ok()) << f.Error();
        font = f.Value();
        cube = renderer->UploadMesh(Primitives::Cube());
        quad = renderer->UploadMesh(Primitives::Quad());
        sphere = renderer->UploadMesh(Primitives::Sphere());
    }
    static void TearDownTestSuite() {
        // Meshes and font go before the renderer, and the window last, because GL objects can only
        // be released while their context still exists. Being static, they would otherwise last
        // until the process exits.
        cube.reset();
        quad.reset();
        sphere.reset();
        font.reset();
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!renderer) GTEST_SKIP() << "no GL context: " << skipReason;
    }

    // A camera at `eye` looking at `target`, 60 degrees tall.
    static View Camera(glm::vec3 eye, glm::vec3 target = glm::vec3(0)) {
        View v;
        // Left-handed, so +Z leads into the picture. The fixed up vector means eye and target must
        // not lie straight above one another.
        v.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
        // NO keeps depth in OpenGL's range of -1 to 1. At 60 degrees, a plane 3 units away shows
        // 1.73 units above the centre, about 69 pixels per unit.
        v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(kWidth) / kHeight, 0.1f, 500.0f);
        v.clearColor = {0, 0, 0, 1};
        return v;
    }
    static DrawItem Item(const std::shared_ptr<GpuMesh>& mesh, glm::mat4 model, glm::vec4 color,
                         bool unlit = false) {
        // The item keeps a bare pointer, so the caller's shared mesh has to outlive the frame.
        DrawItem d;
        d.mesh = mesh.get();
        d.model = model;
        d.color = color;
        d.unlit = unlit;
        d.boundingSphere = WorldBoundingSphere(mesh->LocalBounds(), model);
        return d;
    }
    static PixelImage Frame(const View& view, std::span<const DrawItem> items,
                            std::span<const UiQuad> quads = {}, std::span<const UiText> texts = {}) {
        // One whole frame in the order the renderer expects: begin, the world, the UI over it,
        // end, and only then the read back. If reading fails, the test is marked as failed and an
        // empty image comes back.
        renderer->BeginFrame(kWidth, kHeight);
        renderer->DrawView(view, items);
        renderer->DrawUi(quads, texts);
        renderer->EndFrame();
        auto img = renderer->ReadPixels();
        EXPECT_TRUE(img.Ok()) << img.Error();
        return img.Ok() ? img.Value() : PixelImage{};
    }

    static inline std::string skipReason;
    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::shared_ptr<Font> font;
    static inline std::shared_ptr<GpuMesh> cube, quad, sphere;
};

TEST_F(RendererTest, DrawsALitCubeAUiQuadAndText) {
    View view = Camera({0, 0, -3});
    view.clearColor = {0.1f, 0.1f, 0.15f, 1};
    view.light = {
        .direction = {0.3f, -0.5f, 1}, .color = {1, 1, 1}, .intensity = 0.5f, .ambient = {0.2f, 0.2f, 0.2f}};
    // Turned so that the front face meets the light at an angle; a face seen straight on would not
    // show whether normals follow the model matrix.
    glm::mat4 model = glm::rotate(glm::mat4(1), glm::radians(30.0f), glm::vec3(0, 1, 0));
    glm::vec4 color(0.8f, 0.4f, 0.2f, 1);
    DrawItem items[] = {Item(cube, model, color)};
    UiQuad quads[] = {{.rect = {8, 8, 40, 30}, .color = {0, 1, 0, 1}}};
    UiText texts[] = {{.font = font.get(), .text = "Ridgeback", .rect = {8, 190, 300, 40}, .size = 24}};
    PixelImage img = Frame(view, items, quads, texts);
    ASSERT_EQ(img.width, kWidth);
    ASSERT_EQ(img.height, kHeight);

    // The centre shows the turned front face, lit by the light's angle to it plus ambient.
    glm::vec3 normal = glm::vec3(model * glm::vec4(0, 0, -1, 0));
    // The light's direction is the way it travels, hence the minus. The turned normal is (-0.5, 0,
    // -0.866), which gives a diffuse part of about 0.878. The brightness is then 0.2 + 0.5 * 0.878
    // = 0.639 and the expected pixel about (130, 65, 33).
    float diffuse = std::max(glm::dot(normal, -glm::normalize(view.light.direction)), 0.0f);
    glm::vec3 expected = glm::vec3(color) * (view.light.ambient + 0.5f * diffuse);
    EXPECT_TRUE(Near(Pixel(img, kWidth / 2, kHeight / 2), expected));
    EXPECT_TRUE(Near(Pixel(img, 300, 120), {0.1f, 0.1f, 0.15f})) << "background";
    EXPECT_TRUE(Near(Pixel(img, 20, 20), {0, 1, 0}, 0)) << "UI quad";

    // Counts bright red values inside the text's rectangle. The background's red is only about 26,
    // so what passes 200 comes from the white glyphs.
    int textPixels = 0;
    for (int y = 190; y < 230; ++y)
        for (int x = 8; x < 308; ++x)
            textPixels += Pixel(img, x, y).r > 200;
    EXPECT_GT(textPixels, 150) << "the text run drew white glyphs";

    // Pixel variance over the whole frame: not a blank image.
    double sum = 0, sumSq = 0;
    // Four bytes per pixel; the three colour bytes are added and alpha is skipped.
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        double l = img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2];
        sum += l;
        sumSq += l * l;
    }
    double n = img.rgba.size() / 4.0;
    // Mean of the squares less the square of the mean. A frame of a single colour gives 0.
    EXPECT_GT(sumSq / n - (sum / n) * (sum / n), 100.0);
}

TEST_F(RendererTest, MaskColourTintsOnlyThePaintableVertices) {
    MeshData left = Primitives::Quad(), right = Primitives::Quad();
    right.SetPaintable(true);
    right.SetColor({1, 1, 1, 1});
    // The left quad has no paint mask, so appending a paintable one also checks that the gap is
    // filled as unpainted.
    MeshData both = left;
    both.Append(right, glm::translate(glm::mat4(1), {1, 0, 0}));
    auto mesh = renderer->UploadMesh(both);
    ASSERT_TRUE(mesh);

    // Aims at the seam at x = 0.5. At distance 2 a unit is about 104 pixels, so probes 40 pixels
    // to each side land at x = 0.115 and 0.885, well inside either quad.
    View view = Camera({0.5f, 0, -2}, {0.5f, 0, 0});
    DrawItem item = Item(mesh, glm::mat4(1), {0, 1, 0, 1}, true);
    item.maskColor = {1, 0, 0, 1};
    struct Case {
        bool useMask;
        glm::vec3 left, right;
    };
    // With the mask on, the paintable half shows the mask colour in place of the item's green;
    // with it off, both halves are green.
    for (Case c : {Case{true, {0, 1, 0}, {1, 0, 0}}, Case{false, {0, 1, 0}, {0, 1, 0}}}) {
        item.useMask = c.useMask;
        PixelImage img = Frame(view, {&item, 1});
        EXPECT_TRUE(Near(Pixel(img, kWidth / 2 - 40, kHeight / 2), c.left)) << "mask " << c.useMask;
        EXPECT_TRUE(Near(Pixel(img, kWidth / 2 + 40, kHeight / 2), c.right)) << "mask " << c.useMask;
    }
}

TEST_F(RendererTest, CullsOffscreenItemsAndInstancesSharedMeshes) {
    std::vector<DrawItem> items;
    // Ten cubes in a row from x = -4.5 to 4.5. At distance 10 the view reaches 7.7 to each side,
    // so the whole row is inside.
    for (int i = 0; i < 10; ++i)
        items.push_back(Item(cube, glm::translate(glm::mat4(1), {i - 4.5f, 0, 10}), {1, 1, 1, 1}));
    // Behind the camera, at z = -10 to -14: these are the five that must be culled.
    for (int i = 0; i < 5; ++i)
        items.push_back(Item(cube, glm::translate(glm::mat4(1), {0, 0, -10.0f - i}), {1, 1, 1, 1}));
    for (int i = 0; i < 3; ++i)
        items.push_back(Item(sphere, glm::translate(glm::mat4(1), {i, 2, 10}), {1, 0, 0, 1}));
    DrawItem unbounded = Item(cube, glm::translate(glm::mat4(1), {0, 0, -20}), {1, 1, 1, 1});
    // This one is also behind the camera, so it is counted as drawn only because the negative
    // radius turns the test off.
    unbounded.boundingSphere.w = -1;  // never culled
    items.push_back(unbounded);

    Frame(Camera({0, 0, 0}, {0, 0, 1}), items);
    const RenderStats& s = renderer->Stats();
    EXPECT_EQ(s.itemsCulled, 5);
    // Ten cubes, three spheres and the unbounded cube. The triangle count below therefore has 11
    // cubes of 12 triangles each.
    EXPECT_EQ(s.itemsDrawn, 14);
    EXPECT_EQ(s.drawCalls, 2) << "one instanced call per mesh";
    EXPECT_EQ(s.triangles, 11 * 12 + 3 * static_cast<int>(sphere->IndexCount() / 3));
}

TEST_F(RendererTest, TexturesShowUprightOnMeshesAndInTheUi) {
    // Top row red, green; bottom row blue, white.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    auto texture = renderer->UploadTexture(2, 2, rgba, false);
    ASSERT_TRUE(texture);
    // Two by three pixels need 24 bytes and only 16 are given, so the upload yields null instead
    // of reading past the end.
    EXPECT_FALSE(renderer->UploadTexture(2, 3, rgba)) << "too few pixels";

    // Left half of the frame: the texture on a quad in the world; right half: in the UI.
    View view = Camera({0, 0, -2});
    // Four by three units over 320 by 240 pixels makes 80 pixels per unit, so probe positions can
    // be worked out exactly.
    view.projection = glm::orthoLH_NO(-2.0f, 2.0f, -1.5f, 1.5f, 0.1f, 10.0f);
    DrawItem textured = Item(quad, glm::translate(glm::mat4(1), {-1, 0, 0}), {1, 1, 1, 1}, true);
    textured.texture = texture.get();
    // Has no texture and is listed after the textured quad, so it shows whether the earlier
    // texture leaks into it. Its centre at y = -1.2 falls on row (1.5 + 1.2) * 80 = 216.
    DrawItem plain = Item(quad, glm::translate(glm::mat4(1), {-1, -1.2f, 0}), {1, 1, 0, 1}, true);
    DrawItem items[] = {textured, plain};
    UiQuad shown{.rect = {200, 80, 80, 80}, .texture = texture.get()};
    PixelImage img = Frame(view, items, {&shown, 1});
    // The world quad spans x 40..120, y 80..160 of the frame.
    struct Probe {
        int x, y;
        glm::vec3 color;
    };
    // Each probe is the middle of one texel: the shown squares are 80 pixels wide, so a texel
    // covers 40 and its centre lies 20 in. Red at the top left in both places means neither is
    // upside down.
    for (Probe p : {Probe{60, 100, {1, 0, 0}}, Probe{100, 100, {0, 1, 0}}, Probe{60, 140, {0, 0, 1}},
                    Probe{100, 140, {1, 1, 1}}, Probe{220, 100, {1, 0, 0}}, Probe{260, 100, {0, 1, 0}},
                    Probe{220, 140, {0, 0, 1}}, Probe{260, 140, {1, 1, 1}}, Probe{80, 216, {1, 1, 0}}})
        EXPECT_TRUE(Near(Pixel(img, p.x, p.y), p.color)) << "at " << p.x << ", " << p.y;
}

TEST_F(RendererTest, SmallItemsDrawTheirMeshesCoarserStandIns) {
    auto detailed = renderer->UploadMesh(Primitives::Sphere(0.5f, 32, 24));
    auto coarse = renderer->UploadMesh(Primitives::Sphere(0.5f, 8, 6));
    auto coarsest = renderer->UploadMesh(Primitives::Cube());
    coarse->SetLod(coarsest, 0.02f);
    detailed->SetLod(coarse, 0.1f);
    View view = Camera({0, 0, 0}, {0, 0, 1});
    struct Case {
        float distance;
        float lodBias;
        const std::shared_ptr<GpuMesh>& drawn;
    };
    // Its bounding sphere (radius 0.87) spans 1.5 / distance of the view's height; a bias
    // picks the stand-in it would have that many times as far off.
    for (Case c : {Case{3, 1, detailed}, Case{10, 1, detailed}, Case{10, 2, coarse}, Case{20, 1, coarse},
                   Case{100, 1, coarsest}}) {
        // At distance 10 the sphere spans 0.15, above the 0.1 limit. A bias of 2 halves that to
        // 0.075, the same as at distance 20, so both draw coarse. At 100 it spans 0.015 and
        // reaches the end of the chain.
        DrawItem item = Item(detailed, glm::translate(glm::mat4(1), {0, 0, c.distance}), {1, 1, 1, 1});
        view.lodBias = c.lodBias;
        Frame(view, {&item, 1});
        // The three meshes differ in triangle count, so the statistic tells which one was drawn.
        EXPECT_EQ(renderer->Stats().triangles, static_cast<int>(c.drawn->IndexCount() / 3))
            << "at " << c.distance << ", bias " << c.lodBias;
    }
    view.lodBias = 1;
    // Near and far copies of one mesh are drawn as two runs.
    DrawItem pair[] = {Item(detailed, glm::translate(glm::mat4(1), {0, 0, 3}), {1, 1, 1, 1}),
                       Item(detailed, glm::translate(glm::mat4(1), {0, 0, 100}), {1, 1, 1, 1})};
    // Instancing needs one mesh per call: the item at 3 draws detailed and the one at 100
    // coarsest, although both name the same mesh.
    Frame(view, pair);
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(RendererTest, ARenderTextureShowsInTheUiTheRightWayUp) {
    auto made = renderer->CreateRenderTexture(64, 64);
    ASSERT_TRUE(made.Ok()) << made.Error();
    auto target = made.Value();

    // The minimap's view: blue below, a red quad over the upper half.
    View map = Camera({0, 0, -2}, {0, 0, 0});
    // The view spans -1 to 1 both ways, so the quad, 2 wide and 1 tall around y = 0.5, fills
    // exactly the upper half.
    map.projection = glm::orthoLH_NO(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f);
    map.clearColor = {0, 0, 1, 1};
    map.target = target.get();
    DrawItem upper =
        Item(quad, glm::scale(glm::translate(glm::mat4(1), {0, 0.5f, 0}), {2, 1, 1}), {1, 0, 0, 1}, true);

    View screen = Camera({0, 0, -3});
    UiQuad shown{.rect = {0, 0, kWidth, kHeight}, .texture = &target->Color()};
    renderer->BeginFrame(kWidth, kHeight);
    // The map has to be drawn before the UI samples its texture, or the quad would show whatever
    // the texture held earlier.
    renderer->DrawView(map, {&upper, 1});
    renderer->DrawView(screen, {});
    renderer->DrawUi({&shown, 1}, {});
    renderer->EndFrame();
    PixelImage img = renderer->ReadPixels().Value();
    // OpenGL puts a texture's first row at the bottom while UI coordinates start at the top. A
    // missing flip would show blue here and red below.
    EXPECT_TRUE(Near(Pixel(img, kWidth / 2, 30), {1, 0, 0})) << "top";
    EXPECT_TRUE(Near(Pixel(img, kWidth / 2, kHeight - 30), {0, 0, 1})) << "bottom";
}

TEST_F(RendererTest, AViewportClearsAndDrawsOnlyItsRectangle) {
    View full = Camera({0, 0, -3});
    View corner = full;
    // In pixels this covers x 160 to 320 and, counted from the top, rows 120 to 240.
    corner.viewport = {0.5f, 0, 0.5f, 0.5f};  // y from the bottom: the lower right quarter
    corner.clearColor = {1, 1, 1, 1};
    renderer->BeginFrame(kWidth, kHeight);
    renderer->DrawView(full, {});
    // OpenGL's clear ignores the viewport unless a scissor limits it. Without that limit this
    // white clear would wipe the whole frame, which the two black probes would catch.
    renderer->DrawView(corner, {});
    renderer->EndFrame();
    PixelImage img = renderer->ReadPixels().Value();
    EXPECT_TRUE(Near(Pixel(img, 240, 180), {1, 1, 1})) << "lower right";
    EXPECT_TRUE(Near(Pixel(img, 240, 60), {0, 0, 0})) << "upper right";
    EXPECT_TRUE(Near(Pixel(img, 80, 180), {0, 0, 0})) << "lower left";
}

TEST_F(RendererTest, FramesStraightToTheWindowAreReadBackOnlyWhenKept) {
    View white = Camera({0, 0, -3});
    white.clearColor = {1, 1, 1, 1};
    View red = white;
    red.clearColor = {1, 0, 0, 1};
    // A lasting setting of the shared renderer, switched back further down so later tests draw as
    // before.
    renderer->DrawToWindow(true);
    renderer->BeginFrame(kWidth, kHeight, /*keepFrame=*/true);
    renderer->DrawView(white, {});
    renderer->EndFrame();
    auto kept = renderer->ReadPixels();
    ASSERT_TRUE(kept.Ok()) << kept.Error();
    EXPECT_TRUE(Near(Pixel(kept.Value(), 10, 10), {1, 1, 1}));
    // Not kept: nothing to read, rather than the older white picture.
    renderer->BeginFrame(kWidth, kHeight);
    renderer->DrawView(red, {});
    renderer->EndFrame();
    // White was kept one frame earlier, so an error is the only honest answer; returning that
    // picture would pass off old pixels as the red frame.
    EXPECT_FALSE(renderer->ReadPixels().Ok());
    // A smaller frame still needs our buffer to be stretched from, so it can be read.
    renderer->BeginFrame(kWidth / 2, kHeight / 2);
    renderer->DrawView(red, {});
    renderer->EndFrame();
    renderer->DrawToWindow(false);
    // The setting is already switched back, yet the last finished frame can still be read.
    auto scaled = renderer->ReadPixels();
    ASSERT_TRUE(scaled.Ok()) << scaled.Error();
    EXPECT_TRUE(Near(Pixel(scaled.Value(), 10, 10), {1, 0, 0}));
}

TEST_F(RendererTest, FogFadesFarThingsToItsColour) {
    // Ten units deep around z = 50, so it reaches from 45 to 55. Unlit white leaves the fog as the
    // only thing that changes its colour.
    DrawItem far =
        Item(cube, glm::scale(glm::translate(glm::mat4(1), {0, 0, 50}), glm::vec3(10)), {1, 1, 1, 1}, true);
    struct Case {
        float start, end;
        glm::vec3 centre;
    };
    // In the third case the fog amount is (45 - 40) / (50 - 40) = 0.5, and white mixed evenly with
    // blue gives (0.5, 0.5, 1).
    for (Case c : {Case{0, 10, {0, 0, 1}}, Case{100, 200, {1, 1, 1}}, Case{40, 50, {0.5f, 0.5f, 1}}}) {
        View view = Camera({0, 0, 0}, {0, 0, 1});
        view.fog = {.enabled = true, .color = {0, 0, 1}, .start = c.start, .end = c.end};
        PixelImage img = Frame(view, {&far, 1});
        // The near face is 45 units away: past the first fog, before the second, halfway in the third.
        EXPECT_TRUE(Near(Pixel(img, kWidth / 2, kHeight / 2), c.centre))
            << "fog " << c.start << ".." << c.end;
    }
}

TEST_F(RendererTest, SeeThroughItemsBlendOverWhatIsBehindThem) {
    // Large enough to fill the frame: at distance 5 the view reaches about 3.85 sideways and the
    // wall 5.
    DrawItem wall =
        Item(quad, glm::scale(glm::translate(glm::mat4(1), {0, 0, 5}), glm::vec3(10)), {0, 1, 0, 1}, true);
    DrawItem glass = Item(quad, glm::translate(glm::mat4(1), {0, 0, 3}), {1, 0, 0, 0.5f}, true);
    // Stands behind the opaque wall, so the depth test has to reject it. Any blue in the centre
    // would mean it was blended in.
    DrawItem hidden = Item(quad, glm::translate(glm::mat4(1), {0, 0, 7}), {0, 0, 1, 0.5f}, true);
    // Listed see-through first: the renderer still draws the wall before them.
    DrawItem items[] = {glass, hidden, wall};
    PixelImage img = Frame(Camera({0, 0, 0}, {0, 0, 1}), items);
    // Half of the glass's red plus half of the wall's green.
    EXPECT_TRUE(Near(Pixel(img, kWidth / 2, kHeight / 2), {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(Pixel(img, 10, 10), {0, 1, 0})) << "the wall beside the glass";
}

TEST_F(RendererTest, UiQuadsFillRoundAndRotate) {
    UiQuad quads[] = {
        {.rect = {0, 0, kWidth, 40}, .color = {1, 1, 1, 1}, .fillAmount = 0.5f},  // a bar half full
        {.rect = {100, 60, 120, 120}, .color = {1, 0, 0, 1}, .circular = true},   // the round minimap frame
        {.rect = {20, 110, 100, 20}, .color = {0, 1, 0, 1}, .rotation = 90},      // a needle turned upright
        {.rect = {250, 200, 40, 30}, .color = {0, 0, 1, 1}, .order = 2},          // drawn over ...
        {.rect = {240, 190, 40, 30}, .color = {1, 1, 0, 1}, .order = 1},          // ... this, listed after
    };
    // One frame serves all the probes, as the shapes tested for different features do not touch
    // each other; only the last two overlap, on purpose.
    PixelImage img = Frame(Camera({0, 0, -3}), {}, quads);
    // Half of 320 pixels is filled, so x = 80 lies in the bar and x = 240 beyond its end.
    EXPECT_TRUE(Near(Pixel(img, 80, 20), {1, 1, 1})) << "filled part";
    EXPECT_TRUE(Near(Pixel(img, 240, 20), {0, 0, 0})) << "empty part";
    EXPECT_TRUE(Near(Pixel(img, 160, 120), {1, 0, 0})) << "inside the circle";
    // About 81 pixels from the centre at (160, 120), while the radius is 60; the point is still
    // inside the bounding square.
    EXPECT_TRUE(Near(Pixel(img, 103, 63), {0, 0, 0})) << "corner outside the circle";
    // The needle turns about its centre (70, 120), so its 100 pixel length now runs over rows 70
    // to 170 and its width over x 60 to 80.
    EXPECT_TRUE(Near(Pixel(img, 70, 80), {0, 1, 0})) << "rotated needle, above its centre";
    EXPECT_TRUE(Near(Pixel(img, 25, 120), {0, 0, 0})) << "where the needle lay before turning";
    // This point lies in both rectangles, so it shows which was drawn last: the order value
    // decides, not the position in the list.
    EXPECT_TRUE(Near(Pixel(img, 260, 210), {0, 0, 1})) << "higher order on top";
}

// Text, solid and image quads share one texture slot: a quad after a text run must neither
// pick up the glyphs nor lose its own image.
TEST_F(RendererTest, UiQuadsAfterTextKeepTheirOwnLook) {
    const std::vector<uint8_t> blue = {0, 0, 255, 255};
    auto image = renderer->UploadTexture(1, 1, blue, false);
    ASSERT_TRUE(image);
    UiText texts[] = {
        {.font = font.get(), .text = "Ridgeback", .rect = {8, 8, 300, 40}, .size = 24},
        {.font = font.get(), .text = "Ridgeback", .rect = {8, 190, 300, 40}, .size = 24, .order = 3}};
    // The image quad is white because the colour multiplies the texture; white leaves the blue
    // pixel as it is.
    UiQuad quads[] = {{.rect = {20, 80, 60, 60}, .color = {1, 0, 0, 1}, .order = 1},
                      {.rect = {120, 80, 60, 60}, .color = {1, 1, 1, 1}, .texture = image.get(), .order = 2}};
    PixelImage img = Frame(Camera({0, 0, -3}), {}, quads, texts);
    EXPECT_TRUE(Near(Pixel(img, 50, 110), {1, 0, 0}, 0)) << "solid after text";
    EXPECT_TRUE(Near(Pixel(img, 150, 110), {0, 0, 1}, 0)) << "image after a solid";
    // Checks the text before and after the quads, since the switch back to glyphs could go wrong
    // as well.
    for (int y0 : {8, 190}) {
        int textPixels = 0;
        for (int y = y0; y < y0 + 40; ++y)
            for (int x = 8; x < 308; ++x)
                textPixels += Pixel(img, x, y).r > 200;
        EXPECT_GT(textPixels, 150) << "text at " << y0;
    }
}

// Quads of one look join an earlier batch past others only where those do not overlap them:
// labels on a row of panels take two calls, and a panel over a picture stays over it.
TEST_F(RendererTest, UiBatchesJoinOnlyPastWhatTheyDoNotCover) {
    // By order, panels and labels alternate, which taken literally would need four calls. The
    // second panel starts at x = 160 and the first label ends at 148, so the panel can be drawn
    // ahead of it and join the first one.
    UiQuad panels[] = {{.rect = {8, 8, 140, 40}, .color = {0.2f, 0.2f, 0.2f, 1}, .order = 0},
                       {.rect = {160, 8, 140, 40}, .color = {0.2f, 0.2f, 0.2f, 1}, .order = 2}};
    UiText labels[] = {
        {.font = font.get(), .text = "Gas", .rect = {8, 8, 140, 40}, .size = 24, .order = 1},
        {.font = font.get(), .text = "Brake", .rect = {160, 8, 140, 40}, .size = 24, .order = 3}};
    PixelImage row = Frame(Camera({0, 0, -3}), {}, panels, labels);
    // The view has no items, so these calls all come from the UI.
    EXPECT_EQ(renderer->Stats().drawCalls, 2) << "the panels in one call, the labels in another";
    for (int x0 : {8, 160}) {
        int textPixels = 0;
        // The panel's own grey is about 51, far below the limit of 200, so only glyph pixels are
        // counted.
        for (int y = 8; y < 48; ++y)
            for (int x = x0; x < x0 + 140; ++x)
                textPixels += Pixel(row, x, y).r > 200;
        EXPECT_GT(textPixels, 50) << "label at " << x0;
    }

    const std::vector<uint8_t> blue = {0, 0, 255, 255};
    auto image = renderer->UploadTexture(1, 1, blue, false);
    ASSERT_TRUE(image);
    // The red and green quads look alike and could share a call, but green overlaps the picture
    // drawn between them. Joining red would put it under the picture.
    UiQuad stack[] = {{.rect = {20, 80, 200, 100}, .color = {1, 0, 0, 1}, .order = 0},
                      {.rect = {60, 100, 80, 60}, .color = {1, 1, 1, 1}, .texture = image.get(), .order = 1},
                      {.rect = {100, 90, 80, 80}, .color = {0, 1, 0, 1}, .order = 2}};
    PixelImage img = Frame(Camera({0, 0, -3}), {}, stack);
    EXPECT_TRUE(Near(Pixel(img, 30, 90), {1, 0, 0}, 0)) << "the panel underneath";
    EXPECT_TRUE(Near(Pixel(img, 80, 130), {0, 0, 1}, 0)) << "the picture over it";
    // A point inside all three rectangles: blue here would mean green was moved ahead of the
    // picture.
    EXPECT_TRUE(Near(Pixel(img, 120, 130), {0, 1, 0}, 0)) << "the later panel over the picture";
}

TEST_F(RendererTest, ScreenshotsNeedAFrameAndAWritablePath) {
    // A fresh renderer has nothing to read back yet.
    auto second = Renderer::Create(*window);
    ASSERT_TRUE(second.Ok()) << second.Error();
    // No frame has been drawn, so reading must report an error, and saving fails with it.
    EXPECT_FALSE(second.Value()->ReadPixels().Ok());
    EXPECT_FALSE(second.Value()->SaveScreenshot("/tmp/never.png").Ok());
    second.Value().reset();

    UiText texts[] = {{.font = font.get(), .text = "Shot", .rect = {10, 10, 200, 50}, .size = 32}};
    Frame(Camera({0, 0, -3}), {}, {}, texts);
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("ridgeback-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "frame.png").string();
    RenderStatus saved = renderer->SaveScreenshot(path);
    ASSERT_TRUE(saved.Ok()) << saved.Error();
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file begins with a byte that is not text, followed by the letters PNG, hence the start
    // at 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(path), 200u);
    std::filesystem::remove_all(dir);

    RenderStatus failed = renderer->SaveScreenshot("/nonexistent-dir/frame.png");
    ASSERT_FALSE(failed.Ok());
    // The message has to name the path, so that whoever reads it knows which file could not be
    // written.
    EXPECT_NE(failed.Error().find("/nonexistent-dir/frame.png"), std::string::npos) << failed.Error();
}

}  // namespace
