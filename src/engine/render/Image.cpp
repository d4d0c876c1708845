/*
 * Converts PNG and JPEG bytes to RGBA pixels and back, and samples and halves pictures. Files hold
 * their rows from the top while Image holds them from the bottom, so decoding and encoding both
 * flip. DecodeHalved streams a plain PNG through PngRows two rows at a time and otherwise falls
 * back to Decode and Halved; both ways must choose the same rows and columns and share MeanOf, or
 * their results would differ.
 */
#include "engine/render/Image.h"

#include <csetjmp>
#include <filesystem>
#include <fstream>

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/Exceptions.h"
#include "engine/render/HalvedDecode.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

// Adding 2 rounds to the nearest value: 0, 0, 1, 1 gives 4 / 4 = 1 where plain division would give
// 0. The sum is made in int, so four times 255 does not overflow. Colour is not weighted by alpha.
Color32 MeanOf(Color32 a, Color32 b, Color32 c, Color32 d) {
    const auto mean = [&](std::uint8_t Color32::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
}

/// The rows of a PNG file, from the top, as straight-alpha RGBA.
class PngRows {
public:
    // If either libpng structure cannot be made, m_Info stays null and Open returns false.
    explicit PngRows(std::string_view bytes) : m_Bytes(bytes) {
        m_Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore);
        if (m_Png) m_Info = png_create_info_struct(m_Png);
    }
    PngRows(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&m_Png, &m_Info, nullptr); }

    /// False for a damaged or interlaced file.
    bool Open(int& width, int& height) {
        // libpng reports errors by jumping back to the latest setjmp, whose function must still be
        // running. That is why Open and ReadRow each set their own.
        if (!m_Info || setjmp(png_jmpbuf(m_Png))) return false;
        png_set_read_fn(m_Png, this, &Read);
        png_read_info(m_Png, m_Info);
        // Interlaced rows arrive in several passes over the picture, so they cannot be used up one
        // after another.
        if (png_get_interlace_type(m_Png, m_Info) != PNG_INTERLACE_NONE) return false;
        // These bring the format to 8-bit RGBA: palettes and small grey depths are expanded, 16
        // bits cut to 8, grey spread to three channels, and opaque alpha added where there is
        // none.
        png_set_expand(m_Png);
        png_set_strip_16(m_Png);
        png_set_gray_to_rgb(m_Png);
        png_set_add_alpha(m_Png, 0xff, PNG_FILLER_AFTER);
        // Makes the row size below count the conversions just asked for.
        png_read_update_info(m_Png, m_Info);
        width = static_cast<int>(png_get_image_width(m_Png, m_Info));
        height = static_cast<int>(png_get_image_height(m_Png, m_Info));
        // ReadRow writes this many bytes without a check of its own, so a row of 100 pixels must
        // come to exactly 400.
        return png_get_rowbytes(m_Png, m_Info) == std::size_t(width) * CHANNELS;
    }

    /// False when the file is damaged.
    bool ReadRow(Color32* row) {
        if (setjmp(png_jmpbuf(m_Png))) return false;
        png_read_row(m_Png, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }

private:
    // A damaged file is told by the result alone.
    static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void Ignore(png_structp, png_const_charp) {}

    static void Read(png_structp png, png_bytep target, png_size_t size) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        // png_error does not return; it ends in the setjmp of the running Open or ReadRow.
        if (size > self.m_Bytes.size()) png_error(png, "The picture ends early.");
        std::copy_n(self.m_Bytes.data(), size, target);
        self.m_Bytes.remove_prefix(size);
    }

    // The part not read yet. It is only a view, so the caller's bytes must outlive this object.
    std::string_view m_Bytes;
    png_structp m_Png = nullptr;
    png_infop m_Info = nullptr;
};

}  // namespace

// A negative side counts as 0, which leaves the image empty. The pixel count uses the clamped
// members, so they must stay declared before m_Pixels.
Image::Image(int width, int height, Color32 fill)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Pixels(std::size_t(m_Width) * m_Height, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    // stb_image reads other formats too; the signature test keeps them out.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* const data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads just the header, so that an oversized picture is refused before memory is taken for
    // its pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || std::max(width, height) > MAX_SIDE) {
        return std::nullopt;
    }
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded) return std::nullopt;

    Image image(width, height);
    const auto* const topRow = reinterpret_cast<const Color32*>(decoded.get());
    for (int y = 0; y < height; ++y) {
        // Flips the rows: at a height of 3, row 0 of the image comes from decoded row 2.
        std::copy_n(topRow + (height - 1 - y) * width, width, image.m_Pixels.begin() + y * width);
    }
    return image;
}

std::optional<Image> DecodeHalved(std::string_view bytes) {
    PngRows png(bytes);
    int width = 0;
    int height = 0;
    // Pictures under two pixels on a side also go the long way, because Halved then repeats the
    // edge pixel, which the loop below does not do.
    if (!bytes.starts_with("\x89PNG") || !png.Open(width, height) || std::max(width, height) > Image::MAX_SIDE ||
        std::min(width, height) < 2) {
        std::optional<Image> whole = Image::Decode(bytes);
        return whole ? std::optional(whole->Halved()) : std::nullopt;
    }
    // Row for row what Halved does, from the top: each row of the half is the mean of two neighbouring rows, and
    // the middle row of an odd height is skipped.
    Image half(width / 2, height / 2);
    std::vector<Color32> pair(std::size_t(width) * 2);
    int next = 0;  // the file's next row, from the top
    for (int y = half.Height() - 1; y >= 0; --y) {
        // For a height of 5, y = 1 gives 0 and reads rows 0 and 1; y = 0 gives 3, so row 2 is read
        // and dropped before rows 3 and 4.
        const int upper = height - 2 - (y * 2 + (height % 2 && y * 2 >= half.Height()));
        for (; next < upper; ++next) {
            if (!png.ReadRow(pair.data())) return std::nullopt;
        }
        if (!png.ReadRow(pair.data()) || !png.ReadRow(pair.data() + width)) return std::nullopt;
        next += 2;
        Color32* target = half.Pixels().data() + std::size_t(y) * half.Width();
        for (int x = 0; x < half.Width(); ++x) {
            const int column = x * 2 + (width % 2 && x * 2 >= half.Width());
            *target++ = MeanOf(pair[column], pair[column + 1], pair[width + column], pair[width + column + 1]);
        }
    }
    return half;
}

std::string Image::EncodePng() const {
    std::string bytes;
    if (IsEmpty()) return bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    const Color32* const topRow = &m_Pixels[(m_Height - 1) * m_Width];
    // Starting at the last stored row with a negative stride makes the writer walk upwards in the
    // file's order, without a flipped copy.
    stbi_write_png_to_func(append, &bytes, m_Width, m_Height, CHANNELS, topRow, -m_Width * CHANNELS);
    return bytes;
}

void Image::SavePng(const std::string& file) const {
    std::error_code ignored;  // the write below reports it
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    // The flush forces buffered bytes out, so that a failed write shows in the stream's state
    // before it is tested.
    if (IsEmpty() || !(std::ofstream(file, std::ios::binary) << EncodePng() << std::flush)) {
        throw IOException(fmt::format("Cannot write the picture {}.", file));
    }
}

Color32 Image::GetPixel(int x, int y) const {
    // Must come first, because an empty image would give std::clamp an upper limit of -1, below
    // its lower one.
    if (IsEmpty()) return {0, 0, 0, 0};
    return m_Pixels[std::clamp(y, 0, m_Height - 1) * m_Width + std::clamp(x, 0, m_Width - 1)];
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (x >= 0 && x < m_Width && y >= 0 && y < m_Height) m_Pixels[y * m_Width + x] = color;
}

Image Image::Halved() const {
    // A side of 1 stays 1, and GetPixel's clamping then averages the same pixel with itself.
    Image half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    Color32* target = half.m_Pixels.data();
    // An odd row or column is skipped in the middle, which keeps both halves within half a pixel of their place.
    for (int y = 0; y < half.m_Height; ++y) {
        // For a height of 7 the pairs are rows 0 and 1, 2 and 3, then 5 and 6. DecodeHalved
        // repeats this formula.
        const int row = y * 2 + (m_Height % 2 && y * 2 >= half.m_Height);
        for (int x = 0; x < half.m_Width; ++x) {
            const int column = x * 2 + (m_Width % 2 && x * 2 >= half.m_Width);
            *target++ = MeanOf(GetPixel(column, row), GetPixel(column + 1, row), GetPixel(column, row + 1),
                               GetPixel(column + 1, row + 1));
        }
    }
    return half;
}

Color Image::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half coordinates. At width 4, u = 0.5 gives 1.5, an even blend of
    // pixels 1 and 2; u = 0 gives -0.5, where clamped reads return the plain edge colour.
    const Vector2 point = Vector2(Mathf::Clamp01(u) * m_Width, Mathf::Clamp01(v) * m_Height) - 0.5f;
    const int x = Mathf::FloorToInt(point.x);
    const int y = Mathf::FloorToInt(point.y);
    const auto row = [&](int at) { return Color::Lerp(GetPixel(x, at), GetPixel(x + 1, at), point.x - x); };
    return Color::Lerp(row(y), row(y + 1), point.y - y);
}

}  // namespace Engine
