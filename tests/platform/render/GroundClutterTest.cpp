// Grass round the camera: how many tufts grow follows the preset's density, they keep off
// the bare ground, and they shrink to nothing at the edge of their circle.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/GraphicsPreset.h"
#include "platform/render/GroundClutter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderService.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class GroundClutterTest : public testing_support::EngineTest {
protected:
    // Puts the main camera over the clutter's own position at the origin, so distance from the
    // origin is also distance from the camera until a test moves it.
    void SetUp() override {
        GameObject& cam = Create("Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition({0, 1.7f, 0});
        cam.AddComponent<Camera>();
        GameObject& o = Create("Grass");
        o.transform().SetPosition({0, 0, 0});
        clutter = &o.AddComponent<GroundClutter>();
        clutter->mesh = std::make_shared<const MeshData>(Primitives::Cube());
        // The same height everywhere, so a tuft's y can be checked without knowing where it grew.
        clutter->groundHeight = [](float, float) { return 2.0f; };
        clutter->grows = [](float x, float) { return x > -3; };  // a bare strip west of x = -3
    }
    // The tufts drawn now, as the render service sees them.
    std::vector<const MeshRenderer*> Drawn() const {
        // The service lists the live renderers of the whole scene; the object name picks out the
        // tufts.
        std::vector<const MeshRenderer*> out;
        for (const MeshRenderer* r : RenderService::Require().MeshRenderers())
            if (r->gameObject().name == "Tuft") out.push_back(r);
        return out;
    }
    GroundClutter* clutter = nullptr;
};

TEST_F(GroundClutterTest, PresetsSetHowManyTuftsGrow) {
    std::vector<size_t> counts;
    for (GraphicsPreset p : {GraphicsPreset::high, GraphicsPreset::medium, GraphicsPreset::low}) {
        ApplyGraphicsPreset(p, nullptr);
        // The preset is only seen by the clutter when a frame runs, so each count needs its own
        // Step.
        Step();
        counts.push_back(Drawn().size());
        EXPECT_EQ(static_cast<int>(counts.back()), clutter->Growing());
    }
    EXPECT_GT(counts[0], 300u);
    // The tolerance allows for tufts being whole and scattered: with 400 on high, medium may have
    // from 168 to 232.
    EXPECT_NEAR(static_cast<double>(counts[1]) / static_cast<double>(counts[0]), 0.5, 0.08)
        << "medium grows half";
    EXPECT_EQ(counts[2], 0u) << "low grows none";
}

TEST_F(GroundClutterTest, TuftsStandOnTheGroundOffTheBareStripAndShrinkWithDistance) {
    ApplyGraphicsPreset(GraphicsPreset::high, nullptr);
    Step();
    // Both start at the losing end, so if no tuft falls in the near or the far band, the checks
    // after the loop fail instead of passing unnoticed.
    float nearSize = 0, farSize = 1e9f;
    for (const MeshRenderer* r : Drawn()) {
        Vector3 p = r->transform().position();
        EXPECT_GT(p.x, -3);
        EXPECT_NEAR(p.y, 2, 0.05f);
        float d = std::hypot(p.x, p.z);
        EXPECT_LE(d, clutter->radius + 0.01f);
        float s = r->transform().localScale().x;
        if (d < 5) nearSize = std::max(nearSize, s);
        // Only the outermost 3 percent of the radius counts as the edge; for a radius of 20 that
        // is beyond 19.4.
        if (d > clutter->radius * 0.97f) farSize = std::min(farSize, s);
    }
    EXPECT_GT(nearSize, 0.5f);
    EXPECT_LT(farSize, 0.1f) << "a tuft at the circle's edge has all but faded";

    // The camera walks on: the tufts follow it.
    Camera::main()->transform().SetPosition({100, 1.7f, 0});
    // The tufts are placed anew during a frame, so the move shows only after this Step.
    Step();
    for (const MeshRenderer* r : Drawn())
        EXPECT_LE(std::hypot(r->transform().position().x - 100, r->transform().position().z),
                  clutter->radius + 0.01f);
}

}  // namespace
