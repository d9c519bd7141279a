/*
 * Holds the GLSL sources of the two programs and builds each at its first request. Draw and Blit
 * each call Link, which compiles both stages through Compile, and then look up the uniform
 * locations; the result stays in a static, so a failed build is not tried again. The first request
 * needs a current GL context.
 */
#include "engine/rendering/gl/GlPrograms.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

// The input locations are fixed here and have to agree with the attribute pointers of the vertex
// stream in GlRenderer.
constexpr const char* kDrawVertex = R"(#version 300 es
uniform mat4 u_Matrix;
uniform vec4 u_UvTransform;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
    v_Color = a_Color;
    gl_Position = u_Matrix * vec4(a_Position, 1.0);
}
)";

// The clip test reads the texture's alpha before the tint, so a mask graphic faded out by its
// vertex colour still cuts its shape. Emission leaves the output alpha as it is.
constexpr const char* kDrawFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
uniform float u_AlphaClip;
uniform vec3 u_Emission;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;
void main() {
    vec4 texel = texture(u_Texture, v_Uv);
    if (texel.a < u_AlphaClip) discard;
    o_Color = texel * v_Color + vec4(u_Emission, 0.0);
}
)";

// Positions are already in clip space, so there is no matrix; the colour input of the stream is
// not read.
constexpr const char* kBlitVertex = R"(#version 300 es
uniform vec4 u_UvTransform;
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
    gl_Position = vec4(a_Position, 1.0);
}
)";

// The factors apply in order: brightness scales, saturation mixes with the grey of the brightened
// colour, contrast moves away from or towards 0.5. A channel at 0.8 becomes 0.65 with contrast
// 0.5. At 1 each factor changes nothing.
constexpr const char* kBlitFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
uniform float u_Brightness;
uniform float u_Saturation;
uniform float u_Contrast;
in vec2 v_Uv;
out vec4 o_Color;
void main() {
    vec4 texel = texture(u_Texture, v_Uv);
    vec3 color = texel.rgb * u_Brightness;
    float luminance = dot(color, vec3(0.2125, 0.7154, 0.0721));
    color = mix(vec3(luminance), color, u_Saturation);
    color = mix(vec3(0.5), color, u_Contrast);
    o_Color = vec4(color, texel.a);
}
)";

// Returns the shader even when it does not compile: linking then fails too, and Link reports the
// compile and link messages together.
GLuint Compile(GLenum kind, const char* source, std::string& log) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Zero-filled, so it reads as an empty string if GL writes nothing; longer messages are
        // cut to fit.
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        log += text;
    }
    return shader;
}

// 0 (logged) when it does not build.
GLuint Link(const char* name, const char* vertexSource, const char* fragmentSource) {
    std::string log;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        Debug::LogError(std::string("Rendering: the ") + name + " program does not build: " + log + text);
        glDeleteProgram(program);
        return 0;
    }
    // A uniform is set on the program in use and stays with it, so the sampler is pointed at
    // texture unit 0 once, here.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_Texture"), 0);
    return program;
}

}  // namespace

const GlDrawProgram* GlPrograms::Draw() {
    static const GlDrawProgram draw = [] {
        GlDrawProgram p;
        p.program = Link("draw", kDrawVertex, kDrawFragment);
        // The locations stay at -1, and the null returned below keeps callers from using them.
        if (p.program == 0) return p;
        p.matrix = glGetUniformLocation(p.program, "u_Matrix");
        p.uvTransform = glGetUniformLocation(p.program, "u_UvTransform");
        p.alphaClip = glGetUniformLocation(p.program, "u_AlphaClip");
        p.emission = glGetUniformLocation(p.program, "u_Emission");
        return p;
    }();
    return draw.program ? &draw : nullptr;
}

const GlBlitProgram* GlPrograms::Blit() {
    static const GlBlitProgram blit = [] {
        GlBlitProgram p;
        p.program = Link("blit", kBlitVertex, kBlitFragment);
        if (p.program == 0) return p;
        p.uvTransform = glGetUniformLocation(p.program, "u_UvTransform");
        p.brightness = glGetUniformLocation(p.program, "u_Brightness");
        p.saturation = glGetUniformLocation(p.program, "u_Saturation");
        p.contrast = glGetUniformLocation(p.program, "u_Contrast");
        return p;
    }();
    // As in Draw, program 0 stands for a failed build and becomes null.
    return blit.program ? &blit : nullptr;
}

}  // namespace Engine
