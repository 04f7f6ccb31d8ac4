// A linked GL program built from the game's shader sources. The sources are written for
// `#version 330 core` but keep to what GLES 3.0 has, so the phone build only swaps the
// version line (see ShaderProgram.cpp).
#pragma once

#include <string>

#include "platform/render/RenderResult.h"

namespace engine {

class ShaderProgram {
public:
    // The UI's kinds: Ui for square pictures and glyphs, UiFlat for square solid quads (no
    // texture at all), UiRound for anything with the round mask.
    enum class Kind { Scene, SceneTextured, Ui, UiFlat, UiRound, ShadowCaster, Sky, ClearSky, SkyCube };
    // How the scene kinds take the sun: without a shadow map, looking it up once or twice a
    // pixel, or once a vertex (small things, whose pixels the map's lookups would cost most).
    enum class Shading { Unshadowed, HardShadows, SoftShadows, VertexShadows };

    // Compiles and links; the error carries the driver's log.
    static RenderResult<ShaderProgram> Build(Kind kind, Shading shading = Shading::Unshadowed);
    // A pass's own program from its sources, written without the version line; `defines` goes
    // after it. `label` names it in the error.
    static RenderResult<ShaderProgram> FromSources(const char* label, const char* vertex,
                                                   const char* fragment, const std::string& defines = "");

    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;
    int Uniform(const char* name) const;  // location, -1 when the linker dropped it
    unsigned GlName() const { return program; }

private:
    explicit ShaderProgram(unsigned program) : program(program) {}
    unsigned program = 0;
};

}  // namespace engine
