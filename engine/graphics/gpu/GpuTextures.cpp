#include "engine/graphics/gpu/GpuTextures.h"

#include "engine/graphics/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>

namespace engine {

namespace {

/// The picture, its half and its quarter. Smaller levels would mix the neighbours in an atlas.
constexpr int MipmapLevels = 3;

void Premultiply(std::vector<Pixel>& pixels) {
    for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 255) continue;
        pixel->r = static_cast<std::uint8_t>(pixel->r * alpha / 255);
        pixel->g = static_cast<std::uint8_t>(pixel->g * alpha / 255);
        pixel->b = static_cast<std::uint8_t>(pixel->b * alpha / 255);
    }
}

void Allocate(const Texture& texture) {
    const int width = std::max(texture.Width(), 1);
    const int height = std::max(texture.Height(), 1);
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
    const int levels = texture.filter == TextureFilter::Mipmapped ? std::min(MipmapLevels, possibleLevels) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);

    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const Texture& texture, int firstRow, int endRow) {
    const Bitmap& bitmap = texture.Pixels();
    const Pixel* first = bitmap.pixels.data();
    std::vector<Pixel> rows(first + firstRow * bitmap.width, first + endRow * bitmap.width);
    Premultiply(rows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, bitmap.width, endRow - firstRow, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

/// Keeps the framebuffer binding as it was, because textures are made in the middle of drawing.
class KeptFramebuffer {
public:
    KeptFramebuffer() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_Framebuffer); }
    ~KeptFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer); }

private:
    GLint m_Framebuffer = 0;
};

GLuint MakeClearedFramebuffer(GLuint texture) {
    const KeptFramebuffer kept;
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    return framebuffer;
}

GLuint AttachDepthBuffer(GLuint framebuffer, const Texture& target) {
    const KeptFramebuffer kept;
    GLuint depthBuffer = 0;
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.Width(), target.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    return depthBuffer;
}

} // namespace

GpuTextures::~GpuTextures() {
    for (const auto& [owner, copy] : m_Copies)
        Free(copy);
}

void GpuTextures::Bind(const Texture& texture) {
    const bool isDrawnInto = BindCopy(texture).framebuffer != 0;
    const auto stale = std::exchange(*texture.m_StaleRows, {});
    if (!isDrawnInto && stale.first < stale.end) Upload(texture, stale.first, stale.end);
}

unsigned GpuTextures::Framebuffer(const RenderTexture& target, bool needsDepth) {
    Copy& copy = BindCopy(target);
    if (needsDepth && copy.depthBuffer == 0) copy.depthBuffer = AttachDepthBuffer(copy.framebuffer, target);
    return copy.framebuffer;
}

void GpuTextures::Sweep() {
    std::erase_if(m_Copies, [](const auto& entry) {
        const bool isGone = entry.first.expired();
        if (isGone) Free(entry.second);
        return isGone;
    });
}

GpuTextures::Copy& GpuTextures::BindCopy(const Texture& texture) {
    Copy& copy = m_Copies[texture.m_StaleRows];
    const bool isNew = copy.texture == 0;
    if (isNew) glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (!isNew) return copy;

    Allocate(texture);
    *texture.m_StaleRows = {0, texture.Height()};
    if (dynamic_cast<const RenderTexture*>(&texture)) copy.framebuffer = MakeClearedFramebuffer(copy.texture);
    return copy;
}

void GpuTextures::Free(const Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteRenderbuffers(1, &copy.depthBuffer);
    glDeleteTextures(1, &copy.texture);
}

} // namespace engine
