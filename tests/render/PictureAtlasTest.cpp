// Pictures packed into shared pages: a tree of sprites showing small
// files draws from one texture in one draw call and looks the same.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng::test {
namespace {

Sprite* spriteAt(const std::string& file, float x, float y) {
    Sprite* s = Sprite::create(file);
    if (s) s->setPosition(Vec2(x, y));
    return s;
}

// Cells: a frame with a picture on it, frame and picture from different
// files, as a choice grid has them.
TEST(PictureAtlas, PackedCellsDrawFromOnePageInOneCallAndLookTheSame) {
    writePng("atlas/frame.png", solidImage(16, 16, {0, 0, 255, 255}));
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {255, 255, 0, 255}};
    for (int i = 0; i < 3; ++i) writePng("atlas/pic" + std::to_string(i) + ".png", solidImage(8, 8, colours[i]));
    // Too big to pack: stays as it is.
    writePng("atlas/big.png", solidImage(PictureAtlas::kMaxPackedSide + 2, 4, {9, 9, 9, 255}));

    Scene* scene = Scene::create();
    RefPtr<Scene> keep(scene); // past the pool's drain below
    for (int i = 0; i < 3; ++i) {
        Sprite* frame = spriteAt("atlas/frame.png", 20.0f + 20 * i, 20);
        ASSERT_TRUE(frame);
        Sprite* picture = spriteAt("atlas/pic" + std::to_string(i) + ".png", 4, 4);
        ASSERT_TRUE(picture);
        frame->addChild(picture);
        scene->addChild(frame);
    }
    Sprite* part = Sprite::create("atlas/pic0.png", Rect(0, 0, 2, 2)); // part of a picture: left alone
    Sprite* big = spriteAt("atlas/big.png", 200, 200);
    ASSERT_TRUE(part && big);
    scene->addChild(part);
    scene->addChild(big);
    Texture2D* partTexture = part->getTexture();
    Texture2D* bigTexture = big->getTexture();

    EXPECT_EQ(PictureAtlas::packSprites(scene), 6);
    Sprite* first = static_cast<Sprite*>(scene->getChildren()[0]);
    Texture2D* page = first->getTexture();
    // A loose picture nothing shows any more leaves the cache at once (no
    // worker decodes it for nothing); one still shown stays.
    EXPECT_FALSE(TextureCache::instance().textureForKey("atlas/frame.png"));
    EXPECT_FALSE(TextureCache::instance().textureForKey("atlas/pic1.png"));
    EXPECT_EQ(TextureCache::instance().textureForKey("atlas/pic0.png"), partTexture);
    for (int i = 0; i < 3; ++i) {
        auto* frame = static_cast<Sprite*>(scene->getChildren()[i]);
        EXPECT_EQ(frame->getTexture(), page);
        EXPECT_EQ(static_cast<Sprite*>(frame->getChildren()[0])->getTexture(), page);
        EXPECT_EQ(frame->getContentSize(), Size(8, 8));
        EXPECT_EQ(frame->shownImageName(), "atlas/frame.png");
    }
    EXPECT_EQ(part->getTexture(), partTexture);
    EXPECT_EQ(big->getTexture(), bigTexture);
    big->setVisible(false);
    part->setVisible(false);

    Renderer& r = GLEnvironment::renderer();
    const Image img = drawnFrame(scene);
    EXPECT_EQ(r.lastFrameStats().drawCalls, 1u);
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 20 * i;
        EXPECT_TRUE(near(pixelAt(img, x - 3.5f, 20), {0, 0, 255, 255}, 0)) << i; // the frame's edge
        EXPECT_TRUE(near(pixelAt(img, x, 20), colours[i], 0)) << i;              // the picture on it
    }

    // The one still shown stays as the next frame begins.
    AutoreleasePool::instance().drain();
    r.beginFrame();
    r.endFrame();
    EXPECT_EQ(TextureCache::instance().textureForKey("atlas/pic0.png"), partTexture);

    // Packing again, the pictures being frames already, changes nothing.
    EXPECT_EQ(PictureAtlas::packSprites(scene), 0);
}

// A frame list's frame may share a picture file's name and show another
// picture: a sprite showing the file keeps it.
TEST(PictureAtlas, FrameListFramesOfTheSameNameAreNotUsed) {
    writePng("atlas/named.png", solidImage(4, 4, {255, 0, 0, 255}));
    Texture2D* other = Texture2D::createWithImage(solidImage(4, 4, {0, 255, 0, 255}));
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(other, Rect(0, 0, 2, 2)), "atlas/named.png");
    Sprite* s = Sprite::create("atlas/named.png");
    ASSERT_TRUE(s);
    Texture2D* before = s->getTexture();
    EXPECT_EQ(PictureAtlas::packSprites(s), 0);
    EXPECT_EQ(s->getTexture(), before);
    SpriteFrameCache::instance().removeSpriteFrameByName("atlas/named.png");
    EXPECT_EQ(PictureAtlas::packSprites(nullptr), 0);
}

} // namespace
} // namespace eng::test
