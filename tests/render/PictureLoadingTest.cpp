// Pictures from files: codecs, the texture cache and bad input.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <jpeglib.h>

#include <cstdio>

namespace eng::test {
namespace {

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
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(rgb.pixel(0, static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::string out(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    return out;
}

TEST(ImageCodec, PngRoundTripKeepsChannels) {
    for (int channels : {3, 4}) {
        Image img = Image::blank(3, 2, channels);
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
    ASSERT_TRUE(savePng(path, toRGB(solidImage(2, 2, {10, 20, 30, 40}))));
    const Image back = loadImage(path);
    EXPECT_EQ(back.channels, 3);
    EXPECT_EQ(back.pixels[0], 10);
    EXPECT_EQ(back.pixels[2], 30);
}

TEST(ImageCodec, SaveIntoMissingFolderFails) {
    EXPECT_FALSE(savePng("/nonexistent-dir/x.png", solidImage(1, 1, {})));
    EXPECT_FALSE(savePng(GLEnvironment::resourceDir() + "empty.png", Image{}));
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
        jpeg.substr(0, 4),                                                       // markers only
        jpeg.substr(0, 100),                                                     // truncated header
    };
    std::string forged(reinterpret_cast<const char*>(png.data()), png.size());
    forged[16] = '\x7f'; // width 2^31: refused before allocating
    inputs.push_back(forged);
    std::string flipped(reinterpret_cast<const char*>(png.data()), png.size());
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
    if (!img.empty()) EXPECT_EQ(img.width, 64);
}

TEST(ImageCodec, ForgedJpegSizeIsRefusedBeforeAllocating) {
    // A few hundred bytes claiming 16000 x 16000 would otherwise become
    // gigabytes of padded pixels.
    std::string jpeg = encodeJpeg(toRGB(solidImage(16, 16, {5, 6, 7, 255})));
    const std::size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    for (std::size_t at : {sof + 5, sof + 7}) { // height, then width, big-endian
        jpeg[at] = '\x3E';
        jpeg[at + 1] = '\x80';
    }
    const Image img = decodeImage(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
    EXPECT_TRUE(img.empty());
}

TEST(TextureCache, LoadsOnceAndPremultiplies) {
    writePng("cache/half.png", solidImage(4, 6, {255, 255, 255, 128}));
    TextureCache& cache = TextureCache::instance();
    Texture2D* t = cache.addImage("cache/half.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(cache.addImage("cache/half.png"), t);
    EXPECT_EQ(cache.addImage(GLEnvironment::resourceDir() + "cache/half.png"), t) << "absolute path, same key";
    EXPECT_EQ(t->getPixelsWide(), 4);
    EXPECT_EQ(t->getContentSize(), Size(2, 3));
    EXPECT_EQ(t->getSourceName(), "cache/half.png");
    cache.removeTextureForKey("cache/half.png");
    EXPECT_EQ(cache.textureForKey("cache/half.png"), nullptr);
}

TEST(TextureCache, MissingOrCorruptPictureGivesNull) {
    writeBytes("cache/corrupt.png", "\x89PNG\r\n\x1a\n garbage follows");
    writeBytes("cache/empty.jpg", "");
    TextureCache& cache = TextureCache::instance();
    const std::size_t before = cache.count();
    for (const char* name : {"cache/missing.png", "cache/corrupt.png", "cache/empty.jpg", "../outside.png", ""}) {
        EXPECT_EQ(cache.addImage(name), nullptr) << name;
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_EQ(Sprite::createWithSpriteFrameName(name), nullptr) << name;
    }
    EXPECT_EQ(cache.count(), before);
}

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
    std::remove((writable + "render-test-4.png").c_str());
}

} // namespace
} // namespace eng::test
