// Sprites: sub-rectangles, flips, texture changes, frame animation.
#include "GLFixture.h"

#include "engine/render/Animation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace eng::test {
namespace {

// 10 x 10 points: left half red, right half green.
Texture2D* halves() {
    // The image is 20 x 20 pixels for 10 x 10 points, two pixels to a point, so column 10, where
    // green starts, is x = 5 in the rectangles and positions used by the tests.
    Image img = solidImage(20, 20, {255, 0, 0, 255});
    // Only the red and green bytes are rewritten; blue and alpha keep what solidImage filled in,
    // so the right half stays opaque.
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) img.pixels[(y * 20 + x) * 4] = 0, img.pixels[(y * 20 + x) * 4 + 1] = 255;
    return Texture2D::createWithImage(img);
}

// Draws the sprite alone on a fully transparent target, so an alpha of 0 in the result means that
// the sprite did not cover that spot. It moves the sprite to p, replacing any position set before.
Image renderAt(Sprite* s, Vec2 p, float w, float h) {
    RenderTexture* rt = RenderTexture::create(w, h);
    rt->clear(0, 0, 0, 0);
    s->setPosition(p);
    rt->drawNode(s);
    return rt->readPixels();
}

TEST(Sprite, FlipXMirrorsThePicture) {
    Sprite* s = Sprite::createWithTexture(halves());
    s->setFlipX(true);
    const Image img = renderAt(s, Vec2(5, 5), 10, 10);
    // Unflipped, x = 2 would be red and x = 8 green, so each check fails if the flip is ignored.
    EXPECT_EQ(pixelAt(img, 2, 5).g, 255);
    EXPECT_EQ(pixelAt(img, 8, 5).r, 255);
}

TEST(Sprite, SubRectangleShowsThatPart) {
    Sprite* s = Sprite::createWithTexture(halves(), Rect(5, 0, 5, 10));
    EXPECT_EQ(s->getContentSize(), Size(5, 10));
    // Centred on x = 2.5, the 5-point-wide sprite covers 0 to 5. That puts x = 7 outside it, where
    // the whole texture would still have drawn.
    const Image img = renderAt(s, Vec2(2.5f, 5), 10, 10);
    EXPECT_EQ(pixelAt(img, 2, 5).g, 255);
    EXPECT_EQ(pixelAt(img, 7, 5).a, 0);
}

// A strip growing leftward from the right edge, anchored at its right
// edge, as the smoothie's cream layers are: rect (w - k, 0, k, h).
TEST(Sprite, GrowingStripPastThePictureShowsOnlyThePicture) {
    Texture2D* t = halves();
    Sprite* s = Sprite::createWithTexture(t, Rect(10, 0, 0, 10));
    s->setAnchorPoint(Vec2(1, 0));
    for (float k : {3.0f, 10.0f, 14.0f}) {
        // The rectangle's left edge goes negative once k passes the picture's width of 10: k = 3
        // gives x = 7, k = 10 gives 0 and k = 14 gives -4. The content size must still follow k,
        // not the part that has a picture.
        s->setTextureRect(Rect(10 - k, 0, k, 10));
        EXPECT_EQ(s->getContentSize().width, k);
        // With its right edge held at x = 20 the strip covers 20 - k to 20, so for k = 14 it spans
        // 6 to 20 and the picture fills only 10 to 20.
        const Image img = renderAt(s, Vec2(20, 0), 20, 10);
        EXPECT_EQ(pixelAt(img, 19, 5).g, 255) << k;
        EXPECT_EQ(pixelAt(img, 20 - k - 0.5f, 5).a, 0) << "left of the strip, k " << k;
        if (k >= 10) {
            EXPECT_EQ(pixelAt(img, 11, 5).r, 255) << k;
        }
        // For k = 14 this samples x = 6.5, inside the sprite but 3.5 points left of the picture.
        // It must stay clear, not repeat the red edge texels.
        if (k > 10) {
            EXPECT_EQ(pixelAt(img, 20 - k + 0.5f, 5).a, 0) << "past the picture, k " << k;
        }
    }
}

TEST(Sprite, SetTextureInPlaceKeepsRectAndPlace) {
    Sprite* s = Sprite::createWithTexture(halves());
    s->setPosition(Vec2(5, 5));
    // The replacement has the same 20 x 20 pixels, so the content size is expected to stay at 10 x
    // 10 points while the colour changes.
    Texture2D* blue = Texture2D::createWithImage(solidImage(20, 20, {0, 0, 255, 255}));
    s->setTexture(blue);
    EXPECT_EQ(s->getTexture(), blue);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(pixelAt(renderAt(s, Vec2(5, 5), 10, 10), 5, 5).b, 255);
}

TEST(Sprite, EmptySpriteDrawsNothing) {
    Sprite* s = Sprite::create();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(s->shownImageName(), "");
    EXPECT_EQ(pixelAt(renderAt(s, Vec2(5, 5), 10, 10), 5, 5).a, 0);
}

TEST(Animate, StepsThroughFramesAndRestoresTheOriginal) {
    Texture2D* t = halves();
    std::vector<SpriteFrame*> frames = {SpriteFrame::create(t, Rect(0, 0, 5, 10)),
                                        SpriteFrame::create(t, Rect(5, 0, 5, 10)),
                                        SpriteFrame::create(t, Rect(0, 0, 10, 10))};
    for (bool restore : {true, false}) {
        Animation* anim = Animation::create(frames, 0.1f);
        anim->setRestoreOriginalFrame(restore);
        // The starting rectangle differs from all three frames, so the check after stop() can tell
        // a restored original from a frame left showing.
        Sprite* s = Sprite::createWithTexture(t, Rect(0, 0, 2, 2));
        Animate* a = Animate::create(anim);
        ASSERT_TRUE(a);
        EXPECT_FLOAT_EQ(a->getDuration(), 0.3f);
        a->startWithTarget(s);
        // update() takes the elapsed fraction of the whole duration, not seconds. With three equal
        // frames, 0 shows the first, 1/3 the second, and 1 must stay on the last instead of
        // stepping past the end.
        a->update(0.0f);
        EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 5, 10));
        a->update(1.0f / 3.0f); // exactly at the second frame's start
        EXPECT_EQ(s->getTextureRect(), Rect(5, 0, 5, 10));
        a->update(1.0f);
        EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 10, 10));
        a->stop();
        EXPECT_EQ(s->getTextureRect(), restore ? Rect(0, 0, 2, 2) : Rect(0, 0, 10, 10)) << restore;
    }
}

TEST(Animate, LoopsRepeatTheFrames) {
    Texture2D* t = halves();
    Animation* anim = Animation::create(
        {SpriteFrame::create(t, Rect(0, 0, 5, 10)), SpriteFrame::create(t, Rect(5, 0, 5, 10))}, 0.1f, 2);
    Sprite* s = Sprite::createWithTexture(t);
    Animate* a = Animate::create(anim);
    // Two frames of 0.1 s played twice make four steps in 0.4 s. A fraction of 0.6 is 2.4 steps
    // in, so step 2, the first frame again; 0.8 is 3.2 steps in, so step 3, the second frame.
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    a->startWithTarget(s);
    a->update(0.6f); // second loop, first frame
    EXPECT_EQ(s->getTextureRect().origin.x, 0);
    a->update(0.8f);
    EXPECT_EQ(s->getTextureRect().origin.x, 5);
}

TEST(Animate, EmptyAnimationOrNonSpriteTargetIsHarmless) {
    // An animation without frames still yields an Animate, and running it must leave the sprite's
    // size alone; only a null animation, checked last, yields null.
    Animate* a = Animate::create(Animation::create());
    ASSERT_TRUE(a);
    Sprite* s = Sprite::createWithTexture(halves());
    a->startWithTarget(s);
    a->update(0.5f);
    a->stop();
    EXPECT_EQ(s->getContentSize(), Size(10, 10));

    Animate* b = Animate::create(Animation::create({SpriteFrame::create(halves(), Rect(0, 0, 1, 1))}, 0.1f));
    // A plain Node has no texture rectangle to change, so this part passes if starting, updating
    // and stopping simply get through.
    Node* plain = Node::create();
    b->startWithTarget(plain);
    b->update(1.0f);
    b->stop();
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
} // namespace eng::test
