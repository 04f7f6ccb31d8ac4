// What the UI layer hands the GL render service each frame: quads and texts in screen pixels
// (top-left origin, y down, as the renderer's UI pass takes them). Quad textures are the
// CPU-side images; the service swaps in their uploads.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/RenderTypes.h"

namespace engine {

class RenderTexture;
class Texture;

struct UiQuadSource {
    std::shared_ptr<const Texture> texture;              // or
    std::shared_ptr<const RenderTexture> renderTexture;  // a camera's target; both null: solid
};

struct UiDrawList {
    std::vector<UiQuad> quads;
    std::vector<UiQuadSource> sources;  // one per quad
    std::vector<UiText> texts;          // their strings live in the widgets until the frame is drawn

    void Clear() {
        quads.clear();
        sources.clear();
        texts.clear();
    }
    void AddQuad(const UiQuad& q, UiQuadSource source = {}) {
        quads.push_back(q);
        sources.push_back(std::move(source));
    }
};

// A service that draws UI (the canvases) implements this; the GL render service asks every
// such service once a frame, after the cameras.
class UiDrawSource {
public:
    virtual void BuildUi(glm::vec2 screenSize, UiDrawList& out) = 0;

protected:
    ~UiDrawSource() = default;
};

}  // namespace engine
