/*
 * Decodes PNG and JPEG bytes into RGBA pixels, encodes them as PNG, and reads, writes, samples and
 * releases them. Decode first reads the claimed dimensions from the raw bytes and turns away a
 * picture with a side above LargestSide, before a decoder makes room for it. PNG then goes to
 * ReadPng, and JPEG through an SDL surface. Pixel (x, y) sits at x + width * y in one vector.
 */
#include "engine/graphics/Bitmap.h"

#include "engine/graphics/PngReading.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {

namespace {

/// Pictures also come from the network, where a few bytes can claim any size.
constexpr std::uint32_t LargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

std::uint32_t ReadBigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    // substr would throw for an offset past the end. A field cut short by the end gives the value
    // of the bytes that are there, or 0.
    if (offset > file.size()) return value;
    for (const unsigned char byte : file.substr(offset, length))
        value = value << 8 | byte;
    return value;
}

std::uint32_t LongerSideOfPng(std::string_view file) {
    // An 8-byte signature and the length and type of the IHDR chunk, 4 bytes each, come before the
    // width; the height follows it.
    constexpr std::size_t WidthOffset = 16;
    return std::max(ReadBigEndian(file, WidthOffset, 4), ReadBigEndian(file, WidthOffset + 4, 4));
}

/// Walks the segments to the frame header. Without one, the picture counts as too large.
std::uint32_t LongerSideOfJpeg(std::string_view file) {
    constexpr std::uint32_t FirstFrameMarker = 0xffc0;
    constexpr std::uint32_t LastFrameMarker = 0xffc2;
    // Starts behind the two-byte start marker. A segment's length counts itself but not its
    // marker: length 16 at offset 2 puts the next segment at 2 + 2 + 16 = 20. Even a length of 0
    // moves on by 2, so the walk ends.
    for (std::size_t segment = 2; segment < file.size(); segment += 2 + ReadBigEndian(file, segment + 2, 2)) {
        const std::uint32_t marker = ReadBigEndian(file, segment, 2);
        if (marker >= FirstFrameMarker && marker <= LastFrameMarker) {
            // Marker, length and one byte of sample precision take 5 bytes; then come the height
            // and the width.
            return std::max(ReadBigEndian(file, segment + 5, 2), ReadBigEndian(file, segment + 7, 2));
        }
    }
    return LargestSide + 1;
}

/// Only JPEG files: PNG files are read without a surface.
SDL_Surface* LoadSurface(std::string_view file) {
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream) return nullptr;
    // IMG_isJPG puts the stream back where it was, so the loader still starts at the first byte.
    if (IMG_isJPG(stream.get()) && LongerSideOfJpeg(file) <= LargestSide) return IMG_LoadJPG_RW(stream.get());
    return nullptr;
}

Vec4 ToVector(Pixel pixel) {
    const Color color = ToColor(pixel);
    return {color.r, color.g, color.b, color.a};
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width(std::max(width, 0)), height(std::max(height, 0)) {
    // The members, not the parameters of the same names, hold the sizes with negatives raised to
    // 0.
    pixels.resize(static_cast<std::size_t>(this->width) * this->height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
    if (IsPng(file)) return LongerSideOfPng(file) <= LargestSide ? ReadPng(file) : std::nullopt;

    // The pixels are converted straight into the bitmap: a large picture is held twice at most while it is decoded.
    const Surface loaded(LoadSurface(file), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    Bitmap bitmap;
    bitmap.width = loaded->w;
    bitmap.height = loaded->h;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // Our rows are packed, while the surface's own pitch may include padding, so each side passes
    // its own.
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    if (SDL_ConvertPixels(bitmap.width, bitmap.height, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels without copying or owning them, and saving only reads them,
    // which allows the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const Stream stream(SDL_AllocRW(), SDL_RWclose);
    if (!stream) return {};

    std::string file;
    stream->hidden.unknown.data1 = &file;
    stream->write = [](SDL_RWops* self, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    // `file` is destroyed before the stream is closed, so this must not touch data1.
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The 0 leaves closing the stream to its unique_ptr; a 1 would close it twice.
    if (!surface || pixels.empty() || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    return file;
}

Pixel Bitmap::At(int x, int y) const {
    // Without pixels there is no edge to clamp to.
    if (pixels.empty()) return {};
    return pixels[std::clamp(x, 0, width - 1) + width * std::clamp(y, 0, height - 1)];
}

void Bitmap::Set(int x, int y, Pixel pixel) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[x + width * y] = pixel;
}

Color Bitmap::Sample(Vec2 uv) const {
    // Pixel centres lie at halves. With width 4, u = 0.5 gives 1.5, midway between pixels 1 and 2;
    // u = 0 gives -0.5, and At turns the corner -1 into pixel 0.
    const Vec2 point = glm::clamp(uv, 0.0f, 1.0f) * Vec2(width, height) - 0.5f;
    const glm::ivec2 corner = glm::floor(point);
    const Vec2 weight = glm::fract(point);
    const auto sampleRow = [&](int y) {
        return glm::mix(ToVector(At(corner.x, y)), ToVector(At(corner.x + 1, y)), weight.x);
    };
    const Vec4 sample = glm::mix(sampleRow(corner.y), sampleRow(corner.y + 1), weight.y);
    return {sample.r, sample.g, sample.b, sample.a};
}

// Only the pages that lie wholly within the rows go: a page shared with a row that is kept keeps its pixels.
void Bitmap::ReleaseRows(int firstRow, int endRow) {
    firstRow = std::clamp(firstRow, 0, height);
    // An end before the first row becomes an empty range.
    endRow = std::clamp(endRow, firstRow, height);
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data() + static_cast<std::ptrdiff_t>(firstRow) * width);
    const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + static_cast<std::ptrdiff_t>(endRow) * width);
    // The start is rounded up and the end down: with pages of 4096 bytes, 5000 to 13000 releases
    // 8192 to 12288.
    const std::uintptr_t firstPage = (start + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t endPage = end / pageBytes * pageBytes;
    if (firstPage >= endPage) return;
    // The addresses stay mapped and owned by the vector, which can still free them as usual.
    madvise(reinterpret_cast<void*>(firstPage), endPage - firstPage, MADV_DONTNEED);
}

} // namespace engine
