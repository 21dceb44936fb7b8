/*
 * Opens scalable fonts through FreeType and turns their glyphs into coverage bitmaps, line metrics
 * and kerning at a given pixel size. Both open functions fill an Impl and pass it to adopt, which
 * builds the FontFace. A FreeType face has one current size, so the sized queries call selectSize
 * before they read anything that depends on it. A refused size gives zeros or nullopt, not an
 * error report.
 */
#include "engine/render/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace eng {
namespace {

// FreeType's library handle, shared by every face so that it outlives them.
class FreeTypeLibrary {
public:
    static std::shared_ptr<FreeTypeLibrary> shared() {
        // The weak pointer leaves ownership to the faces: the library closes with the last of
        // them, and a later open starts a new one. A failed start is not stored, so the next call
        // tries again.
        static std::weak_ptr<FreeTypeLibrary> current;
        auto lib = current.lock();
        if (!lib) {
            lib = std::shared_ptr<FreeTypeLibrary>(new FreeTypeLibrary);
            if (!lib->handle) return nullptr;
            current = lib;
        }
        return lib;
    }
    ~FreeTypeLibrary() {
        if (handle) FT_Done_FreeType(handle);
    }
    FT_Library handle = nullptr;

private:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
    }
};

float fromFixed26_6(FT_Pos v) { return static_cast<float>(v) / 64.0f; }

constexpr int kMaxPixelSize = 1024;

} // namespace

// FT_Done_Face runs in the destructor body, before any member is destroyed, so the bytes and the
// library the face depends on still exist at that point.
struct FontFace::Impl {
    std::shared_ptr<FreeTypeLibrary> library;
    std::vector<unsigned char> data; // an opened memory face: FreeType reads from it for the face's life
    FT_Face face = nullptr;
    int currentSize = 0;
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl, std::string name) : impl_(std::move(impl)), name_(std::move(name)) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::openFile(const std::string& path) {
    // FreeType reads the file as it needs tables and glyphs instead of
    // holding it whole: the fallback font is a CJK one of some 3 MB, of
    // which text in a Latin script touches a few tables.
    auto impl = std::make_unique<Impl>();
    impl->library = FreeTypeLibrary::shared();
    if (!impl->library) return nullptr;
    if (FT_New_Face(impl->library->handle, path.c_str(), 0, &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    return adopt(std::move(impl), path);
}

std::shared_ptr<FontFace> FontFace::openMemory(std::vector<unsigned char> data, std::string name) {
    if (data.empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->library = FreeTypeLibrary::shared();
    if (!impl->library) return nullptr;
    // The bytes must be in their final place before FreeType gets the pointer. Moving the
    // unique_ptr afterwards leaves the Impl, and so this buffer, where it is.
    impl->data = std::move(data);
    if (FT_New_Memory_Face(impl->library->handle, impl->data.data(), static_cast<FT_Long>(impl->data.size()), 0,
                           &impl->face) != 0) {
        impl->face = nullptr;
        return nullptr;
    }
    return adopt(std::move(impl), std::move(name));
}

// Takes over an opened face. Refusing a bitmap-only font destroys impl, which closes the face
// again.
std::shared_ptr<FontFace> FontFace::adopt(std::unique_ptr<Impl> impl, std::string name) {
    if (!FT_IS_SCALABLE(impl->face)) return nullptr;
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    return std::shared_ptr<FontFace>(new FontFace(std::move(impl), std::move(name)));
}

// The size is remembered only once FreeType has accepted it, so repeated calls at one size skip
// the work.
bool FontFace::selectSize(int pixelSize) {
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return false;
    if (impl_->currentSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    impl_->currentSize = pixelSize;
    return true;
}

unsigned FontFace::glyphIndex(char32_t codePoint) {
    return FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(codePoint));
}

LineMetrics FontFace::lineMetrics(int pixelSize) {
    if (!selectSize(pixelSize)) return {};
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    LineMetrics out;
    out.ascender = fromFixed26_6(m.ascender);
    out.descender = fromFixed26_6(m.descender);
    // Lines never sit closer than the full glyph extent: ascender 15, descender -4 and a font
    // height of 18 give 19.
    out.lineHeight = std::max(fromFixed26_6(m.height), out.ascender - out.descender);
    return out;
}

std::optional<GlyphBitmap> FontFace::renderGlyph(unsigned glyphIndex, int pixelSize) {
    if (!selectSize(pixelSize)) return std::nullopt;
    if (FT_Load_Glyph(impl_->face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return std::nullopt;
    const FT_GlyphSlot slot = impl_->face->glyph;
    // The slot belongs to the face and the next glyph load overwrites it, hence the copy into
    // coverage.
    const FT_Bitmap& bm = slot->bitmap;
    GlyphBitmap out;
    out.advance = fromFixed26_6(slot->advance.x);
    out.bearingX = slot->bitmap_left;
    out.bearingY = slot->bitmap_top;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0) return out; // blank (a space)
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // Rows come out top first and without padding. A negative pitch means the bottom row is
        // stored first: with 3 rows and pitch -8, row 0 is read at offset 16 and row 2 at offset
        // 0.
        const unsigned char* src = bm.pitch >= 0
                                       ? bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch
                                       : bm.buffer + static_cast<std::ptrdiff_t>(out.height - 1 - row) * -bm.pitch;
        std::copy(src, src + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return out;
}

float FontFace::kerning(unsigned left, unsigned right, int pixelSize) {
    if (!FT_HAS_KERNING(impl_->face) || left == 0 || right == 0 || !selectSize(pixelSize)) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(impl_->face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return fromFixed26_6(delta.x);
}

} // namespace eng
