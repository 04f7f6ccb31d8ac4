/*
 * Merges a frame's quads and texts into one sequence by order, turns them into quads of six
 * vertices gathered in batches, uploads all batches as one vertex buffer and issues a draw for
 * each. A batch holds vertices that share a shader program and a texture; a quad may join an
 * earlier batch only when no later one overlaps it, so the picture matches drawing in order. The
 * batches and lists are members to reuse their memory between frames, with `used` counting the
 * live ones. Construction, drawing and destruction make GL calls, so the context must be current.
 */
#include "platform/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/GlApi.h"

#include "platform/engine/Debug.h"
#include "platform/render/Font.h"
#include "platform/render/GpuTexture.h"
#include "platform/render/TextLayout.h"

namespace engine {
namespace {

constexpr size_t kBatchesBack = 16;  // how far back a quad looks for a batch to join

}  // namespace

RenderResult<std::unique_ptr<UiPass>> UiPass::Create(GpuContextRef context) {
    using Kind = ShaderProgram::Kind;
    std::vector<ShaderProgram> built;
    // Built in the order of the Look enum, because Draw picks a program with `programs[b.look]`.
    for (Kind kind : {Kind::Ui, Kind::UiFlat, Kind::UiRound}) {
        RenderResult<ShaderProgram> program = ShaderProgram::Build(kind);
        if (!program) return RenderError{program.Error()};
        built.push_back(std::move(program.Value()));
    }
    return std::make_unique<UiPass>(
        std::array<ShaderProgram, 3>{std::move(built[0]), std::move(built[1]), std::move(built[2])},
        std::move(context));
}

UiPass::Program::Program(ShaderProgram p) : program(std::move(p)) {
    uScreen = program.Uniform("uScreen");
    uTexture = program.Uniform("uTexture");
}

UiPass::UiPass(std::array<ShaderProgram, 3> p, GpuContextRef c)
    : programs{Program(std::move(p[0])), Program(std::move(p[1])), Program(std::move(p[2]))},
      context(std::move(c)) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindVertexArray(vertexArray);
    // glVertexAttribPointer records the buffer bound at the time, so this comes before the
    // attributes; Draw refills the same buffer and the layout still holds.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    auto attribute = [](GLuint location, GLint size, GLenum type, GLboolean normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, type, normalised, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
    attribute(2, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, local));
    attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
    attribute(4, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, mode));
    glBindVertexArray(0);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
}

const GpuTexture* UiPass::Atlas(const Font& font) {
    std::shared_ptr<GpuTexture>& atlas = font.AtlasTexture();
    if (!atlas || !atlas->Alive()) {  // never drawn, or drawn by a renderer since gone
        atlas = GpuTexture::Create(font.AtlasWidth(), font.AtlasHeight(), GpuTexture::Format::Alpha8,
                                   font.AtlasPixels(), true, context);
        // The null result stays in the font, so the text is left out and the next draw tries the
        // upload again.
        if (!atlas) Debug::LogError("cannot upload the glyph atlas of font " + font.Name());
    }
    return atlas.get();
}

void UiPass::AddCorners(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec2 (&local)[4],
                        const glm::vec4& color, float kind, bool round, const GpuTexture* texture) {
    // Round wins over the texture; image and glyph quads share a program and are told apart by
    // `kind` in each vertex.
    Look look = round ? kRound : kind == 0 ? kFlat : kPicture;
    glm::vec2 low = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
    glm::vec2 high = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
    // Every program or picture change costs the rasteriser a state change, and a panel's label
    // would otherwise alternate with the next panel all the way down: a quad joins the latest
    // batch of its kind unless a batch after that one overlaps it, which must stay underneath.
    Batch* into = nullptr;
    // Say a flat panel, then its label's glyphs, then a second panel beside them: the search
    // passes the glyph batch, which does not overlap, and joins the first panel's batch. Were the
    // second panel over the glyphs, the search would stop there and a new batch would open.
    for (size_t i = used, looked = 0; i-- > 0 && looked < kBatchesBack; ++looked) {
        Batch& b = batches[i];
        if (b.look == look && b.texture == texture) {
            into = &b;
            break;
        }
        // Boxes that only touch do not count as overlapping. A box bounds everything in its batch,
        // so a false overlap is possible, but it costs just an extra batch.
        if (low.x < b.box.z && b.box.x < high.x && low.y < b.box.w && b.box.y < high.y) break;
    }
    if (!into) {
        // Leftover batches from earlier frames are reused before the list grows; clear() keeps
        // their vertex capacity.
        if (used == batches.size()) batches.emplace_back();
        into = &batches[used++];
        into->vertices.clear();
        into->texture = texture;
        into->look = look;
        into->box = glm::vec4(low, high);
    }
    into->box =
        glm::vec4(glm::min(glm::vec2(into->box), low), glm::max(glm::vec2(into->box.z, into->box.w), high));
    uint8_t c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = static_cast<uint8_t>(std::clamp(color[k], 0.0f, 1.0f) * 255.0f + 0.5f);
    // Two triangles: corners 0 1 2 and 0 2 3.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        into->vertices.push_back({{p[i].x, p[i].y},
                                  {uv[i].x, uv[i].y},
                                  {local[i].x, local[i].y},
                                  {c[0], c[1], c[2], c[3]},
                                  {kind, round ? 1.0f : 0.0f}});
    }
}

void UiPass::AddQuad(const UiQuad& q) {
    float fill = std::clamp(q.fillAmount, 0.0f, 1.0f);
    float w = q.rect.z, h = q.rect.w;
    if (w <= 0 || h <= 0 || fill <= 0 || q.color.a <= 0) return;
    // Corners top-left, top-right, bottom-right, bottom-left; a bar fills from the left.
    glm::vec2 local[4] = {{0, 0}, {fill, 0}, {fill, 1}, {0, 1}};
    glm::vec2 p[4], uv[4];
    // The pivot is taken from the full rectangle, so a bar turns about the same point at every
    // fill amount. At fill 0.25 a 200 px bar is 50 px wide and shows the first quarter of its
    // uvRect, cropped and not squeezed.
    glm::vec2 pivot(q.rect.x + q.pivot.x * w, q.rect.y + q.pivot.y * h);
    float a = glm::radians(q.rotation), cs = std::cos(a), sn = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 d = glm::vec2(q.rect.x + local[i].x * w, q.rect.y + local[i].y * h) - pivot;
        // Clockwise on a screen whose y runs down.
        p[i] = pivot + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
        uv[i] = glm::vec2(q.uvRect.x + local[i].x * q.uvRect.z, q.uvRect.y + local[i].y * q.uvRect.w);
        if (q.texture && q.texture->BottomUp()) uv[i].y = 1 - uv[i].y;
    }
    AddCorners(p, uv, local, q.color, q.texture ? 1.0f : 0.0f, q.circular, q.texture);
}

void UiPass::AddText(const UiText& t) {
    if (!t.font || t.text.empty() || t.color.a <= 0) return;
    const GpuTexture* atlas = Atlas(*t.font);
    if (!atlas) return;
    TextLayout layout =
        LayoutText(*t.font, t.text, t.size, {t.rect.z, t.rect.w}, t.horizontal, t.vertical, t.wrap);
    // The layout already puts lines on whole pixels; rounding the box's corner too keeps them
    // there.
    glm::vec2 origin(std::round(t.rect.x), std::round(t.rect.y));
    for (const LaidGlyph& g : layout.glyphs) {
        glm::vec2 p0 = origin + g.p0, p1 = origin + g.p1;
        glm::vec2 p[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
        glm::vec2 uv[4] = {g.uv0, {g.uv1.x, g.uv0.y}, g.uv1, {g.uv0.x, g.uv1.y}};
        glm::vec2 local[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        AddCorners(p, uv, local, t.color, 2.0f, false, atlas);
    }
}

void UiPass::Draw(std::span<const UiQuad> quads, std::span<const UiText> texts, glm::ivec2 screen,
                  RenderStats& stats) {
    sequence.clear();
    for (size_t i = 0; i < quads.size(); ++i)
        sequence.push_back({quads[i].order, 0, i});
    for (size_t i = 0; i < texts.size(); ++i)
        sequence.push_back({texts[i].order, 1, i});
    // At equal order quads go under texts, and the stable sort keeps the given sequence within
    // each kind.
    std::stable_sort(sequence.begin(), sequence.end(), [](const Ordered& a, const Ordered& b) {
        return a.order != b.order ? a.order < b.order : a.kind < b.kind;
    });
    used = 0;
    for (const Ordered& o : sequence) {
        if (o.kind == 0)
            AddQuad(quads[o.index]);
        else
            AddText(texts[o.index]);
    }
    if (used == 0) return;
    vertices.clear();
    for (size_t i = 0; i < used; ++i) {
        batches[i].first = vertices.size();
        vertices.insert(vertices.end(), batches[i].vertices.begin(), batches[i].vertices.end());
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over an opaque 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA
    // would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Uniform values stay with their program, so each program used gets the screen size once per
    // Draw.
    std::array<bool, 3> ready{};
    const Program* current = nullptr;
    for (size_t i = 0; i < used; ++i) {
        const Batch& b = batches[i];
        const Program& wanted = programs[b.look];
        if (current != &wanted) {
            current = &wanted;
            wanted.program.Use();
            if (!ready[b.look]) {
                ready[b.look] = true;
                glUniform2f(wanted.uScreen, static_cast<float>(screen.x), static_cast<float>(screen.y));
                if (wanted.uTexture >= 0) glUniform1i(wanted.uTexture, 0);
            }
        }
        // A round quad may have no image; binding 0 then keeps the previous batch's texture from
        // staying bound.
        if (b.look != kFlat) glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture->GlName() : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.vertices.size()));
        ++stats.drawCalls;
    }
    // Depth testing and face culling stay disabled, so a later pass that needs them must enable
    // them itself.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace engine
