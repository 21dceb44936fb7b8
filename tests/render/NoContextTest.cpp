// Without any GL context (logic tests of other modules run so) pictures
// still load to their sizes and drawing calls do nothing.
#include "engine/base/AutoreleasePool.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

TEST(NoContext, PicturesKeepTheirSizesAndDrawingIsANoOp) {
    char pattern[] = "/tmp/ls-render-nogl-XXXXXX";
    // mkdtemp swaps the X's for unique characters inside pattern itself, so it must be a writable
    // array, and from here on it holds the real folder name that dir and the final remove_all use.
    ASSERT_TRUE(mkdtemp(pattern));
    const std::string dir = std::string(pattern) + "/";
    FileUtils::instance().setResourceRoot(dir);
    Image img = Image::blank(8, 6, 4);
    ASSERT_TRUE(savePng(dir + "p.png", img));

    // A null renderer is the expected answer here, not a failure to set up: the rest of the test
    // runs without one.
    EXPECT_EQ(Renderer::create(), nullptr);
    Sprite* s = Sprite::create("p.png");
    ASSERT_TRUE(s);
    // Sizes count two pixels per point, so 8 x 6 pixels make 4 x 3 points.
    EXPECT_EQ(s->getContentSize(), Size(4, 3));
    EXPECT_EQ(s->getTexture()->name(), 0u);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);

    RenderTexture* rt = RenderTexture::create(320, 480);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->getContentSize(), Size(320, 480));
    rt->begin();
    rt->drawNode(s);
    rt->end();
    rt->clear(1, 0, 0, 1);
    EXPECT_TRUE(rt->readPixels().empty());
    EXPECT_FALSE(rt->saveToFile(dir + "out.png"));

    // The pool lets go of the sprite and target first; the cache is emptied after that.
    AutoreleasePool::instance().drain();
    TextureCache::instance().removeAllTextures();
    std::filesystem::remove_all(pattern);
}

} // namespace
} // namespace eng
