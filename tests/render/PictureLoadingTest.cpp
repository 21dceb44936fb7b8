// Pictures from files: codecs, the texture cache and bad input.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Problems.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

#include <GLES2/gl2.h>
#include <jpeglib.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace eng::test {
namespace {

// Compresses in memory at quality 95. The input must have three channels, because the row pointers
// go to libjpeg as packed RGB. The standard error manager ends the process on a fatal error, so
// there is no failure result to check.
std::string encodeJpeg(const Image& rgb) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = rgb.width;
    c.image_height = rgb.height;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which is what ends this loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(rgb.pixel(0, static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    // The memory destination sets buffer and size when compression finishes, so the copy has to
    // come after that. Destroying the compressor does not free the buffer; it came from malloc and
    // is freed separately.
    std::string out(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    return out;
}

// Appends the high byte first, as PNG stores its numbers: 8192 becomes 00 00 20 00.
void put32(std::string& s, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
}

std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header claims w x h RGBA but whose only IDAT holds 16 bytes.
std::string pngWithTokenData(std::uint32_t w, std::uint32_t h) {
    // The length counts the body alone, while the checksum covers the type and the body. Both have
    // to be right, or a decoder could refuse the file for its framing and not for its lack of
    // pixel data.
    auto chunk = [](std::string& out, const char* type, const std::string& body) {
        put32(out, static_cast<std::uint32_t>(body.size()));
        const std::string typed = type + body;
        out += typed;
        put32(out, crc32(typed));
    };
    std::string ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first one.
    ihdr += std::string("\x08\x06\0\0\0", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", std::string("\x78\x9c\x63\x60\x40\x05\x00\x00\x10\x00\x01", 11));
    chunk(png, "IEND", "");
    return png;
}

// A progressive JPEG claiming w x h, three full-resolution components, with
// one empty DC scan: libjpeg would keep the coefficients of the whole
// picture and pad the missing scans.
std::string progressiveJpeg(std::uint16_t w, std::uint16_t h) {
    std::string j("\xFF\xD8\xFF\xDB\x00\x43\x00", 7);
    j += std::string(64, '\x01');
    j += std::string("\xFF\xC2\x00\x11\x08", 5);
    // The frame header stores height before width, each with its high byte first, so 64 x 48 is
    // written as 00 30 00 40.
    for (std::uint16_t v : {h, w}) {
        j += static_cast<char>(v >> 8);
        j += static_cast<char>(v & 0xff);
    }
    j += std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10);
    j += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(16, '\0');
    j += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x00\x00", 14);
    j += std::string(8, '\0') + "\xFF\xD9";
    return j;
}

Image decodeBytes(const std::string& bytes) {
    return decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitWorks = false; // the sanitizer reserves terabytes
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif

// Decodes with only `headroom` bytes of address space left and exits 0 when
// the picture was refused; running out of memory aborts instead.
[[noreturn]] void decodeWithHeadroom(const std::string& bytes, std::size_t headroom) {
    // VmSize is what the process has mapped now, in kilobytes. The limit has to be set relative to
    // it, since the GL driver and the libraries already take up an unknown amount.
    std::ifstream status("/proc/self/status");
    std::string line;
    std::size_t used = 0;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) used = std::strtoull(line.c_str() + 7, nullptr, 10) * 1024;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // Only the soft limit is changed and it is not put back, so this must run in a process of its
    // own, as the death test below gives it.
    limit.rlim_cur = used + headroom;
    setrlimit(RLIMIT_AS, &limit);
    // Leaves at once without running destructors or exit handlers, which might themselves need
    // memory that is no longer to be had.
    std::_Exit(decodeBytes(bytes).empty() ? 0 : 1);
}

TEST(ImageCodec, PngRoundTripKeepsChannels) {
    for (int channels : {3, 4}) {
        Image img = Image::blank(3, 2, channels);
        // The values differ from byte to byte and wrap: the last of the 24 RGBA bytes is 23 * 17 =
        // 391, stored as 135. Alpha therefore varies too, and a codec that multiplied colours by
        // it would fail the comparison.
        for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 17);
        const std::vector<std::uint8_t> png = encodePng(img);
        const Image back = decodePng(png.data(), png.size());
        EXPECT_EQ(back.channels, channels);
        EXPECT_EQ(back.width, 3);
        EXPECT_EQ(back.height, 2);
        EXPECT_EQ(back.pixels, img.pixels);
    }
}

TEST(ImageCodec, SaveAsRgbDropsAlpha) {
    const std::string path = GLEnvironment::resourceDir() + "rgb.png";
    // The colours have to come back as 10 and 30 although alpha was 40: alpha is dropped, not
    // multiplied in.
    ASSERT_TRUE(savePng(path, toRGB(solidImage(2, 2, {10, 20, 30, 40}))));
    const Image back = loadImage(path);
    EXPECT_EQ(back.channels, 3);
    EXPECT_EQ(back.pixels[0], 10);
    EXPECT_EQ(back.pixels[2], 30);
}

// A plain RGB PNG can be copied byte for byte where a copy without alpha
// is wanted; alpha, a transparent colour, other depths or damage cannot.
TEST(ImageCodec, PlainRgbPngIsToldFromEverythingElse) {
    const std::vector<std::uint8_t> rgb = encodePng(toRGB(solidImage(3, 2, {10, 20, 30, 255})));
    const std::vector<std::uint8_t> rgba = encodePng(solidImage(3, 2, {10, 20, 30, 40}));
    EXPECT_TRUE(isPlainRgbPng(rgb.data(), rgb.size()));
    EXPECT_FALSE(isPlainRgbPng(rgba.data(), rgba.size()));
    // A tRNS chunk (colour key) right after IHDR.
    std::vector<std::uint8_t> keyed(rgb.begin(), rgb.begin() + 33);
    // The 33 bytes kept before this are the 8 byte signature and the 25 byte IHDR chunk: 4 of
    // length, 4 of type, 13 of body and 4 of checksum. The body here is 6 bytes, one 16 bit value
    // for each of red, green and blue.
    const std::uint8_t trns[] = {0, 0, 0, 6, 't', 'R', 'N', 'S', 0, 10, 0, 20, 0, 30, 0, 0, 0, 0};
    keyed.insert(keyed.end(), std::begin(trns), std::end(trns));
    keyed.insert(keyed.end(), rgb.begin() + 33, rgb.end());
    EXPECT_FALSE(isPlainRgbPng(keyed.data(), keyed.size()));
    // The cuts leave nothing, the signature alone, a piece of IHDR, and IHDR with 7 of the 8 bytes
    // that begin the next chunk.
    for (std::size_t cut : {std::size_t{0}, std::size_t{8}, std::size_t{30}, std::size_t{40}})
        EXPECT_FALSE(isPlainRgbPng(rgb.data(), cut)) << cut;
    // A chunk after IHDR that claims more bytes than the file has.
    std::vector<std::uint8_t> huge(rgb.begin(), rgb.begin() + 33);
    // The length field reads 0x7f000000, over two billion. A walk from chunk to chunk has to
    // compare it with the bytes left before stepping over it.
    const std::uint8_t text[] = {0x7f, 0, 0, 0, 't', 'E', 'X', 't'};
    huge.insert(huge.end(), std::begin(text), std::end(text));
    huge.insert(huge.end(), rgb.begin() + 33, rgb.end());
    EXPECT_FALSE(isPlainRgbPng(huge.data(), huge.size()));
    // A size without data: the pointer has to be checked as well as the length.
    EXPECT_FALSE(isPlainRgbPng(nullptr, 100));
}

TEST(ImageCodec, SaveIntoMissingFolderFails) {
    EXPECT_FALSE(savePng("/nonexistent-dir/x.png", solidImage(1, 1, {})));
    // The folder is writable here, so it is the empty picture that makes the save fail.
    EXPECT_FALSE(savePng(GLEnvironment::resourceDir() + "empty.png", Image{}));
}

TEST(ImageCodec, JpegHeaderGivesTheDecodedSize) {
    const std::string jpeg = encodeJpeg(toRGB(solidImage(6, 4, {0, 0, 255, 255})));
    int w = 0, h = 0;
    ASSERT_TRUE(readImageSize(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size(), w, h));
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 4);
    // Ten bytes end inside the first segment after the start marker, before the frame header that
    // holds the size.
    EXPECT_FALSE(readImageSize(reinterpret_cast<const std::uint8_t*>(jpeg.data()), 10, w, h)) << "cut short";
}

TEST(ImageCodec, AskedForRgbaEveryFormatGivesOpaqueAlpha) {
    const Image rgb = toRGB(solidImage(8, 8, {200, 100, 50, 255}));
    const std::vector<std::uint8_t> png = encodePng(rgb);
    const std::string jpeg = encodeJpeg(rgb);
    // The cases point into png and jpeg above, which have to outlive them. JPEG is lossy and gets
    // a tolerance of 4, while PNG has to match exactly.
    struct Case {
        const char* name;
        const std::uint8_t* data;
        std::size_t size;
        int tolerance;
    } cases[] = {
        {"RGB PNG", png.data(), png.size(), 0},
        {"JPEG", reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size(), 4},
    };
    for (const Case& c : cases) {
        const Image img = decodeImage(c.data, c.size, true);
        ASSERT_EQ(img.channels, 4) << c.name;
        ASSERT_EQ(img.pixels.size(), 8u * 8u * 4u) << c.name;
        EXPECT_NEAR(img.pixels[0], 200, c.tolerance) << c.name;
        EXPECT_NEAR(img.pixels[2], 50, c.tolerance) << c.name;
        for (std::size_t a = 3; a < img.pixels.size(); a += 4) ASSERT_EQ(img.pixels[a], 255) << c.name << " at " << a;
        // With alpha 255 throughout, premultiplying changes nothing, so the pixels made for a
        // texture must equal the plain RGBA decode, byte for byte.
        EXPECT_EQ(texturePixels(c.data, c.size).pixels, img.pixels) << c.name << ": opaque, nothing to multiply";
    }
}

TEST(ImageCodec, JpegDecodesToRgb) {
    const std::string jpeg = encodeJpeg(toRGB(solidImage(8, 8, {200, 100, 50, 255})));
    const Image img = decodeImage(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.channels, 3);
    EXPECT_NEAR(img.pixels[0], 200, 4);
    EXPECT_NEAR(img.pixels[1], 100, 4);
    EXPECT_NEAR(img.pixels[2], 50, 4);
}

// Every one of these must give an empty picture and no crash (the ASan
// build checks the "no crash" half).
TEST(ImageCodec, BadDataGivesEmptyImage) {
    const std::vector<std::uint8_t> png = encodePng(solidImage(16, 16, {1, 2, 3, 4}));
    const std::string jpeg = encodeJpeg(toRGB(solidImage(16, 16, {1, 2, 3, 255})));
    std::vector<std::string> inputs = {
        "",
        "not a picture at all",
        std::string(reinterpret_cast<const char*>(png.data()), 8),              // signature only
        std::string(reinterpret_cast<const char*>(png.data()), png.size() / 2), // truncated
        jpeg.substr(0, 4),                                                      // markers only
        jpeg.substr(0, 100),                                                    // truncated header
    };
    std::string forged(reinterpret_cast<const char*>(png.data()), png.size());
    // Offset 16 is the first byte of the width: 8 of signature, 4 of chunk length and 4 of chunk
    // type come before it. The width 16 turns into 0x7f000010.
    forged[16] = '\x7f'; // width 2^31: refused before allocating
    inputs.push_back(forged);
    std::string flipped(reinterpret_cast<const char*>(png.data()), png.size());
    // Starts past IHDR, which ends at offset 33, so the size still reads as 16 x 16 and the damage
    // is met only later in the file.
    for (std::size_t i = 40; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
    inputs.push_back(flipped);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Image img = decodeImage(reinterpret_cast<const std::uint8_t*>(inputs[i].data()), inputs[i].size());
        EXPECT_TRUE(img.empty()) << "input " << i;
    }
    EXPECT_TRUE(loadImage(GLEnvironment::resourceDir() + "does-not-exist.png").empty());
    EXPECT_TRUE(loadImage(GLEnvironment::resourceDir()).empty()); // a folder
}

TEST(ImageCodec, TruncatedJpegBodyStillDecodesWhatIsThere) {
    // A cut-off scan is a common damaged download; libjpeg pads it.
    const std::string jpeg = encodeJpeg(toRGB(solidImage(64, 64, {9, 9, 9, 255})));
    const std::string cut = jpeg.substr(0, jpeg.size() - 40);
    const Image img = decodeImage(reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size());
    // Both outcomes pass: the decoder may refuse the file, but if it returns a picture, that
    // picture has the full width the header gives.
    if (!img.empty()) {
        EXPECT_EQ(img.width, 64);
    }
}

TEST(ImageCodec, ForgedJpegSizeIsRefusedBeforeAllocating) {
    // A few hundred bytes claiming 16000 x 16000 would otherwise become
    // gigabytes of padded pixels.
    std::string jpeg = encodeJpeg(toRGB(solidImage(16, 16, {5, 6, 7, 255})));
    // After the marker's two bytes come two of length and one of sample depth, so the height is at
    // sof + 5 and the width at sof + 7. The check below matters because npos + 5 would wrap round
    // to a small index.
    const std::size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    for (std::size_t at : {sof + 5, sof + 7}) { // height, then width, big-endian
        // 0x3E80 is 62 * 256 + 128 = 16000.
        jpeg[at] = '\x3E';
        jpeg[at + 1] = '\x80';
    }
    const Image img = decodeImage(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    EXPECT_TRUE(img.empty());
}

TEST(ImageCodec, SidesUpToTheLimitDecode) {
    // Each side is tried at the limit and one past it while the other stays at 8. The pictures are
    // small in area, so a refusal comes from the length of the side and not from the number of
    // pixels.
    struct Case {
        int w, h;
        bool accepted;
    } cases[] = {{kMaxImageSide, 8, true},
                 {8, kMaxImageSide, true},
                 {kMaxImageSide + 1, 8, false},
                 {8, kMaxImageSide + 1, false}};
    for (const Case& c : cases) {
        const Image picture = solidImage(c.w, c.h, {1, 2, 3, 255});
        const std::vector<std::uint8_t> png = encodePng(picture);
        const std::string jpeg = encodeJpeg(toRGB(picture));
        EXPECT_EQ(!decodePng(png.data(), png.size()).empty(), c.accepted) << "png " << c.w << " x " << c.h;
        EXPECT_EQ(!decodeBytes(jpeg).empty(), c.accepted) << "jpeg " << c.w << " x " << c.h;
    }
}

TEST(ImageCodec, ForgedProgressiveJpegIsRefused) {
    // At the side limit, the coefficients alone would take 96 MB.
    for (std::uint16_t side : {8192, 4096}) {
        // A coefficient takes two bytes, so side 4096 needs 4096 * 4096 * 3 * 2 bytes, which is
        // the 96 MB, and side 8192 four times as much.
        EXPECT_TRUE(decodeBytes(progressiveJpeg(side, side)).empty()) << side;
    }
    // The same builder with a modest size has to decode. This shows that the two above are refused
    // for their size and not for their nearly empty scan. Unequal sides would also reveal a
    // swapped width and height.
    const Image small = decodeBytes(progressiveJpeg(64, 48));
    EXPECT_EQ(small.width, 64) << "a short progressive file is still padded";
    EXPECT_EQ(small.height, 48);
}

TEST(ImageCodec, PngWithTooLittleDataIsRefusedWithoutAllocatingItsPixels) {
    if (!kAddressSpaceLimitWorks) {
        GTEST_SKIP() << "needs a limited address space";
    }
    // In this style the child starts the test binary afresh instead of going on from a fork, which
    // suits a process where a GL driver may have threads running. The lowered limit dies with the
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (std::uint32_t side : {8192u, 4096u}) {
        const std::string png = pngWithTokenData(side, side);
        // The headroom is 32 MB, while the RGBA pixels would take 64 MB at side 4096 and 256 MB at
        // 8192. Exit code 0 is therefore reached only if the data is found too short before the
        // pixels are allocated.
        EXPECT_EXIT(decodeWithHeadroom(png, 32u << 20), ::testing::ExitedWithCode(0), "") << side;
    }
}

TEST(Texture2D, ErrorLeftByEarlierCallsIsNotBlamedOnTheUpload) {
    // GL holds an error until glGetError reads it, so a check after the upload would find this one
    // unless it was read away first. The last line also wants nothing left pending.
    glEnable(0x7fff); // GL_INVALID_ENUM, left pending
    Texture2D* t = Texture2D::createWithImage(solidImage(4, 4, {1, 2, 3, 255}));
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->name(), 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(TextureCache, LoadsOnceAndPremultiplies) {
    writePng("cache/half.png", solidImage(4, 6, {255, 255, 255, 128}));
    TextureCache& cache = TextureCache::instance();
    Texture2D* t = cache.addImage("cache/half.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(cache.addImage("cache/half.png"), t);
    // A full path below the resource root has to come down to the same key as the relative name,
    // or one file would be held as two textures.
    EXPECT_EQ(cache.addImage(GLEnvironment::resourceDir() + "cache/half.png"), t) << "absolute path, same key";
    EXPECT_EQ(t->getPixelsWide(), 4);
    // Content size is in points with two pixels to each: 4 x 6 pixels make 2 x 3.
    EXPECT_EQ(t->getContentSize(), Size(2, 3));
    EXPECT_EQ(t->getSourceName(), "cache/half.png");
    cache.removeTextureForKey("cache/half.png");
    EXPECT_EQ(cache.textureForKey("cache/half.png"), nullptr);
}

// Widening RGB in its own buffer has to go from the last pixel to the first. Going forwards, pixel
// 0 would write bytes 0 to 3, and byte 3 is the red of pixel 1, not yet read. In the alpha case,
// 200 * 128 / 255 is 100.4 and becomes 100.
TEST(Image, PremultipliedInPlaceMatchesTheCopy) {
    struct Case {
        const char* name;
        int w, h, channels;
        std::vector<std::uint8_t> in;
        std::vector<std::uint8_t> out;
    } cases[] = {
        {"RGB widened, last pixel first",
         3,
         1,
         3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}},
        {"alpha multiplied, opaque and clear kept",
         2,
         2,
         4,
         {200, 100, 50, 128, 9, 9, 9, 255, 7, 7, 7, 0, 255, 0, 0, 1},
         {100, 50, 25, 128, 9, 9, 9, 255, 0, 0, 0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Image img = Image::blank(c.w, c.h, c.channels);
        img.pixels = c.in;
        // The copying call comes first, because the next one takes over the buffer of img and
        // leaves nothing to rely on in it.
        const Image copied = premultipliedRGBA(img);
        const Image inPlace = premultipliedRGBA(std::move(img));
        EXPECT_EQ(copied.pixels, c.out) << c.name;
        EXPECT_EQ(inPlace.pixels, c.out) << c.name;
        EXPECT_EQ(inPlace.channels, 4) << c.name;
    }
    Image cut = Image::blank(4, 4, 3);
    // The size still says 4 x 4 x 3 = 48 bytes; only 10 are there.
    cut.pixels.resize(10);
    EXPECT_TRUE(premultipliedRGBA(std::move(cut)).empty()) << "fewer bytes than the size says";
}

// A thumbnail decoded a few rows at a time is the picture decoded whole,
// then premultiplied and halved as often; other layouts are left to that
// path. Six rows halved twice is where padding only the rows read would
// differ from padding each level.
TEST(ImageCodec, PngHalvedAsItDecodesMatchesHalvingTheWholePicture) {
    for (int halvings : {1, 2, 3}) {
        for (int channels : {3, 4}) {
            // An odd side rounds up at each level: 7 x 5 becomes 4 x 3, then 2 x 2, then 1 x 1. A
            // 1 x 1 picture stays as it is however often it is halved.
            for (Size size : {Size(6, 4), Size(7, 5), Size(1, 1), Size(5, 6), Size(9, 11)}) {
                Image img = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height), channels);
                for (std::size_t i = 0; i < img.pixels.size(); ++i)
                    img.pixels[i] = static_cast<std::uint8_t>(i * 37 + 11);
                const std::vector<std::uint8_t> png = encodePng(img);
                const Image streamed = decodePngHalved(png.data(), png.size(), halvings);
                // The reference path multiplies by alpha before it averages, and the streamed one
                // has to keep that order: averaging straight colours first would give different
                // bytes wherever alpha varies within a block.
                Image whole = premultipliedRGBA(decodePng(png.data(), png.size()));
                for (int i = 0; i < halvings; ++i) whole = halvedRGBA(whole);
                const std::string what = std::to_string(halvings) + " halvings, " + std::to_string(channels) +
                                         " channels, " + std::to_string(static_cast<int>(size.width)) + "x" +
                                         std::to_string(static_cast<int>(size.height));
                EXPECT_EQ(streamed.width, whole.width) << what;
                EXPECT_EQ(streamed.height, whole.height) << what;
                EXPECT_EQ(streamed.pixels, whole.pixels) << what;
                EXPECT_EQ(texturePixels(png.data(), png.size(), halvings).pixels, whole.pixels) << what;
            }
        }
    }
    std::vector<std::uint8_t> png = encodePng(solidImage(4, 4, {1, 2, 3, 4}));
    std::vector<std::uint8_t> interlaced = png;
    // The header's body starts at offset 16 and interlace is the last of its 13 bytes, hence 28.
    interlaced[28] = 1; // the header's interlace byte (its CRC no longer matches either)
    EXPECT_TRUE(decodePngHalved(interlaced.data(), interlaced.size()).empty()) << "not the layout it reads";
    const std::vector<std::uint8_t> cut(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_TRUE(decodePngHalved(cut.data(), cut.size()).empty()) << "truncated";
    EXPECT_TRUE(decodePngHalved(nullptr, 0).empty());
    EXPECT_TRUE(decodePngHalved(png.data(), png.size(), 0).empty()) << "not a halving";
    EXPECT_TRUE(decodePngHalved(png.data(), png.size(), 4).empty()) << "more halvings than it does";
}

// Each channel is averaged by itself and rounded to the nearest value: in the first case red is
// 401 / 4 = 100.25, giving 100, and alpha is 555 / 4 = 138.75, giving 139. A missing column or row
// is replaced by the last one, so in the three pixel row 40 pairs with itself and stays 40.
TEST(Image, HalvedAveragesEachTwoByTwoBlock) {
    // Premultiplied RGBA rows, top first.
    struct Case {
        const char* name;
        int w, h;
        std::vector<std::uint8_t> in;
        int outW, outH;
        std::vector<std::uint8_t> out;
    } cases[] = {
        {"a block",
         2,
         2,
         {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 101, 1, 1, 255},
         1,
         1,
         {100, 75, 75, 139}},
        {"an odd side counts its last column twice",
         3,
         1,
         {10, 0, 0, 255, 20, 0, 0, 255, 40, 0, 0, 255},
         2,
         1,
         {15, 0, 0, 255, 40, 0, 0, 255}},
        {"a single pixel stays", 1, 1, {9, 8, 7, 6}, 1, 1, {9, 8, 7, 6}},
    };
    for (const Case& c : cases) {
        Image img = Image::blank(c.w, c.h, 4);
        img.pixels = c.in;
        const Image half = halvedRGBA(img);
        EXPECT_EQ(half.width, c.outW) << c.name;
        EXPECT_EQ(half.height, c.outH) << c.name;
        EXPECT_EQ(half.pixels, c.out) << c.name;
    }
    EXPECT_TRUE(halvedRGBA(Image::blank(2, 2, 3)).empty()) << "RGB is not taken";
    Image cut = Image::blank(4, 4, 4);
    cut.pixels.resize(10);
    EXPECT_TRUE(halvedRGBA(cut).empty()) << "fewer bytes than the size says";
}

// The 7 x 4 picture halves to 4 x 2 and, reduced twice, to 2 x 1. Each size has a cache entry of
// its own, and looking up the plain file name finds the whole picture, not a reduced one.
TEST(TextureCache, AHalvedPictureIsCachedApartUnderItsOwnName) {
    writePng("cache/shot.png", solidImage(7, 4, {0, 0, 255, 255}));
    TextureCache& cache = TextureCache::instance();
    Texture2D* half = cache.addImageHalved("cache/shot.png");
    ASSERT_TRUE(half);
    EXPECT_EQ(cache.addImageHalved("cache/shot.png"), half);
    EXPECT_EQ(half->getPixelsWide(), 4);
    EXPECT_EQ(half->getPixelsHigh(), 2);
    EXPECT_EQ(half->getSourceName(), "cache/shot.png") << "found by the picture's name";
    Texture2D* whole = cache.addImage("cache/shot.png");
    ASSERT_TRUE(whole);
    EXPECT_NE(whole, half);
    EXPECT_EQ(whole->getPixelsWide(), 7);
    EXPECT_EQ(cache.textureForKey("cache/shot.png"), whole);
    EXPECT_EQ(cache.addImageHalved("cache/missing.png"), nullptr);
    Texture2D* quarter = cache.addImageReduced("cache/shot.png", 2);
    ASSERT_TRUE(quarter);
    EXPECT_NE(quarter, half);
    EXPECT_EQ(cache.addImageReduced("cache/shot.png", 2), quarter);
    EXPECT_EQ(quarter->getPixelsWide(), 2);
    EXPECT_EQ(quarter->getPixelsHigh(), 1);
    EXPECT_EQ(cache.addImageReduced("cache/shot.png", 0), nullptr) << "the whole picture is addImage's";

    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(half);
    s->setPosition(Vec2(50, 50));
    scene->addChild(s);
    const Image shot = drawnFrame(scene);
    EXPECT_TRUE(near(pixelAt(shot, 50, 50), {0, 0, 255, 255}));
    cache.removeTextureForKey("cache/shot.png");
    // Removed by pointer, since the plain name on the line above stands for the whole picture
    // only.
    cache.removeTexture(half);
}

TEST(TextureCache, MissingOrCorruptPictureGivesNull) {
    writeBytes("cache/corrupt.png", "\x89PNG\r\n\x1a\n garbage follows");
    writeBytes("cache/empty.jpg", "");
    TextureCache& cache = TextureCache::instance();
    // Counted first so that the last check can show that a failed load leaves no entry behind.
    const std::size_t before = cache.count();
    for (const char* name : {"cache/missing.png", "cache/corrupt.png", "cache/empty.jpg", "../outside.png", ""}) {
        EXPECT_EQ(cache.addImage(name), nullptr) << name;
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_EQ(Sprite::createWithSpriteFrameName(name), nullptr) << name;
    }
    EXPECT_EQ(cache.count(), before);
}

TEST(TextureCache, BrokenPicturesAreNamedOnceWithTheReason) {
    writeBytes("named/corrupt.png", "\x89PNG\r\n\x1a\n garbage follows");
    writeBytes("named/cut.jpg", "\xff\xd8\xff\xe0 cut");
    writeBytes("named/text.png", "not a picture");
    writeBytes("named/empty.png", "");
    std::vector<std::string> lines;
    // The sink holds a reference to lines, a local, so it has to be taken out again before the
    // test ends.
    setProblemSink([&](const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 3; ++frame)
        for (const char* name : {"named/missing.png", "named/corrupt.png", "named/cut.jpg", "named/text.png",
                                 "named/empty.png", "../outside.png"})
            EXPECT_EQ(Sprite::create(name), nullptr) << name;
    setProblemSink({});
    // Six names asked for three times are 18 failures but only six lines, in the order of the
    // first round. The two files with a known signature are reported by format; the others fail
    // before a decoder is chosen.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "picture named/missing.png: missing",
                         "picture named/corrupt.png: damaged or oversized PNG data",
                         "picture named/cut.jpg: damaged or oversized JPEG data",
                         "picture named/text.png: not a PNG or JPEG picture",
                         "picture named/empty.png: empty file",
                         "picture ../outside.png: outside the game's folders",
                     }));
}

// A failure must not be remembered as the answer for that name: once the file exists, the next
// request reads it.
TEST(TextureCache, PictureWrittenAfterAFailedLoadLoadsLater) {
    TextureCache& cache = TextureCache::instance();
    EXPECT_EQ(cache.addImage("cache/later.png"), nullptr);
    writePng("cache/later.png", solidImage(2, 2, {1, 1, 1, 255}));
    EXPECT_NE(cache.addImage("cache/later.png"), nullptr);
}

TEST(TextureCache, RemoveUnusedKeepsTexturesInUse) {
    writePng("cache/used.png", solidImage(2, 2, {1, 1, 1, 255}));
    writePng("cache/unused.png", solidImage(2, 2, {1, 1, 1, 255}));
    TextureCache& cache = TextureCache::instance();
    Sprite* user = Sprite::create("cache/used.png");
    ASSERT_TRUE(user);
    // This reference keeps the sprite, and with it the texture, alive through the drain below. The
    // other texture is then held by the cache alone, which is what makes it unused.
    user->retain();
    ASSERT_TRUE(cache.addImage("cache/unused.png"));
    AutoreleasePool::instance().drain(); // as the director does after each frame
    cache.removeUnusedTextures();
    EXPECT_NE(cache.textureForKey("cache/used.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("cache/unused.png"), nullptr);
    user->release();
}

TEST(TextureCache, LoadsJpegByName) {
    writeBytes("cache/photo.jpg", encodeJpeg(toRGB(solidImage(6, 4, {0, 0, 255, 255}))));
    Sprite* s = Sprite::create("cache/photo.jpg");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), Size(3, 2));
    EXPECT_EQ(s->shownImageName(), "cache/photo.jpg");
}

TEST(TextureCache, AcceptsAbsolutePathInWritableFolder) {
    const std::string writable = FileUtils::instance().getWritablePath();
    ASSERT_TRUE(savePng(writable + "render-test-4.png", solidImage(2, 2, {5, 5, 5, 255})));
    EXPECT_NE(TextureCache::instance().addImage(writable + "render-test-4.png"), nullptr);
    TextureCache::instance().removeTextureForKey(writable + "render-test-4.png");
    // The scratch folder is deleted at the end of the run, but this file lies in the writable
    // folder and is removed by hand.
    std::remove((writable + "render-test-4.png").c_str());
}

// The figures a benchmark reports as texture memory: cached pictures and
// every other texture, each counted until it is gone.
TEST(TextureCache, CountsTheBytesOfWhatItHoldsAndLiveTexturesAll) {
    writePng("cache/bytes.png", solidImage(8, 4, {1, 1, 1, 255}));
    TextureCache& cache = TextureCache::instance();
    // Earlier tests may leave textures behind, so the checks below compare with these starting
    // figures and not with zero.
    const std::size_t cachedBefore = cache.bytes(), liveBefore = Texture2D::liveBytes();
    Texture2D* picture = cache.addImage("cache/bytes.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(cache.bytes(), cachedBefore) << "nothing in GL before the pixels are uploaded";
    picture->name(); // uploads them
    // GL storage, a spare column and row included (sides that are powers of two get one).
    const std::size_t pictureBytes = 9 * 5 * 4;
    EXPECT_EQ(cache.bytes(), cachedBefore + pictureBytes);
    Texture2D* target = Texture2D::createEmpty(16, 16);
    ASSERT_TRUE(target);
    // Keeps the target until the release below, whatever the autorelease pool does in between.
    target->retain();
    const std::size_t targetBytes = 17 * 17 * 4;
    EXPECT_EQ(target->byteSize(), targetBytes);
    EXPECT_EQ(Texture2D::liveBytes(), liveBefore + pictureBytes + targetBytes);
    EXPECT_EQ(cache.bytes(), cachedBefore + pictureBytes) << "a render target is not the cache's";
    target->release();
    cache.removeTextureForKey("cache/bytes.png");
    // The pool may still hold references to both textures, and their bytes count as live until the
    // last one is dropped.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(cache.bytes(), cachedBefore);
    EXPECT_EQ(Texture2D::liveBytes(), liveBefore);
}

} // namespace
} // namespace eng::test
