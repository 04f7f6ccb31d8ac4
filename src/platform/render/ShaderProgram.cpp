#include "platform/render/ShaderProgram.h"

#include <algorithm>
#include <utility>

#include "platform/render/GlApi.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// GLES 3.0 wants its own version line and a default float precision.
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

// Lighting and fog are worked out per vertex: on the software rasteriser the fragment stage
// is the expensive one, and a directional light over these meshes looks the same.
constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aPaint;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iMaskColor;
layout(location = 11) in vec4 iFlags;  // x: mask on, y: unlit

uniform mat4 uViewProjection;
uniform vec4 uViewDepth;   // the view matrix's z row: distance along the camera's forward
uniform vec3 uToLight;     // unit vector towards the light
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uFog;         // start, 1 / (end - start), on
uniform vec3 uFogColor;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
out float vFog;
#endif

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;

    // Dividing by the squared axis scales is the inverse transpose for rotate-and-scale
    // matrices, so stretched boxes keep their shading.
    vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                       dot(model[2].xyz, model[2].xyz));
    vec3 n = normalize(mat3(model) * (aNormal / scale2));
    vec3 light = uAmbient + uLightColor * max(dot(n, uToLight), 0.0);

    vec4 tint = mix(iColor, iMaskColor, aPaint * iFlags.x);
    vec4 color = aColor * tint;
    color.rgb *= mix(light, vec3(1.0), iFlags.y);
    float depth = dot(uViewDepth, world);
    float fog = uFog.z * clamp((depth - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef TEXTURED
    vColor = color;
    vUv = aUv;
    vFog = fog;
#else
    // Without a texture the fog can be mixed in here: one varying less to set up per triangle.
    vColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
#endif
}
)";

constexpr const char* kSceneFragment = R"(
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
#endif

layout(location = 0) out vec4 fragColor;

void main() {
#ifdef TEXTURED
    vec4 c = vColor * texture(uTexture, vUv);
    fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
#else
    fragColor = vColor;
#endif
}
)";

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;  // pixels, origin top left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;     // 0..1 across the quad, for the round mask
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aMode;      // x: 0 solid, 1 image, 2 glyph; y: round

uniform vec2 uScreen;

out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out vec2 vMode;

void main() {
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vMode = aMode;
}
)";

constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in vec2 vMode;

uniform sampler2D uImage;
uniform sampler2D uGlyphs;

layout(location = 0) out vec4 fragColor;

void main() {
    vec4 c = vColor;
    if (vMode.x > 1.5)
        c.a *= texture(uGlyphs, vUv).r;
    else if (vMode.x > 0.5)
        c *= texture(uImage, vUv);
    if (vMode.y > 0.5) {
        float r = length(vLocal * 2.0 - 1.0);
        float edge = max(fwidth(r), 0.0001);
        c.a *= 1.0 - smoothstep(1.0 - edge, 1.0, r);
    }
    fragColor = c;
}
)";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.c_str();
}

GLuint Compile(GLenum stage, const char* defines, const char* body, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {kHeader, defines, body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

RenderResult<ShaderProgram> ShaderProgram::Build(Kind kind) {
    bool ui = kind == Kind::Ui;
    const char* vs = ui ? kUiVertex : kSceneVertex;
    const char* fs = ui ? kUiFragment : kSceneFragment;
    const char* defines = kind == Kind::SceneTextured ? "#define TEXTURED\n" : "";
    const char* label = ui ? "ui" : kind == Kind::Scene ? "scene" : "textured scene";
    std::string error;
    GLuint v = Compile(GL_VERTEX_SHADER, defines, vs, error);
    if (!v) return RenderError{std::string(label) + " vertex shader: " + error};
    GLuint f = Compile(GL_FRAGMENT_SHADER, defines, fs, error);
    if (!f) {
        glDeleteShader(v);
        return RenderError{std::string(label) + " fragment shader: " + error};
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = InfoLog(p, true);
        glDeleteProgram(p);
        return RenderError{std::string(label) + " program link: " + error};
    }
    return ShaderProgram(p);
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : program(std::exchange(other.program, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (program) glDeleteProgram(program);
        program = std::exchange(other.program, 0);
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}
int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

}  // namespace engine
