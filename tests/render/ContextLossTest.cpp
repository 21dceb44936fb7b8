// A lost GL context: everything on the screen and in every render target
// comes back with the same pixels in the new one, whichever way it was
// made, and what is kept for it stays bounded.
#include "GLFixture.h"

#include "engine/render/BlendFunc.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/GLContextLoss.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <vector>

namespace eng::test {
namespace {

Sprite* at(Sprite* s, float x, float y) {
    if (s) s->setPosition(Vec2(x, y));
    return s;
}

// A striped picture made at run time (as a glyph atlas is), drawn pixel-exact.
Texture2D* stripes() {
    std::vector<std::uint8_t> px(8 * 8 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        const bool on = (i / 4) % 2 == 0;
        px[i] = on ? 255 : 0;
        px[i + 1] = on ? 0 : 128;
        px[i + 2] = 0;
        px[i + 3] = 255;
    }
    Texture2D* t = Texture2D::createWithPremultipliedRGBA(px.data(), 8, 8);
    if (t) t->setAliasTexParameters();
    return t;
}

void dabs(RenderTexture* target, Sprite* brush, int count, float y) {
    target->begin();
    for (int i = 0; i < count; ++i) {
        brush->setPosition(Vec2(10.0f + static_cast<float>(i % 100), y + static_cast<float>(i / 100)));
        target->drawNode(brush);
    }
    target->end();
}

TEST(ContextLoss, EveryPictureAndEveryTargetComesBackWithTheSamePixels) {
    writePng("loss/file.png", solidImage(12, 12, {10, 200, 30, 255}));
    writePng("loss/packed.png", solidImage(6, 6, {200, 10, 90, 255}));
    writePng("loss/brush.png", discImage(8));
    Scene* scene = Scene::create();
    RefPtr<Scene> keep(scene);
    scene->addChild(at(Sprite::create("loss/file.png"), 20, 400));
    Sprite* packed = at(Sprite::create("loss/packed.png"), 40, 400);
    scene->addChild(packed);
    ASSERT_EQ(PictureAtlas::packSprites(packed), 1);
    Texture2D* made = stripes();
    ASSERT_TRUE(made);
    Sprite* madeSprite = at(Sprite::createWithTexture(made), 60, 400);
    madeSprite->setScale(3);
    scene->addChild(madeSprite);

    Sprite* brush = Sprite::create("loss/brush.png");
    ASSERT_TRUE(brush);
    RefPtr<Sprite> keepBrush(brush);
    // Strokes kept as drawings.
    RenderTexture* strokes = RenderTexture::create(120, 80);
    ASSERT_TRUE(strokes);
    strokes->setPosition(Vec2(60, 300));
    dabs(strokes, brush, 40, 20);
    brush->setBlendFunc(kBlendErase);
    dabs(strokes, brush, 5, 20);
    brush->setBlendFunc(BlendFunc{blend::kOne, blend::kOneMinusSrcAlpha});
    // Cleared to a colour, then drawn from another target: read back.
    RenderTexture* flat = RenderTexture::create(120, 80);
    ASSERT_TRUE(flat);
    flat->setPosition(Vec2(200, 300));
    flat->clear(0, 0, 0.5f, 0.5f);
    strokes->setPosition(Vec2(60, 40));
    flat->drawNode(strokes);
    strokes->setPosition(Vec2(60, 300));
    // Past the journal's length: read back, then drawn on.
    RenderTexture* long_ = RenderTexture::create(120, 80);
    ASSERT_TRUE(long_);
    long_->setPosition(Vec2(60, 200));
    dabs(long_, brush, static_cast<int>(TargetJournal::kMaxQuads) + 10, 10);
    dabs(long_, brush, 3, 60);
    // Clipped by a stencil inside a target.
    RenderTexture* clipped = RenderTexture::create(120, 80, true);
    ASSERT_TRUE(clipped);
    clipped->setPosition(Vec2(200, 200));
    {
        ClippingNode* clip = ClippingNode::create(at(Sprite::create("loss/brush.png"), 30, 30));
        clip->setAlphaThreshold(0.5f);
        Sprite* inside = at(Sprite::create("loss/file.png"), 30, 30);
        inside->setScale(4);
        clip->addChild(inside);
        clipped->drawNode(clip);
    }
    for (RenderTexture* t : {strokes, flat, long_, clipped}) scene->addChild(t);

    EXPECT_TRUE(strokes->journal().copy().empty()) << "plain strokes are replayed, not read back";
    EXPECT_FALSE(flat->journal().copy().empty());
    EXPECT_FALSE(long_->journal().copy().empty());
    // The copy leaves out what is transparent, and the quads after it are few.
    EXPECT_LT(long_->journal().bytes(), 240u * 160u * 4u);

    const Image before = drawnFrame(scene);
    std::vector<Image> targets;
    for (RenderTexture* t : {strokes, flat, long_, clipped}) targets.push_back(t->readPixels());

    ASSERT_TRUE(GLEnvironment::loseContext());
    EXPECT_NE(made->name(), 0u);
    const Image after = drawnFrame(scene);
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    EXPECT_TRUE(before.pixels == after.pixels) << "the screen differs after the loss";
    int i = 0;
    for (RenderTexture* t : {strokes, flat, long_, clipped})
        EXPECT_TRUE(t->readPixels().pixels == targets[static_cast<std::size_t>(i++)].pixels) << "target " << i;

    // Drawing goes on as before in the new context, and a second loss is as the first.
    dabs(strokes, brush, 10, 50);
    const Image drawnOn = strokes->readPixels();
    ASSERT_TRUE(GLEnvironment::loseContext());
    EXPECT_TRUE(strokes->readPixels().pixels == drawnOn.pixels);
}

TEST(ContextLoss, PicturesMadeWhileThereIsNoContextComeWithTheNextOne) {
    gl::contextLost();
    gl::contextLost(); // told twice: harmless
    Texture2D* made = stripes();
    RefPtr<Texture2D> keep(made);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), 0u);
    ASSERT_TRUE(GLEnvironment::loseContext());
    EXPECT_NE(made->name(), 0u);
    Sprite* s = at(Sprite::createWithTexture(made), 100, 100);
    s->setScale(2);
    const Image frame = drawnFrame(s);
    EXPECT_TRUE(near(pixelAt(frame, 100 - 4 + 0.25f, 100), Color4B{255, 0, 0, 255}));
}

} // namespace
} // namespace eng::test
