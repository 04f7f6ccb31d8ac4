/*
 * Draws one frame of the scene through the renderer. Run sizes the frame, and Gather turns the
 * mesh renderers into one shared list. DrawCamera then filters that list by layer for its camera,
 * adds the sprites and submits the result. DrawUi comes last, because its quads may show render
 * textures that the cameras have just filled. GPU copies are cached by the address of their source
 * object, beside a weak reference that tells a live source from a new object at a reused address.
 */
#include "platform/render/GlRenderService.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/GpuRenderTexture.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/render/WorldMatrix.h"

namespace engine {

namespace {

constexpr int kSpriteQuad = 7;           // the slot after the primitive kinds
constexpr float kRoundLodHeight = 0.1f;  // below a tenth of the view the round shapes lose facets
// At 60 frames a second this is about five seconds.
constexpr int kSweepEvery = 300;         // frames between drops of uploads nobody holds

glm::vec4 Vec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// The size is set here as well as in Run, so code that asks for it before the first frame gets the
// window's real one.
GlRenderService::GlRenderService(std::unique_ptr<Window> window, std::unique_ptr<Renderer> renderer)
    : win(std::move(window)), gl(std::move(renderer)) {
    SetScreenSize(win->Size());
}

GlRenderService::~GlRenderService() {
    // Uploads free their GL objects only while the renderer's context lives.
    primitives = {};
    builtMeshes.clear();
    textures.clear();
    targets.clear();
    gl.reset();
    win.reset();
}

// Uploads a shape on first use and keeps it until the service goes. `kind` indexes the array
// unchecked, so it must lie in 0..7. A failed upload leaves the slot null, and the next call tries
// again.
const GpuMesh* GlRenderService::Primitive(int kind) {
    std::shared_ptr<GpuMesh>& slot = primitives[kind];
    if (slot) return slot.get();
    auto coarse = [&](MeshData m) {
        std::shared_ptr<GpuMesh> lod = gl->UploadMesh(m);
        if (slot && lod) slot->SetLod(lod, kRoundLodHeight);
    };
    switch (static_cast<PrimitiveType>(kind)) {
        case PrimitiveType::Cube:
            slot = gl->UploadMesh(Primitives::Cube());
            break;
        case PrimitiveType::Sphere:
            slot = gl->UploadMesh(Primitives::Sphere());
            coarse(Primitives::Sphere(0.5f, 8, 6));
            break;
        case PrimitiveType::Cylinder:
            slot = gl->UploadMesh(Primitives::Cylinder());
            coarse(Primitives::Cylinder(0.5f, 2, 8));
            break;
        case PrimitiveType::Capsule:
            slot = gl->UploadMesh(Primitives::Capsule());
            coarse(Primitives::Capsule(0.5f, 2, 8, 2));
            break;
        case PrimitiveType::Plane:
            slot = gl->UploadMesh(Primitives::Plane());
            break;
        case PrimitiveType::Quad:
            slot = gl->UploadMesh(Primitives::Quad());
            break;
        case PrimitiveType::Cone:
            slot = gl->UploadMesh(Primitives::Cone());
            coarse(Primitives::Cone(0.5f, 1, 8));
            break;
        // kSpriteQuad arrives here: sprites get an upload of their own, apart from the Quad
        // primitive's.
        default:
            slot = gl->UploadMesh(Primitives::Quad());
            break;
    }
    return slot.get();
}

const GpuMesh* GlRenderService::Built(const std::shared_ptr<const MeshData>& mesh, const MeshLods& lods) {
    auto& entry = builtMeshes[mesh.get()];
    if (entry.gpu && entry.owner.lock() == mesh) return entry.gpu.get();
    // A new mesh, or a new one where a dead one lived.
    entry.owner = mesh;
    entry.gpu = gl->UploadMesh(*mesh);
    // The entry stays with a null mesh, so the hit test above fails and the next call uploads
    // again.
    if (!entry.gpu) return nullptr;
    GpuMesh* finer = entry.gpu.get();
    for (const MeshLod& lod : lods) {
        if (!lod.mesh) continue;
        std::shared_ptr<GpuMesh> coarser = gl->UploadMesh(*lod.mesh);
        if (!coarser) break;
        finer->SetLod(coarser, lod.screenHeight);
        // The raw pointer outlives `coarser`, because SetLod has stored a shared handle in the
        // finer mesh.
        finer = coarser.get();
    }
    return entry.gpu.get();
}

// A built mesh wins; the primitive kind counts only when `mesh` is null.
const GpuMesh* GlRenderService::MeshFor(const MeshRenderer& r) {
    if (r.mesh) return Built(r.mesh, r.lods);
    return Primitive(static_cast<int>(r.primitive));
}

// Finds or makes the GPU copy and brings it up to the texture's current version, so editing pixels
// on the CPU side shows at the next lookup.
const GpuTexture* GlRenderService::TextureFor(const std::shared_ptr<const Texture>& t) {
    if (!t) return nullptr;
    auto& entry = textures[t.get()];
    if (entry.gpu && entry.owner.lock() == t) {
        if (entry.version != t->version()) {
            // New pixels of the same size go into the existing storage. A change from 64x64 to
            // 128x128, say, needs a new upload.
            if (entry.gpu->Width() == t->width() && entry.gpu->Height() == t->height())
                entry.gpu->Update(t->pixels());
            else
                entry.gpu = gl->UploadTexture(t->width(), t->height(), t->pixels(), t->smooth());
            entry.version = t->version();
        }
        // This also restores tiling after a new upload above, as a fresh texture starts clamped
        // and without mipmaps. MakeTiled returns at once when nothing has changed.
        if (entry.gpu && t->tiled())
            entry.gpu->MakeTiled(Graphics().smoothTiles);  // the preset may have changed
        return entry.gpu.get();
    }
    entry.owner = t;
    entry.version = t->version();
    entry.gpu = gl->UploadTexture(t->width(), t->height(), t->pixels(), t->smooth());
    if (entry.gpu && t->tiled()) entry.gpu->MakeTiled(Graphics().smoothTiles);
    return entry.gpu.get();
}

const GpuRenderTexture* GlRenderService::TargetFor(const std::shared_ptr<const RenderTexture>& t) {
    if (!t) return nullptr;
    auto& entry = targets[t.get()];
    if (entry.gpu && entry.owner.lock() == t) return entry.gpu.get();
    entry.owner = t;
    // The old target goes first, so a failure below leaves null here and not the picture of a dead
    // owner. The next call then tries again.
    entry.gpu.reset();
    RenderResult<std::shared_ptr<GpuRenderTexture>> made = gl->CreateRenderTexture(t->width(), t->height());
    if (!made) {
        Debug::LogError("cannot make a camera's render texture: " + made.Error());
        return nullptr;
    }
    entry.gpu = std::move(made.Value());
    return entry.gpu.get();
}

// Must not run between Gather and the last draw, since draw items hold plain pointers to meshes
// and textures that these maps own.
void GlRenderService::Sweep() {
    std::erase_if(builtMeshes, [](const auto& e) { return e.second.owner.expired(); });
    std::erase_if(textures, [](const auto& e) { return e.second.owner.expired(); });
    std::erase_if(targets, [](const auto& e) { return e.second.owner.expired(); });
}

// Resolves mesh, material and world bounds once per frame, however many cameras look on. The layer
// is kept beside the item because each camera filters by it later. A renderer without an uploaded
// mesh is left out.
void GlRenderService::Gather() {
    world.clear();
    for (MeshRenderer* r : MeshRenderers()) {
        const GpuMesh* mesh = MeshFor(*r);
        if (!mesh) continue;
        const Material& m = r->ActiveMaterial();
        Drawn d{{}, r->gameObject().layer};
        d.item.mesh = mesh;
        d.item.model = WorldMatrix(r->transform());
        d.item.color = Vec(m.color);
        d.item.useMask = m.HasProperty(Material::kMaskColor);
        if (d.item.useMask) d.item.maskColor = Vec(m.GetColor(Material::kMaskColor));
        d.item.unlit = m.unlit;
        d.item.texture = TextureFor(m.texture);
        d.item.boundingSphere = WorldBoundingSphere(mesh->LocalBounds(), d.item.model);
        d.item.castsShadow = r->castShadows;
        d.item.water = m.water;
        d.item.ground = r->ground;
        world.push_back(d);
    }
}

// Builds the view and the draw list for one camera and submits them together. It reads `world`, so
// Gather must have run earlier in the frame.
void GlRenderService::DrawCamera(const Camera& camera) {
    const RenderSettings* env = Environment();
    if (!env) env = &fallbackAir;

    View view;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.viewport = {camera.rect.x, camera.rect.y, camera.rect.width, camera.rect.height};
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            view.clearColor = Vec(env->skyColor);
            view.clear = ClearColorAndDepth;
            break;
        case CameraClearFlags::SolidColor:
            view.clearColor = Vec(camera.backgroundColor);
            view.clear = ClearColorAndDepth;
            break;
        case CameraClearFlags::Depth:
            // The colour already in the target stays, so this camera's objects land on top of the
            // earlier picture whatever their distance.
            view.clear = ClearDepth;
            break;
        case CameraClearFlags::Nothing:
            view.clear = ClearNothing;
            break;
    }
    if (camera.targetTexture) {
        view.target = TargetFor(camera.targetTexture);
        // Without its target the camera is skipped; going on would draw it like a camera that has
        // no render texture, onto the screen.
        if (!view.target) return;
    }
    view.light.ambient = Rgb(env->ambientLight);
    if (const Light* sun = Sun()) {
        view.light.direction = sun->transform().forward().glm();
        view.light.color = Rgb(sun->color);
        view.light.intensity = sun->intensity;
    } else {
        view.light.intensity = 0;  // no sun: ambient light only
    }
    // Distance fog is air between an eye and what it sees; a flat orthographic view (a map
    // from above) has none, or its picture would fade with the camera's height.
    view.fog = {env->fog && !camera.orthographic, Rgb(env->fogColor), env->fogStartDistance,
                env->fogEndDistance};
    const GraphicsSettings& g = Graphics();
    // The preset's draw distance cuts the view short; the fog closes in to hide the cut.
    if (!camera.orthographic && g.drawDistance < camera.farClipPlane) {
        // Keeps the far plane at least one unit beyond the near one, as a projection with no depth
        // between them would divide by zero.
        float cut = std::max(g.drawDistance, camera.nearClipPlane + 1);
        view.projection = camera.ProjectionMatrix(cut);
        // With a cut at 200, fog from 150 to 500 becomes fog from 100 to 200, so it is full where
        // the geometry ends. Fog that already ends nearer than the cut is left alone.
        if (view.fog.enabled && view.fog.end > cut) {
            view.fog.start = std::min(view.fog.start, cut * 0.5f);
            view.fog.end = cut;
        }
    }
    view.shadows = {g.shadowMapSize, g.shadowDistance, g.softShadows};
    view.lodBias = g.lodBias;
    // The second sky colour is the fog's when the scene has fog, so fogged land and sky can meet
    // in one colour; otherwise both are the sky's.
    view.sky = {camera.clearFlags == CameraClearFlags::Skybox && env->drawSky,
                Rgb(env->skyColor),
                Rgb(env->fog ? env->fogColor : env->skyColor),
                env->cloudCover,
                static_cast<float>(Engine::Current().time().unscaledTime),
                g.waterWaves ? 1.0f : 0.0f,
                g.skyClouds};

    items.clear();
    for (const Drawn& d : world)
        if (camera.SeesLayer(d.layer)) items.push_back(d.item);

    // Sprites face this camera, or lie flat along their object's heading.
    glm::mat4 cameraTurn = glm::mat4_cast(camera.transform().rotation().glm());
    // A quarter turn about x takes (0, 1, 0) to (0, 0, 1), so the top of a flat sprite points
    // along its object's z axis.
    glm::mat4 flatTurn = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(1, 0, 0));
    for (SpriteRenderer* s : SpriteRenderers()) {
        if (!camera.SeesLayer(s->gameObject().layer)) continue;
        const GpuMesh* quad = Primitive(kSpriteQuad);
        // All sprites share this quad, so without it none can be drawn.
        if (!quad) break;
        const Transform& t = s->transform();
        // The object's scale multiplies the sprite's size: scale 2 with size 3 x 1 gives factors 6
        // and 2.
        glm::vec3 scale = t.lossyScale().glm() * glm::vec3(s->size.x, s->size.y, 1);
        glm::mat4 turn =
            s->facing == SpriteFacing::Camera ? cameraTurn : glm::mat4_cast(t.rotation().glm()) * flatTurn;
        DrawItem item;
        item.mesh = quad;
        // Applied right to left: scale in the quad's own axes, then turn, then move. Scaling after
        // the turn would skew a tilted sprite.
        item.model = glm::scale(glm::translate(glm::mat4(1), t.position().glm()) * turn, scale);
        item.color = Vec(s->color);
        item.unlit = s->unlit;
        item.texture = TextureFor(s->sprite);
        item.boundingSphere = WorldBoundingSphere(quad->LocalBounds(), item.model);
        items.push_back(item);
    }
    gl->DrawView(view, items);
}

void GlRenderService::DrawUi() {
    ui.Clear();
    glm::ivec2 screen = ScreenSize();
    for (const auto& s : Engine::Current().Services())
        if (auto* source = dynamic_cast<UiDrawSource*>(s.get())) source->BuildUi(glm::vec2(screen), ui);
    if (ui.quads.empty() && ui.texts.empty()) return;
    // The UI lays out in window units; a high-density drawable has more pixels than that.
    glm::vec2 k = glm::vec2(gl->FrameSize()) / glm::vec2(screen);
    for (size_t i = 0; i < ui.quads.size(); ++i) {
        UiQuad& q = ui.quads[i];
        q.rect *= glm::vec4(k, k);
        // `sources` runs parallel to `quads`: entry i names the picture of quad i. A render
        // texture wins over a plain one.
        const UiQuadSource& src = ui.sources[i];
        if (src.renderTexture) {
            const GpuRenderTexture* t = TargetFor(src.renderTexture);
            q.texture = t ? &t->Color() : nullptr;
        } else if (src.texture) {
            q.texture = TextureFor(src.texture);
        }
    }
    for (UiText& t : ui.texts) {
        t.rect *= glm::vec4(k, k);
        // Text size is a single number, so it follows the vertical factor.
        t.size *= k.y;
    }
    gl->DrawUi(ui.quads, ui.texts);
}

void GlRenderService::Run(float /*dt*/) {
    // Read again each frame, so a resized window takes effect before the UI is laid out.
    SetScreenSize(win->Size());
    glm::ivec2 drawable = win->DrawableSize();
    // A slow device draws fewer pixels and lets the blit to the window stretch them.
    float scale = std::clamp(Graphics().renderScale, 0.25f, 1.0f);
    // A 1280x720 drawable at scale 0.75 gives 960x540. The lower bound keeps a zero-sized drawable
    // from asking for an empty frame.
    glm::ivec2 frameSize = glm::max(glm::ivec2(glm::round(glm::vec2(drawable) * scale)), glm::ivec2(1));
    gl->BeginFrame(frameSize.x, frameSize.y, ScreenshotPending());
    Gather();
    std::vector<Camera*> cameras = CamerasByDepth();
    // Render-texture cameras first, so the screen's UI shows this frame's picture.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [](const Camera* c) { return c->targetTexture != nullptr; });
    bool screenDrawn = false;
    for (Camera* c : cameras) {
        DrawCamera(*c);
        screenDrawn = screenDrawn || !c->targetTexture;
    }
    if (!screenDrawn) {
        // No camera sees the screen: show the sky rather than last frame's leftovers.
        View empty;
        const RenderSettings* env = Environment();
        empty.clearColor = Vec((env ? env : &fallbackAir)->skyColor);
        gl->DrawView(empty, {});
    }
    DrawUi();
    gl->EndFrame();
    // Comes after DrawUi and EndFrame, so the picture holds the whole frame. The path is cleared
    // on failure too, so a request is tried once.
    if (!screenshotPath.empty()) {
        RenderStatus saved = gl->SaveScreenshot(screenshotPath);
        if (!saved) {
            Debug::LogError("screenshot " + screenshotPath + ": " + saved.Error());
            screenshotFailed = true;
        } else {
            Debug::Log("screenshot written to " + screenshotPath);
        }
        screenshotPath.clear();
    }
    // Counting before the test puts the first sweep at frame 300, not at the very first frame.
    if (++frames % kSweepEvery == 0) Sweep();
}

}  // namespace engine
