/*
 * Assembles GLSL text into linked GL programs and manages their lifetime. Build maps a Kind and a
 * Shading to a vertex and fragment body plus a block of #define lines, and FromSources compiles
 * both stages and links them. One body serves several variants through those defines, so a varying
 * or uniform changed under an #ifdef in one stage usually has to change in the other too. A
 * failure at any step frees what was created and comes back as a RenderError with the driver's
 * log. The resulting object is the sole owner of its GL name, and its calls need the GL context to
 * be current.
 */
#include "platform/render/ShaderProgram.h"

#include <algorithm>
#include <utility>

#include "platform/render/GlApi.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// GLES 3.0 wants its own version line and a default float precision.
constexpr const char* kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
// GLSL lets only white space and comments stand before the version line, so this goes first and
// the bodies carry none. The closing newline matters too: the defines are joined on directly after
// it.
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
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world to the shadow map's 0..1 texture space and depth
uniform vec3 uShadowFit;     // normal offset (world units), fade start, 1 / fade length
out vec4 vShadow;            // map position xyz; w: 1 and over where the shadow has faded out
out vec4 vSun;               // the sun's share of the colour; w: fog
#endif
#ifdef VERTEX_SHADOWS
uniform mat4 uShadowMatrix;
uniform vec3 uShadowFit;
uniform sampler2DShadow uShadowMap;
#endif

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#ifndef SHADOWS
out float vFog;
#endif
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
    float facing = dot(n, uToLight);
    vec3 sun = uLightColor * max(facing, 0.0);

    vec4 tint = mix(iColor, iMaskColor, aPaint * iFlags.x);
    vec4 color = aColor * tint;
    float depth = dot(uViewDepth, world);
    float fog = uFog.z * clamp((depth - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef SHADOWS
    // Lit sides look up the map a little off the surface, so it does not shadow itself; the
    // offset grows as the sun grazes the surface, where that is likeliest.
    float offset = uShadowFit.x * (1.0 + 2.0 * (1.0 - clamp(facing, 0.0, 1.0)));
    vShadow.xyz = (uShadowMatrix * vec4(world.xyz + n * offset, 1.0)).xyz;
    // Clamped per pixel, not here: a clamp before interpolation bends the fade on big faces.
    vShadow.w = (depth - uShadowFit.y) * uShadowFit.z;
    vSun = vec4(color.rgb * sun * (1.0 - iFlags.y), fog);
    vColor = vec4(color.rgb * mix(uAmbient, vec3(1.0), iFlags.y), color.a);
#else
#ifdef VERTEX_SHADOWS
    // A tuft or a puff is a few pixels a vertex: the map looked up at its corners shades it
    // much as a lookup per pixel would.
    float offset = uShadowFit.x * (1.0 + 2.0 * (1.0 - clamp(facing, 0.0, 1.0)));
    vec3 mapAt = (uShadowMatrix * vec4(world.xyz + n * offset, 1.0)).xyz;
    sun *= max(textureLod(uShadowMap, mapAt, 0.0), clamp((depth - uShadowFit.y) * uShadowFit.z, 0.0, 1.0));
#endif
    color.rgb *= mix(uAmbient + sun, vec3(1.0), iFlags.y);
#ifdef TEXTURED
    vColor = color;
    vFog = fog;
#else
    // Without a texture the fog can be mixed in here: one varying less to set up per triangle.
    vColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
#endif
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
}
)";

// Its inputs must match what kSceneVertex writes under the same defines, or the link fails. With
// SHADOWS the ambient part arrives in vColor and the sun's part in vSun, so the map dims only the
// latter: ambient 0.3, sun 0.6 and lit 0.5 give 0.3 + 0.6 * 0.5 = 0.6. Fog comes in vSun.w with
// SHADOWS, in vFog with TEXTURED alone, and is already mixed into vColor with neither.
// VERTEX_SHADOWS needs no branch here, as its lookup is done by the vertex stage.
constexpr const char* kSceneFragment = R"(
in vec4 vColor;
uniform vec3 uFogColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#ifndef SHADOWS
in float vFog;
#endif
#endif
#ifdef SHADOWS
in vec4 vShadow;
in vec4 vSun;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;  // one texel of the map, in its 0..1 coordinates
#endif

layout(location = 0) out vec4 fragColor;

void main() {
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    // Two filtered taps half a texel either side of the point, crosswise: an edge two texels
    // wide. Each tap already blends four texels; two more taps would cost the software
    // rasteriser a fifth of its frame for an edge hardly softer.
    float h = 0.5 * uShadowTexel;
    float lit = 0.5 * (texture(uShadowMap, vShadow.xyz + vec3(-h, -h, 0.0)) +
                       texture(uShadowMap, vShadow.xyz + vec3(h, h, 0.0)));
#else
    float lit = texture(uShadowMap, vShadow.xyz);
#endif
    lit = max(lit, clamp(vShadow.w, 0.0, 1.0));
    vec4 c = vec4(vColor.rgb + vSun.rgb * lit, vColor.a);
    float fog = vSun.w;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
    fragColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
#else
#ifdef TEXTURED
    vec4 c = vColor * texture(uTexture, vUv);
    fragColor = vec4(mix(c.rgb, uFogColor, vFog), c.a);
#else
    fragColor = vColor;
#endif
#endif
}
)";

// Only depth from the sun's side; the fragment stage writes nothing.
constexpr const char* kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// FromSources always compiles and attaches two stages, so the caster needs a body here even though
// depth comes from the rasteriser without any output.
constexpr const char* kCasterFragment = R"(
void main() {}
)";

// Pixels become clip coordinates with y turned over, as clip space points up: on an 800 by 600
// uScreen, (200, 150) lands at x = 200 / 800 * 2 - 1 = -0.5 and y = 1 - 150 / 600 * 2 = 0.5.
// uScreen must be in the same units as aPosition and not zero on either axis.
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

uniform sampler2D uTexture;  // the quad's image, or the font's glyphs

layout(location = 0) out vec4 fragColor;

// A software rasteriser runs both sides of a branch that differs across the screen, so
// every mode takes the one sample and keeps what it needs of it by arithmetic. Most of the
// screen's UI is plain panels, which get a program without the sample or the round mask:
// on the software rasteriser the sample is most of a UI pixel's cost.
void main() {
#ifdef FLAT
    fragColor = vColor;
#else
    vec4 t = texture(uTexture, vUv);
    float glyph = step(1.5, vMode.x);  // the atlas keeps a glyph's coverage in red
    t = mix(t, vec4(1.0, 1.0, 1.0, t.r), glyph);
    vec4 c = vColor * mix(vec4(1.0), t, step(0.5, vMode.x));
#ifdef ROUND
    float r = length(vLocal * 2.0 - 1.0);
    float edge = max(fwidth(r), 0.0001);
    c.a *= 1.0 - smoothstep(1.0 - edge, 1.0, r);
#endif
    fragColor = c;
#endif
}
)";

// One triangle over the whole view at the far plane, so the scene's depth hides the sky
// wherever something stands in front of it and only sky pixels pay for the clouds. Drawn
// before the scene instead, the sky's outline comes from the sky pass: the view's part above
// the horizon.
constexpr const char* kSkyVertex = R"(
#ifdef OUTLINED
layout(location = 0) in vec2 aCorner;  // -1..1 across the view
#endif
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDir;  // from the eye to the far plane's point under this corner
void main() {
#ifdef OUTLINED
    vec2 p = aCorner;
#else
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
#endif
    gl_Position = vec4(p, 1.0, 1.0);
    // A perspective view's far plane has one w all over, so the direction is a straight
    // blend across the screen and no pixel needs to divide.
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDir = far.xyz / far.w - uEye;
}
)";

// The view's sky looked up in the cube the sky pass keeps: the direction needs no
// normalising for that.
constexpr const char* kSkyCubeFragment = R"(
in vec3 vDir;
uniform samplerCube uCube;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uCube, vDir);
}
)";

// uToSun must be a unit vector, as the sun is drawn from the cosine s: the disc is full within
// about 2 degrees and gone by about 2.6. Directions below the horizon have up = 0 and take the
// plain horizon colour. Adding 0.1 to up keeps the cloud projection finite there, where the clouds
// have already faded to nothing. Cover moves the noise threshold: at 0 clouds begin at n = 0.7, at
// 1 they begin at 0.25 and are full by 0.43. Zero cover can therefore still show some cloud; only
// CLEAR_SKY rules it out.
constexpr const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
#ifndef CLEAR_SKY
uniform vec2 uClouds;  // cover 0..1, drift (texture units)
uniform sampler2D uCloudMap;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    float up = max(d.y, 0.0);
    vec3 c = mix(uHorizon, uZenith, sqrt(up));
    float s = max(dot(d, uToSun), 0.0);
    float glow = s * s;
    glow *= glow;
    glow *= glow;
    glow *= glow;
    glow *= glow;  // s to the 32nd: a haze round the sun
#ifdef CLEAR_SKY
    // No clouds: the texture lookup is most of the sky's cost on a software rasteriser.
    fragColor = vec4(c + uSunColor * (0.35 * glow + smoothstep(0.9990, 0.9994, s)), 1.0);
#else
    // Clouds on a flat layer overhead, thinning into the haze at the horizon.
    vec2 p = d.xz / (up + 0.1) * 0.6 + vec2(uClouds.y, 0.3 * uClouds.y);
    float n = texture(uCloudMap, p).r;
    float start = 0.7 - 0.45 * uClouds.x;
    float cloud = smoothstep(start, start + 0.18, n) * smoothstep(0.0, 0.25, up);
    c += uSunColor * (0.35 * glow + smoothstep(0.9990, 0.9994, s)) * (1.0 - cloud);
    vec3 cloudColor = mix(vec3(0.96, 0.97, 1.0), uHorizon * 0.9, 0.6 * n * n);
    fragColor = vec4(mix(c, cloudColor, 0.9 * cloud), 1.0);
#endif
}
)";

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing null and is 0 when there is no log. At least one
    // zero byte is kept, so the buffer is always terminated.
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    // Going through c_str() rebuilds the string up to the first null, so the terminator does not
    // end up inside the message: a reported length of 5 gives 4 characters.
    return log.c_str();
}

// Returns a shader the caller must delete, or 0 with the driver's log in `error`.
GLuint Compile(GLenum stage, const char* defines, const char* body, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* parts[] = {kHeader, defines, body};
    // With no lengths given, each part is read up to its null. GL joins them with nothing in
    // between, so every define must end in its own newline.
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    // Starting at 0 makes a query that fails and writes nothing count as a failed compile.
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log has to be read before the delete, which takes it away with the shader.
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

RenderResult<ShaderProgram> ShaderProgram::Build(Kind kind, Shading shading) {
    const char* vs = kSceneVertex;
    const char* fs = kSceneFragment;
    const char* label = "scene";
    std::string defines;
    // Scene and SceneTextured keep the scene sources set above; the other kinds replace both
    // bodies and the label.
    switch (kind) {
        case Kind::Ui:
            vs = kUiVertex, fs = kUiFragment, label = "ui";
            break;
        // Under FLAT nothing samples uTexture, so Uniform gives -1 for it, a location that
        // glUniform calls ignore.
        case Kind::UiFlat:
            vs = kUiVertex, fs = kUiFragment, label = "flat ui";
            defines = "#define FLAT\n";
            break;
        case Kind::UiRound:
            vs = kUiVertex, fs = kUiFragment, label = "round ui";
            defines = "#define ROUND\n";
            break;
        case Kind::ShadowCaster:
            vs = kCasterVertex, fs = kCasterFragment, label = "shadow caster";
            break;
        // Without OUTLINED the corners come from gl_VertexID, so three vertices need no
        // attributes: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that covers
        // the whole view.
        case Kind::Sky:
            vs = kSkyVertex, fs = kSkyFragment, label = "sky";
            break;
        case Kind::ClearSky:
            vs = kSkyVertex, fs = kSkyFragment, label = "clear sky";
            defines = "#define CLEAR_SKY\n";
            break;
        // OUTLINED reads corners from attribute 0 instead, so a draw with this program needs a
        // vertex buffer holding the outline.
        case Kind::SkyCube:
            vs = kSkyVertex, fs = kSkyCubeFragment, label = "sky cube";
            defines = "#define OUTLINED\n";
            break;
        case Kind::SceneTextured:
            label = "textured scene";
            defines = "#define TEXTURED\n";
            break;
        case Kind::Scene:
            break;
    }
    // Only the scene sources test these names, so a shading passed with another kind changes
    // nothing. VERTEX_SHADOWS and SHADOWS must not be set together, because kSceneVertex declares
    // uShadowMatrix and uShadowFit under each.
    if (shading == Shading::VertexShadows)
        defines += "#define VERTEX_SHADOWS\n";
    else if (shading != Shading::Unshadowed)
        defines += "#define SHADOWS\n";
    // This comes on top of SHADOWS, as the fragment body looks at it only inside that block. A
    // textured scene with soft shadows thus gets TEXTURED, SHADOWS and SOFT_SHADOWS.
    if (shading == Shading::SoftShadows) defines += "#define SOFT_SHADOWS\n";
    return FromSources(label, vs, fs, defines);
}

// Both stages get the same defines, which keeps their #ifdef varyings in step.
RenderResult<ShaderProgram> ShaderProgram::FromSources(const char* label, const char* vs, const char* fs,
                                                       const std::string& defines) {
    std::string error;
    GLuint v = Compile(GL_VERTEX_SHADER, defines.c_str(), vs, error);
    if (!v) return RenderError{std::string(label) + " vertex shader: " + error};
    GLuint f = Compile(GL_FRAGMENT_SHADER, defines.c_str(), fs, error);
    if (!f) {
        // No program holds the vertex shader yet, so it would leak on this path.
        glDeleteShader(v);
        return RenderError{std::string(label) + " fragment shader: " + error};
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it when the program goes. Doing it
    // before the link check covers success and failure alike.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = InfoLog(p, true);
        glDeleteProgram(p);
        return RenderError{std::string(label) + " program link: " + error};
    }
    // From here the object owns the name, and its destructor deletes the program.
    return ShaderProgram(p);
}

// Leaving 0 behind stops the moved-from object's destructor from deleting the program that was
// handed over.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : program(std::exchange(other.program, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Moving onto itself would otherwise delete the program and then keep its dead name.
    if (this != &other) {
        if (program) glDeleteProgram(program);
        program = std::exchange(other.program, 0);
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (program) glDeleteProgram(program);
}

// glUniform calls act on the program in use, so this must come before setting values. A moved-from
// object holds 0, which unbinds the current program.
void ShaderProgram::Use() const {
    glUseProgram(program);
}
// Each call asks the driver by name, so locations are best fetched once and kept, as ShadowPass
// does in its constructor. They hold only for this program, so another variant needs its own
// lookup.
int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

}  // namespace engine
