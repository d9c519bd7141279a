/*
 * Draws what a camera sees, copies one picture into a target and reads pixels back, all through
 * the one OpenGL ES context. Render, Blit and ReadPixels first make the context ready, then choose
 * a target (the one given or the shared screen target) and bind it. Render clears, builds the draw
 * list and runs its commands in order; Blit draws a single quad. GL state lasts from call to call,
 * so Execute opens the write masks again at its end and Blit switches off the blending that
 * Execute leaves on.
 */
#include "engine/rendering/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GL.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SceneDrawList.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/gl/GlContext.h"
#include "engine/rendering/gl/GlPrograms.h"
#include "engine/rendering/gl/GlTextures.h"

namespace Engine {
namespace {

// Drops fully transparent texels from a mask's shape but keeps the faintest 8-bit alpha, 1/255 or
// about 0.004.
constexpr float kMaskAlphaClip = 0.001f;

struct Stream {
    GLuint array = 0;
    GLuint buffer = 0;
};

// The vertex array every draw streams its vertices through.
const Stream& VertexStream() {
    // Made at the first draw, when Ready has already made the context current.
    static const Stream stream = [] {
        Stream s;
        glGenVertexArrays(1, &s.array);
        glGenBuffers(1, &s.buffer);
        glBindVertexArray(s.array);
        // Each attribute pointer below records the buffer bound at that moment, so the binding has
        // to come before them.
        glBindBuffer(GL_ARRAY_BUFFER, s.buffer);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        constexpr auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
        // Normalised: the bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
        return s;
    }();
    return stream;
}

void StreamVertices(const DrawVertex* vertices, std::size_t count) {
    const Stream& stream = VertexStream();
    glBindVertexArray(stream.array);
    glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
    // Replaces the buffer's whole contents, so vertices from an earlier call are gone; the
    // buffer's name stays the same and the vertex array's pointers remain valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(DrawVertex)), vertices, GL_STREAM_DRAW);
}

bool Ready() {
    if (!GlContext::Ensure()) return false;
    // Deleting GL objects needs a current context, hence the order.
    GlTextures::DeleteReleased();
    return true;
}

// The target of cameras without one, and of ReadPixels without an active
// render texture: Screen's size, made again when that changes.
RenderTexture* ScreenTarget() {
    static std::unique_ptr<RenderTexture> screen;
    if (!screen || screen->width() != Screen::width() || screen->height() != Screen::height()) {
        // The old target is destroyed by this assignment, before the released GL objects are
        // deleted and the new one is made.
        screen = std::make_unique<RenderTexture>(Screen::width(), Screen::height(), 24);
        GlTextures::DeleteReleased();
        if (!GlTextures::EnsureTarget(*screen)) return nullptr;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return screen.get();
}

// Binds the target for drawing; false when it cannot be drawn into.
bool BindTarget(RenderTexture* target) {
    // EnsureTarget has to succeed before the framebuffer's name is read below.
    if (!target || target->isDestroyed() || !GlTextures::EnsureTarget(*target)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer().name);
    // The viewport belongs to the context, not to the framebuffer, so it is set again for each
    // target.
    glViewport(0, 0, target->width(), target->height());
    return true;
}

// The uv transform with the texture's rows turned bottom up when they lie top down.
glm::vec4 DeviceUv(glm::vec4 transform, bool flipRows) {
    if (!flipRows) return transform;
    // Replaces v by 1 - v after the transform. For the upper half, (1, 0.5, 0, 0.5) becomes (1,
    // -0.5, 0, 0.5): v = 1 now reads row 0 and v = 0 reads 0.5.
    return {transform.x, -transform.y, transform.z, 1 - transform.w};
}

void SetStencil(const DrawCommand& command) {
    // Every pass touches only pixels whose stencil equals its level. A push at level 0 leaves 1
    // where it covers, so graphics inside are drawn at level 1, and the pop that undoes it must
    // also carry level 1.
    glStencilFunc(GL_EQUAL, command.stencilLevel, 0xFF);
    switch (command.pass) {
        case DrawPass::Draw: glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP); break;
        case DrawPass::MaskPush: glStencilOp(GL_KEEP, GL_KEEP, GL_INCR); break;
        case DrawPass::MaskPop: glStencilOp(GL_KEEP, GL_KEEP, GL_DECR); break;
    }
    // A hidden mask graphic still changes the stencil, as the colour mask does not affect it.
    const GLboolean write = command.colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(write, write, write, write);
}

void Execute(const SceneDrawList& list, const GlDrawProgram& program, const RenderTexture* target) {
    glUseProgram(program.program);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0.5 gives
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL::invertCulling() ? GL_CW : GL_CCW);
    glEnable(GL_STENCIL_TEST);
    glDepthFunc(GL_LEQUAL);
    const std::vector<DrawVertex>& vertices = list.vertices();
    // All commands share this one upload and pick their vertices by first and count.
    StreamVertices(vertices.data(), vertices.size());
    // No command has index -1, so the first one drawn uploads its matrix; later ones upload only
    // on a change. It is updated after the skips above it, so a skipped command cannot leave the
    // wrong matrix in place.
    int matrix = -1;
    for (const DrawCommand& command : list.commands()) {
        if (command.texture == target) continue;  // a target cannot show itself
        bool flipRows = false;
        if (!GlTextures::Bind(command.texture, flipRows)) continue;
        if (command.matrix != matrix) {
            matrix = command.matrix;
            glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &list.matrices()[static_cast<size_t>(matrix)][0][0]);
        }
        const glm::vec4 uv = DeviceUv(command.uvTransform, flipRows);
        glUniform4f(program.uvTransform, uv.x, uv.y, uv.z, uv.w);
        // At 0 no fragment is discarded, since no alpha is below it. In the mask passes a
        // discarded fragment leaves the stencil alone, so the mask follows the picture's outline
        // and not its rectangle.
        glUniform1f(program.alphaClip, command.pass == DrawPass::Draw ? 0.0f : kMaskAlphaClip);
        glUniform3f(program.emission, command.emission.x, command.emission.y, command.emission.z);
        SetStencil(command);
        if (command.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // With the depth test off GL writes no depth either, so depthWrite counts only together
        // with depthTest.
        glDepthMask(command.depthWrite ? GL_TRUE : GL_FALSE);
        glDrawArrays(GL_TRIANGLES, command.first, command.count);
    }
    // glClear obeys the write masks, so a mask left closed by the last command would spoil a later
    // clear.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
}

// 1 is the neutral value of all three blit factors, so a missing material or property leaves the
// picture as it is.
float FactorOf(const Material* material, const std::string& name) {
    return material && material->HasProperty(name) ? material->GetFloat(name) : 1.0f;
}

}  // namespace

// Asking makes the context if nothing has done so yet.
bool GlRenderer::Available() { return GlContext::Ensure(); }

// Returns false without drawing when the context, the program or the target is not available; the
// target is marked as drawn only after the commands have run.
bool GlRenderer::Render(Camera& camera) {
    if (!Ready()) return false;
    const GlDrawProgram* program = GlPrograms::Draw();
    RenderTexture* target = camera.targetTexture() ? camera.targetTexture().get() : ScreenTarget();
    if (!program || !BindTarget(target)) return false;
    const Color background = camera.backgroundColor();
    glClearColor(background.r, background.g, background.b, background.a);
    glClearDepthf(1);
    // Masks count up from 0, so graphics outside any mask are drawn at level 0.
    glClearStencil(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Static so that its vectors keep their storage between cameras and frames.
    static SceneDrawList list;
    list.Build(camera, target->width(), target->height());
    Execute(list, *program, target);
    target->MarkDrawn();
    return true;
}

bool GlRenderer::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    if (!source || !Ready()) return false;
    const GlBlitProgram* program = GlPrograms::Blit();
    RenderTexture* target = destination ? destination : ScreenTarget();
    // The comparison is made after a null destination has become the screen target, so copying the
    // screen target onto itself is refused as well.
    if (!program || source == target || !BindTarget(target)) return false;
    glUseProgram(program->program);
    bool flipRows = false;
    if (!GlTextures::Bind(source, flipRows)) return false;
    static const std::string brightness = "_Brightness", saturation = "_Saturation", contrast = "_Contrast";
    glUniform1f(program->brightness, FactorOf(material, brightness));
    glUniform1f(program->saturation, FactorOf(material, saturation));
    glUniform1f(program->contrast, FactorOf(material, contrast));
    const glm::vec4 uv = DeviceUv({1, 1, 0, 0}, flipRows);
    glUniform4f(program->uvTransform, uv.x, uv.y, uv.z, uv.w);
    // The picture replaces the target's pixels, alpha included, instead of being mixed with them.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    // Two triangles over the whole of clip space, -1 to 1. They use DrawVertex so that the shared
    // stream's layout fits; the colours stay zero because the blit program does not read them.
    static const DrawVertex quad[6] = {{{-1, -1, 0}, {0, 0}, {}}, {{-1, 1, 0}, {0, 1}, {}}, {{1, 1, 0}, {1, 1}, {}},
                                       {{1, 1, 0}, {1, 1}, {}},   {{1, -1, 0}, {1, 0}, {}}, {{-1, -1, 0}, {0, 0}, {}}};
    StreamVertices(quad, 6);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    target->MarkDrawn();
    return true;
}

bool GlRenderer::ReadPixels(RenderTexture* target, int x, int y, int width, int height,
                            std::vector<std::uint8_t>& rgba) {
    if (!Ready()) return false;
    if (!target) target = ScreenTarget();
    // Binding to GL_FRAMEBUFFER sets the read framebuffer too, which is where glReadPixels takes
    // its pixels from.
    if (!BindTarget(target)) return false;
    // Four bytes per pixel: a 2 x 3 area takes 24. GL counts x and y from the lower left corner
    // and writes the bottom row first. The vector is left untouched when a check above fails.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

std::uint64_t GlRenderer::textureUploads() { return GlTextures::uploads(); }

}  // namespace Engine
