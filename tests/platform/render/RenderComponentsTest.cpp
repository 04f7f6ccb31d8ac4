// The render components without GL: cameras' projections, materials, and the service's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderService.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderComponentsTest : public testing_support::EngineTest {
protected:
    Camera& MakeCamera(Vector3 at, Vector3 euler, const std::string& name = "Camera") {
        GameObject& o = Create(name);
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
};

TEST_F(RenderComponentsTest, WorldToScreenAndBackThroughTheSameRay) {
    Camera& cam = MakeCamera({0, 10, -20}, {20, 30, 0});
    ASSERT_EQ(cam.TargetSize(), Vector2(1280, 720));  // the null service's screen
    // The point straight ahead lands in the middle of the screen.
    Vector3 ahead = cam.transform().position() + cam.transform().forward() * 50;
    Vector3 centre = cam.WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 640, 1e-2);
    EXPECT_NEAR(centre.y, 360, 1e-2);
    EXPECT_NEAR(centre.z, 50, 1e-3);
    // A point up and to the right shows up and to the right (y grows upwards), and the ray
    // through its screen point passes through it.
    Vector3 p = ahead + cam.transform().right() * 8 + cam.transform().up() * 5;
    Vector3 s = cam.WorldToScreenPoint(p);
    EXPECT_GT(s.x, 640);
    EXPECT_GT(s.y, 360);
    Ray ray = cam.ScreenPointToRay(s);
    Vector3 toP = p - ray.origin;
    EXPECT_NEAR(Vector3::Dot(toP.normalized(), ray.direction), 1, 1e-4);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5);
    // Behind the camera reads as negative depth.
    EXPECT_LT(cam.WorldToScreenPoint(cam.transform().position() - cam.transform().forward()).z, 0);
}

TEST_F(RenderComponentsTest, ViewportAndOrthographicSize) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.orthographic = true;
    cam.orthographicSize = 10;
    cam.rect = {0.5f, 0, 0.5f, 1};  // the right half: 640 x 720
    EXPECT_EQ(cam.pixelRect(), Rect(640, 0, 640, 720));
    // Ten units up is the top edge of the viewport whatever the distance.
    for (float z : {5.0f, 50.0f}) {
        Vector3 s = cam.WorldToScreenPoint({0, 10, z});
        EXPECT_NEAR(s.x, 960, 1e-2);
        EXPECT_NEAR(s.y, 720, 1e-2);
    }
}

TEST_F(RenderComponentsTest, MaterialInstanceLeavesTheSharedMaterialAlone) {
    auto paint = std::make_shared<Material>(Color{0.2f, 0.3f, 0.4f});
    paint->SetColor("_MaskColor", Color::red());
    auto& a = Create("A").AddComponent<MeshRenderer>();
    auto& b = Create("B").AddComponent<MeshRenderer>();
    a.sharedMaterial = b.sharedMaterial = paint;

    a.material().SetColor("_MaskColor", Color::blue());
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_EQ(a.ActiveMaterial().GetColor("_MaskColor"), Color::blue());
    EXPECT_EQ(a.ActiveMaterial().color, Color(0.2f, 0.3f, 0.4f));  // copied from the shared one
    EXPECT_EQ(b.ActiveMaterial().GetColor("_MaskColor"), Color::red());
    EXPECT_EQ(paint->GetColor("_MaskColor"), Color::red());
    // A later change to the shared material reaches only the renderers still on it.
    paint->color = Color::green();
    EXPECT_EQ(b.ActiveMaterial().color, Color::green());
    EXPECT_EQ(a.ActiveMaterial().color, Color(0.2f, 0.3f, 0.4f));
    // "_Color" is the main colour by name.
    a.material().SetColor("_Color", Color::white());
    EXPECT_EQ(a.ActiveMaterial().color, Color::white());
    EXPECT_FALSE(Material().HasProperty("_MaskColor"));
}

TEST_F(RenderComponentsTest, TheServiceListsWhatIsLiveAndCamerasByDepth) {
    auto& r = Create("Rock").AddComponent<MeshRenderer>();
    Camera& far = MakeCamera({}, {}, "Far");
    Camera& hud = MakeCamera({}, {}, "Hud");
    Camera& map = MakeCamera({}, {}, "Map");
    far.depth = 0;
    hud.depth = 5;
    map.depth = -1;
    RenderService& service = RenderService::Require();
    EXPECT_FALSE(service.DrawsFrames());
    EXPECT_EQ(service.MeshRenderers().size(), 1u);
    EXPECT_EQ(service.CamerasByDepth(), (std::vector<Camera*>{&map, &far, &hud}));

    r.SetEnabled(false);
    map.gameObject().SetActive(false);
    EXPECT_TRUE(service.MeshRenderers().empty());
    EXPECT_EQ(service.CamerasByDepth(), (std::vector<Camera*>{&far, &hud}));
    hud.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &hud);
    engine().DestroyImmediate(hud.gameObject());
    EXPECT_EQ(Camera::main(), &far);
    r.SetEnabled(true);
    EXPECT_EQ(service.MeshRenderers().size(), 1u);
}

// Renderers leave from anywhere in the list, any number of times; the rest stay listed.
TEST_F(RenderComponentsTest, RenderersLeaveAndRejoinInAnyOrder) {
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 6; ++i)
        all.push_back(&Create("Rock " + std::to_string(i)).AddComponent<MeshRenderer>());
    RenderService& service = RenderService::Require();
    const auto listed = [&] {
        std::vector<MeshRenderer*> v(service.MeshRenderers().begin(), service.MeshRenderers().end());
        std::sort(v.begin(), v.end());
        return v;
    };
    const auto only = [](std::vector<MeshRenderer*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    all[1]->SetEnabled(false);
    all[1]->SetEnabled(false);  // twice: nothing more leaves
    all[5]->SetEnabled(false);
    engine().DestroyImmediate(all[0]->gameObject());
    EXPECT_EQ(listed(), only({all[2], all[3], all[4]}));
    all[1]->SetEnabled(true);
    all[4]->gameObject().SetActive(false);
    EXPECT_EQ(listed(), only({all[1], all[2], all[3]}));
}

// Renderers copied from one model share its list of stand-ins; giving one another stand-in
// leaves the rest as they were.
TEST(MeshLods, CopiesShareTheListAndAnAddedStandInIsTheirOwn) {
    auto coarse = std::make_shared<const MeshData>(), coarser = std::make_shared<const MeshData>();
    const MeshLods model = {{coarse, 0.2f}};
    MeshLods a = model, b = model;
    EXPECT_EQ(&a.front(), &b.front());
    b.push_back({coarser, 0.05f});
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b.front().mesh, coarse);
    EXPECT_EQ(b.back().mesh, coarser);
    const std::vector<MeshLod> none;
    EXPECT_TRUE(MeshLods(none).empty());
}

}  // namespace

namespace {

// A renderer's mesh and material read and assign as shared pointers; renderers given the same
// one share it, the last to let go frees it, and one kept past its engine still holds it.
TEST(SharedFieldTest, SharedByEveryRendererAndFreedByTheLast) {
    std::weak_ptr<const MeshData> watch;
    MeshRenderer kept;
    {
        Engine e;
        auto mesh = std::make_shared<const MeshData>(Primitives::Cube());
        watch = mesh;
        std::vector<MeshRenderer*> herd;
        e.Build([&] {
            for (int i = 0; i < 3; ++i) {
                auto& r = e.CreateObject("R").AddComponent<MeshRenderer>();
                r.mesh = mesh;
                herd.push_back(&r);
            }
        });
        mesh.reset();
        EXPECT_EQ(watch.use_count(), 1) << "one box holds it for every renderer";
        EXPECT_EQ(herd[0]->mesh, herd[2]->mesh);
        EXPECT_EQ(herd[1]->mesh->TriangleCount(), 12u);
        const std::shared_ptr<const MeshData>& read = herd[1]->mesh;
        EXPECT_EQ(read, watch.lock());
        kept.mesh = herd[0]->mesh;
        herd[0]->mesh = nullptr;
        EXPECT_FALSE(herd[0]->mesh);
        EXPECT_TRUE(herd[0]->mesh == nullptr);
    }
    ASSERT_TRUE(kept.mesh);
    EXPECT_EQ(kept.mesh.get(), watch.lock().get());
    kept.mesh.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
