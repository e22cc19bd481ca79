/*
 * Carries out draw lists with OpenGL ES. Draw sends a list's vertices and indices to two buffers
 * that stay bound from construction on, and DrawBatch then sets the state for one batch and draws
 * its range of indices. The window is framebuffer 0, while other targets get theirs from the
 * texture store; the two count rows from opposite ends, so projection and scissor differ between
 * them. Colours stay premultiplied by alpha until ReadBack divides them again. A GL context must
 * be current from construction to destruction.
 */
#include "engine/graphics/gpu/Gpu.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {

Gpu* current = nullptr;

// The values must match the layout locations in GpuProgram's vertex shader.
enum Attribute : GLuint { PositionAttribute, UvAttribute, ColorAttribute };

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Element>
void FillBuffer(GLenum buffer, const std::vector<Element>& elements) {
    glBufferData(buffer, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

// Moves the attributes to a batch's first vertex, which its index 0 then means. At 24 bytes a
// vertex, firstVertex 100 puts uv at 100 * 24 + 12 = 2412.
void PointAtVertices(int firstVertex) {
    const auto field = [&](std::size_t offset) { return BufferOffset(firstVertex * sizeof(Vertex) + offset); };
    glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(UvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, uv)));
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
}

void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetBlend(BlendMode mode) {
    SetEnabled(GL_BLEND, mode != BlendMode::Replace);
    switch (mode) {
    case BlendMode::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
    case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
    case BlendMode::Replace: break;
    }
}

/// Scissors to a clip of the target: a window counts its rows from the bottom, a texture from the top.
void ScissorTo(const DrawList::Clip& clip, int firstRow) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip.left, firstRow, clip.right - clip.left, clip.top - clip.bottom);
}

// 64 at alpha 128 becomes 127. Alpha 0 would divide by zero. Additive drawing adds colour without
// alpha, so 200 at alpha 100 would give 510 and is capped.
void DivideByAlpha(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    }
}

} // namespace

Gpu::Gpu() {
    glGenBuffers(m_Buffers.size(), m_Buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    for (const Attribute attribute : {PositionAttribute, UvAttribute, ColorAttribute})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    current = this;
}

Gpu::~Gpu() {
    current = nullptr;
    glDeleteBuffers(m_Buffers.size(), m_Buffers.data());
}

Gpu* Gpu::Current() {
    return current;
}

void Gpu::Clear(const RenderTexture& target, const Color& color) {
    BindTarget(target);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list, const RenderTexture& target) {
    const auto& batches = list.Batches();
    if (batches.empty()) return;

    const auto readsWindow = [&](const DrawList::Batch& batch) { return batch.paint.texture == m_Window; };
    // Framebuffer 0 cannot be sampled, so batches that read the window get a copy from before this
    // list. Without the null check, a batch with no texture would match an unset window.
    if (m_Window && std::ranges::any_of(batches, readsWindow)) CopyWindowToStandIn();
    DecodeAhead(batches);
    BindTarget(target);

    FillBuffer(GL_ARRAY_BUFFER, list.Triangles().vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.Triangles().triangles);
    // A texture's first row is its top one, and a window's is its bottom one.
    const Mat4 flip = glm::scale(Mat4(1), Vec3(1, &target == m_Window ? 1 : -1, 1));
    const Mat4 toClipSpace = flip * list.ViewProjection();
    for (const DrawList::Batch& batch : batches)
        DrawBatch(batch, toClipSpace, target);
    // The device may start on this list while the next one is gathered.
    glFlush();
}

Bitmap Gpu::ReadBack(const RenderTexture& source) {
    // The copy has its top row first, as other targets do. It leaves framebuffer 0 bound for
    // reading, so the source is bound after it.
    if (&source == m_Window) CopyWindowToStandIn();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Textures.Framebuffer(source));
    Bitmap bitmap(source.Width(), source.Height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    std::ranges::for_each(bitmap.pixels, DivideByAlpha);
    return bitmap;
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::CompileShaders() {
    for (const Shader& shader : Shader::All())
        ProgramOf(shader);
}

void Gpu::DecodeAhead(const std::vector<DrawList::Batch>& batches) {
    for (const DrawList::Batch& batch : batches) {
        if (batch.paint.texture) m_Textures.DecodeAhead(*batch.paint.texture);
    }
}

void Gpu::BindTarget(const RenderTexture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, &target == m_Window ? 0 : m_Textures.Framebuffer(target));
    glViewport(0, 0, target.Width(), target.Height());
    // A clip left by the last batch would also confine glClear.
    glDisable(GL_SCISSOR_TEST);
}

// In a target of 100 rows, a clip from 10 to 30 starts at row 10 in the window and at 100 - 30 =
// 70 in a texture.
int Gpu::FirstRow(const DrawList::Clip& clip, const RenderTexture& target) const {
    return &target == m_Window ? clip.bottom : target.Height() - clip.top;
}

void Gpu::CopyWindowToStandIn() {
    const int width = m_Window->Width();
    const int height = m_Window->Height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Textures.Framebuffer(*m_Window));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The destination runs from height down to 0, which turns the rows over.
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Gpu::BindTextures(const Texture* mainTexture, const Material& material) {
    GLenum unit = GL_TEXTURE0;
    for (const Shader::Property& property : material.GetShader().properties) {
        if (property.kind != Shader::PropertyKind::Texture) continue;
        const auto texture = material.GetTexture(property.name);
        // Raised before use: properties take units from 1 up, in the order in which GpuProgram's
        // constructor numbers its samplers.
        glActiveTexture(++unit);
        m_Textures.Bind(texture ? *texture : m_White);
    }
    glActiveTexture(GL_TEXTURE0);
    m_Textures.Bind(mainTexture ? *mainTexture : m_White);
}

void Gpu::DrawBatch(const DrawList::Batch& batch, const Mat4& toClipSpace, const RenderTexture& target) {
    const Material& material = batch.paint.material ? *batch.paint.material : m_DefaultMaterial;
    BindTextures(batch.paint.texture, material);
    ProgramOf(material.GetShader())
        .Use(batch.toWorld ? toClipSpace * *batch.toWorld : toClipSpace, batch.paint.tint, material);
    SetBlend(material.blend);

    // Comes after BindTextures, which may clear a new render texture and turn the scissor test off
    // for that.
    ScissorTo(batch.clip, FirstRow(batch.clip, target));

    PointAtVertices(batch.firstVertex);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, BufferOffset(batch.firstIndex * sizeof(int)));
}

// Compiles on first use only. The key is the shader's address, so a shader must stay in place
// while the device lives.
const GpuProgram& Gpu::ProgramOf(const Shader& shader) {
    return m_Programs.try_emplace(&shader, shader).first->second;
}

} // namespace engine
