#include "engine/graphics/gpu/GpuTextures.h"

#include "engine/graphics/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t BytesPerPixel = 4;
/// The board's own pictures, which it draws in every frame, take about 60 MB on a screen of 1334 × 750; a window or two
/// over it fit beside them.
constexpr std::int64_t DefaultBudget = std::int64_t{72} << 20;
/// A picture drawn within this many seconds is kept whatever the budget, as what is on the screen now would otherwise
/// be sent again and again.
constexpr double UndrawnSeconds = 10;
/// What a picture sent ahead sends in one frame: a large page takes several.
constexpr std::int64_t BytesSentAheadPerFrame = std::int64_t{2} << 20;
/// A picture is sent this much at a time, and each part's memory goes back to the system once it is sent: a large
/// page is never held whole both here and on the device, which software GL keeps in the process's memory too.
constexpr std::int64_t BytesSentAtOnce = std::int64_t{1} << 20;

int LevelCountOf(const Texture& texture) {
    return TexturePicture::LevelCountFor(texture.Width(), texture.Height(), texture.filter == TextureFilter::Mipmapped);
}

/// The bytes that the device keeps for the texture.
std::int64_t Allocate(const Texture& texture) {
    const int width = std::max(texture.Width(), 1);
    const int height = std::max(texture.Height(), 1);
    const int levels = LevelCountOf(texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);

    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    std::int64_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += BytesPerPixel * std::max(width >> level, 1) * std::max(height >> level, 1);
    return bytes;
}

void UploadRows(const Texture& texture, int firstRow, const std::vector<Pixel>& rows) {
    const int width = texture.Width();
    const int rowCount = width == 0 ? 0 : static_cast<int>(rows.size()) / width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

std::vector<Pixel> PremultipliedRows(const Bitmap& bitmap, int firstRow, int endRow) {
    const Pixel* first = bitmap.pixels.data();
    std::vector<Pixel> rows(first + firstRow * bitmap.width, first + endRow * bitmap.width);
    PremultiplyAlpha(rows);
    return rows;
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

// Sent rather than cleared through a framebuffer: a software device that has once drawn into a texture finishes all
// its pending drawing each time that texture is bound again, which for a page of glyphs is every frame.
void UploadTransparent(const Texture& texture) {
    const std::vector<Pixel> transparent(static_cast<std::size_t>(texture.Width()) * texture.Height(), Pixel{});
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    transparent.data());
}

} // namespace

GpuTextures::GpuTextures() : m_Budget(DefaultBudget) {}

GpuTextures::~GpuTextures() {
    for (const auto& [owner, copy] : m_Copies)
        Free(copy);
}

void GpuTextures::Bind(const Texture& texture) {
    Copy& copy = BindCopy(texture);
    // Drawn before all of it was sent ahead, it is sent whole now.
    if (!copy.unsent.empty()) SendUnsent(copy, std::numeric_limits<std::int64_t>::max());
    const bool isDrawnInto = copy.framebuffer != 0;
    const auto stale = std::exchange(*texture.m_StaleRows, {});
    if (texture.IsPatched()) {
        UploadPatches(texture);
        return;
    }
    if (isDrawnInto || stale.first >= stale.end) return;
    Upload(copy, texture, stale.first, stale.end);
    // The device has all of it now. Whoever wants the pixels again decodes them anew.
    texture.ReleasePixels();
}

// What is drawn into has nothing to decode.
void GpuTextures::DecodeAhead(const Texture& texture) {
    if (!m_Copies.contains(texture.m_StaleRows) && !dynamic_cast<const RenderTexture*>(&texture)) texture.DecodeAhead();
}

bool GpuTextures::KeepForDrawing(const Texture& texture) {
    const auto found = m_Copies.find(texture.m_StaleRows);
    if (found == m_Copies.end()) return false;
    found->second.drawnAt = m_Now;
    return true;
}

// What is drawn into or patched is made on the device, and has nothing to send ahead. A picture that is still only
// stored is sent level by level and rows at a time; one whose pixels are held, as a whole.
bool GpuTextures::UploadAhead(const Texture& texture) {
    if (const auto found = m_Copies.find(texture.m_StaleRows); found != m_Copies.end()) {
        if (found->second.unsent.empty()) return false;
        glBindTexture(GL_TEXTURE_2D, found->second.texture);
        SendUnsent(found->second, BytesSentAheadPerFrame);
        found->second.drawnAt = m_Now;
        return true;
    }
    if (texture.IsPatched() || dynamic_cast<const RenderTexture*>(&texture)) return false;
    if (!texture.m_Picture || texture.HoldsPixels()) {
        Bind(texture);
        return true;
    }
    Copy& copy = BindCopy(texture);
    *texture.m_StaleRows = {};
    copy.unsent = texture.m_Picture->TakeForUpload(LevelCountOf(texture));
    SendUnsent(copy, BytesSentAheadPerFrame);
    return true;
}

void GpuTextures::SendUnsent(Copy& copy, std::int64_t bytes) {
    while (bytes > 0 && copy.unsentLevel < static_cast<int>(copy.unsent.size())) {
        Bitmap& level = copy.unsent[copy.unsentLevel];
        const std::int64_t rowBytes = BytesPerPixel * std::max(level.width, 1);
        const std::int64_t partBytes = std::min(bytes, BytesSentAtOnce);
        const int rows =
            static_cast<int>(std::clamp<std::int64_t>(partBytes / rowBytes, 1, level.height - copy.unsentRow));
        glTexSubImage2D(GL_TEXTURE_2D, copy.unsentLevel, 0, copy.unsentRow, level.width, rows, GL_RGBA,
                        GL_UNSIGNED_BYTE,
                        level.pixels.data() + static_cast<std::ptrdiff_t>(copy.unsentRow) * level.width);
        level.ReleaseRows(copy.unsentRow, copy.unsentRow + rows);
        bytes -= rows * rowBytes;
        copy.unsentRow += rows;
        if (copy.unsentRow < level.height) continue;
        ++copy.unsentLevel;
        copy.unsentRow = 0;
    }
    if (copy.unsentLevel < static_cast<int>(copy.unsent.size())) return;
    copy.unsent.clear();
    copy.unsentLevel = 0;
}

std::int64_t GpuTextures::Bytes() const {
    std::int64_t bytes = 0;
    for (const auto& [owner, copy] : m_Copies)
        bytes += copy.bytes;
    return bytes;
}

unsigned GpuTextures::Framebuffer(const RenderTexture& target) {
    return BindCopy(target).framebuffer;
}

// A new scene starts without the old one's copies: it uploads again, in its first frame, what it draws. Only what is
// drawn into lives on the device alone, and stays.
void GpuTextures::Sweep(double sceneLoadedAt, double now) {
    m_Now = now;
    const bool isNewScene = std::exchange(m_SceneLoadedAt, sceneLoadedAt) != sceneLoadedAt;
    std::erase_if(m_Copies, [isNewScene](const auto& entry) {
        const bool isFreed = entry.first.expired() || (isNewScene && !entry.second.isDeviceOnly);
        if (isFreed) Free(entry.second);
        return isFreed;
    });
    KeepWithinBudget();
}

void GpuTextures::KeepWithinBudget() {
    std::int64_t bytes = 0;
    std::vector<decltype(m_Copies)::iterator> undrawn;
    for (auto entry = m_Copies.begin(); entry != m_Copies.end(); ++entry) {
        const Copy& copy = entry->second;
        if (copy.isDeviceOnly) continue;
        bytes += copy.bytes;
        if (m_Now - copy.drawnAt > UndrawnSeconds) undrawn.push_back(entry);
    }
    if (bytes <= m_Budget) return;
    std::ranges::sort(undrawn, {}, [](const auto& entry) { return entry->second.drawnAt; });
    for (const auto& entry : undrawn) {
        if (bytes <= m_Budget) break;
        bytes -= entry->second.bytes;
        if (const auto picture = entry->second.picture.lock()) picture->ForgetUpload();
        Free(entry->second);
        m_Copies.erase(entry);
    }
}

void GpuTextures::UploadPatches(const Texture& texture) {
    std::vector<Texture::Patch> patches = texture.TakePatches();
    for (Texture::Patch& patch : patches) {
        PremultiplyAlpha(patch.pixels.pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
    }
    if (!patches.empty() && texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

// A picture that is still only stored is decoded straight for the device, or taken from the decoding ahead, each level
// as it was made with the decoding so that the device need not make the smaller ones, and no copy of it stays behind.
void GpuTextures::Upload(Copy& copy, const Texture& texture, int firstRow, int endRow) {
    const bool isWhole = firstRow == 0 && endRow == texture.Height();
    if (isWhole && texture.m_Picture && !texture.HoldsPixels()) {
        copy.unsent = texture.m_Picture->TakeForUpload(LevelCountOf(texture));
        SendUnsent(copy, std::numeric_limits<std::int64_t>::max());
    } else {
        UploadRows(texture, firstRow, PremultipliedRows(texture.Pixels(), firstRow, endRow));
    }
}

GpuTextures::Copy& GpuTextures::BindCopy(const Texture& texture) {
    Copy& copy = m_Copies[texture.m_StaleRows];
    copy.drawnAt = m_Now;
    const bool isNew = copy.texture == 0;
    if (isNew) glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (!isNew) return copy;

    copy.bytes = Allocate(texture);
    *texture.m_StaleRows = {0, texture.Height()};
    if (dynamic_cast<const RenderTexture*>(&texture)) copy.framebuffer = MakeClearedFramebuffer(copy.texture);
    // A patched texture is transparent where no patch has come yet.
    if (texture.IsPatched()) UploadTransparent(texture);
    copy.isDeviceOnly = copy.framebuffer != 0 || texture.IsPatched();
    copy.picture = texture.m_Picture;
    return copy;
}

void GpuTextures::Free(const Copy& copy) {
    glDeleteFramebuffers(1, &copy.framebuffer);
    glDeleteTextures(1, &copy.texture);
}

} // namespace engine
