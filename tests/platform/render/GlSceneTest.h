// An engine with the GL render service drawing into a hidden window on SDL's offscreen driver
// (the software rasteriser, no X server), for tests that look at the pixels of a frame.
// Skipped, with the reason, where no context can be made: a derived SetUp calls this one and
// returns when IsSkipped().
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GlDriverPin.h"
#include "platform/render/GlRenderService.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "support/EngineFixture.h"

namespace testing_support {

class GlSceneTest : public EngineTest {
protected:
    GlSceneTest(int w, int h) : width(w), height(h) {}

    void SetUp() override {
        using namespace engine;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto w = Window::Create({.width = width, .height = height, .hidden = true, .vsync = false});
        if (!w) GTEST_SKIP() << "no GL context: " << w.Error();
        PinGlDriver();
        auto r = Renderer::Create(*w.Value());
        if (!r) GTEST_SKIP() << "no renderer: " << r.Error();
        gl = &static_cast<GlRenderService&>(engine().AddService<RenderService>(
            std::make_unique<GlRenderService>(std::move(w.Value()), std::move(r.Value()))));
    }

    // Steps one frame and reads back what it drew.
    engine::PixelImage Shot() {
        Step();
        auto img = gl->renderer().ReadPixels();
        EXPECT_TRUE(img.Ok()) << img.Error();
        return img.Ok() ? img.Value() : engine::PixelImage{};
    }

    const int width, height;  // of the window
    engine::GlRenderService* gl = nullptr;
};

}  // namespace testing_support
