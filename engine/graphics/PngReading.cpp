#include "engine/graphics/PngReading.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t SignatureBytes = 8;

void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& left = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > left.size()) png_error(png, "the file ends early");
    std::memcpy(into, left.data(), count);
    left.remove_prefix(count);
}

/// Palettes, grey, 16 bits, a colour that stands for transparency and interlacing all come out as 8-bit RGBA.
void AskForRgba(png_structp png, png_infop info) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// libpng reports a damaged file by a long jump back to the setjmp here, so everything that lives on in this function
// is made by the caller: no destructor is skipped, and no local is changed between the two.
bool ReadInto(std::string_view file, Bitmap& bitmap, std::vector<png_bytep>& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &file, ReadBytes);
    // The packs and the downloads check their own bytes.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    AskForRgba(png, info);

    bitmap.width = static_cast<int>(png_get_image_width(png, info));
    bitmap.height = static_cast<int>(png_get_image_height(png, info));
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    rows.resize(bitmap.height);
    for (int row = 0; row < bitmap.height; ++row)
        rows[row] = reinterpret_cast<png_bytep>(&bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width]);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

bool IsPng(std::string_view file) {
    return file.size() >= SignatureBytes &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(file.data()), 0, SignatureBytes) == 0;
}

std::optional<Bitmap> ReadPng(std::string_view file) {
    Bitmap bitmap;
    std::vector<png_bytep> rows;
    if (!ReadInto(file, bitmap, rows)) return std::nullopt;
    return bitmap;
}

} // namespace engine
