// Blend functions as the game uses them, checked on real pixels.
#include "GLFixture.h"

#include "engine/image/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng::test {
namespace {

// Image sizes are in pixels and positions in points, two pixels to the point: a 40 x 40 picture
// covers 20 x 20 points around centre.
Sprite* spriteOf(const Image& img, Vec2 centre) {
    Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(img));
    s->setPosition(centre);
    return s;
}

TEST(Blending, SourceOverOfPremultipliedPicture) {
    // The 20-point target is 40 pixels wide, the same as the picture, so the quad covers the whole
    // target and the centre pixel lies far from any edge.
    RenderTexture* rt = RenderTexture::create(20, 20);
    rt->beginWithClear(0, 0, 1, 1);
    // Straight (255, 0, 0, 128): premultiplied on load to (128, 0, 0, 128).
    rt->drawNode(spriteOf(solidImage(40, 40, {255, 0, 0, 128}), Vec2(10, 10)));
    rt->end();
    // 128 + 0, 0, 0 + 255 * (1 - 128/255)
    EXPECT_TRUE(near(pixelAt(rt->readPixels(), 10, 10), {128, 0, 127, 255}));
}

TEST(Blending, TintAndOpacityScaleThePremultipliedColour) {
    RenderTexture* rt = RenderTexture::create(20, 20);
    Sprite* s = spriteOf(solidImage(40, 40, {255, 255, 255, 255}), Vec2(10, 10));
    // Tint and opacity both multiply the colour, while opacity alone multiplies alpha. Green: 255
    // * 128/255 * 128/255 = 64; alpha: 255 * 128/255 = 128. The values read back are
    // premultiplied.
    s->setColor(Color3B{255, 128, 0});
    s->setOpacity(128);
    rt->clear(0, 0, 0, 0);
    rt->drawNode(s);
    EXPECT_TRUE(near(pixelAt(rt->readPixels(), 10, 10), {128, 64, 0, 128}));
}

TEST(Blending, EraseCutsBrushShapedHoleToTransparency) {
    RenderTexture* rt = RenderTexture::create(40, 40);
    rt->clear(0, 1, 0, 1);
    Sprite* brush = spriteOf(discImage(32), Vec2(20, 20)); // 16 points across
    // Erase multiplies what the target holds, alpha included, by one minus the brush's alpha.
    // Alpha 255 leaves nothing and alpha 0 changes nothing, so the checks below can ask for exact
    // values.
    brush->setBlendFunc(kBlendErase);
    rt->drawNode(brush);
    const Image img = rt->readPixels();
    EXPECT_TRUE(near(pixelAt(img, 20, 20), {0, 0, 0, 0}, 0)) << "centre of the brush";
    // 6 points from the centre is 12 pixels, inside the disc's radius of 15.
    EXPECT_TRUE(near(pixelAt(img, 14, 20), {0, 0, 0, 0}, 0)) << "inside the disc";
    // The brush quad spans 12 to 28 points, so this pixel is inside the quad. It is 7.5 points off
    // on both axes, about 10.6 along the diagonal, which is beyond the disc's 7.5.
    EXPECT_TRUE(near(pixelAt(img, 12.5f, 12.5f), {0, 255, 0, 255}, 0)) << "brush square corner, outside the disc";
    EXPECT_TRUE(near(pixelAt(img, 2, 2), {0, 255, 0, 255}, 0)) << "away from the brush";
}

TEST(Blending, EraseByHalfOpaqueBrushKeepsHalf) {
    RenderTexture* rt = RenderTexture::create(10, 10);
    rt->clear(1, 1, 1, 1);
    Sprite* brush = spriteOf(solidImage(20, 20, {0, 0, 0, 255}), Vec2(5, 5));
    // Alpha becomes 128, so each channel keeps 255 * (1 - 128/255) = 127. Colour and alpha shrink
    // together, which leaves the target premultiplied.
    brush->setOpacity(128);
    brush->setBlendFunc(kBlendErase);
    rt->drawNode(brush);
    EXPECT_TRUE(near(pixelAt(rt->readPixels(), 5, 5), {127, 127, 127, 127}));
}

TEST(Blending, SilhouetteOnColouredClearGivesColourTimesAlpha) {
    // Left half opaque, right half a quarter opaque; the colour of the
    // picture itself must not show.
    Image img = solidImage(40, 20, {0, 0, 255, 255});
    // Only the alpha byte of columns 20 to 39 changes. The blue stays at full strength there, so
    // any leak of the picture's colour would show in both halves.
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) img.pixels[(y * 40 + x) * 4 + 3] = 64;
    RenderTexture* rt = RenderTexture::create(20, 10);
    // The clear colour is the colour of the silhouette. Blending touches only pixels under the
    // quad, so the picture has to cover the whole target (40 x 20 pixels for 20 x 10 points); an
    // uncovered pixel would keep the full clear colour.
    rt->beginWithClear(1.0f, 0.5f, 0.0f, 1.0f);
    Sprite* s = spriteOf(img, Vec2(10, 5));
    s->setBlendFunc(kBlendSilhouette);
    rt->drawNode(s);
    rt->end();
    const Image out = rt->readPixels();
    EXPECT_TRUE(near(pixelAt(out, 5, 5), {255, 128, 0, 255}));
    // Target times picture alpha: (255, 128, 0, 255) * 64/255 = (64, 32, 0, 64).
    EXPECT_TRUE(near(pixelAt(out, 15, 5), {64, 32, 0, 64}));
}

TEST(Blending, TargetIntoTargetKeepsPremultipliedColour) {
    RenderTexture* a = RenderTexture::create(20, 20);
    a->clear(0, 0, 0, 0);
    a->drawNode(spriteOf(solidImage(40, 40, {128, 255, 0, 128}), Vec2(10, 10)));
    // The straight (128, 255, 0, 128) is held premultiplied: 128 * 128/255 = 64 and 255 * 128/255
    // = 128. This reading, not a constant, is what the copy is compared with below.
    const Color4B inA = pixelAt(a->readPixels(), 10, 10);
    EXPECT_TRUE(near(inA, {64, 128, 0, 128}));

    RenderTexture* b = RenderTexture::create(20, 20);
    b->clear(0, 0, 0, 0);
    a->setPosition(Vec2(10, 10));
    b->drawNode(a);
    // Straight-alpha blending of the copy would halve the colour again.
    EXPECT_TRUE(near(pixelAt(b->readPixels(), 10, 10), inA, 1));
}

TEST(Blending, TargetSpriteCanBeTintedAndMoved) {
    RenderTexture* a = RenderTexture::create(10, 10);
    a->clear(1, 1, 1, 1);
    // The tint belongs to the sprite that shows the target, not to the pixels stored in it: white
    // times (255, 0, 0) comes out red when a is drawn into b.
    a->getSprite()->setColor(Color3B{255, 0, 0});
    a->getSprite()->setPosition(Vec2(15, 5)); // its centre, in the target node's space
    RenderTexture* b = RenderTexture::create(20, 10);
    b->clear(0, 0, 0, 0);
    a->setPosition(Vec2(5, 5));
    b->drawNode(a);
    const Image out = b->readPixels();
    // With the sprite moved to the right, its usual place must stay empty.
    EXPECT_TRUE(near(pixelAt(out, 5, 5), {0, 0, 0, 0}, 0));
    EXPECT_TRUE(near(pixelAt(out, 15, 5), {255, 0, 0, 255}, 0));
}

TEST(Blending, TargetNodeOpacityFadesItsPicture) {
    RenderTexture* a = RenderTexture::create(10, 10);
    a->clear(1, 1, 1, 1);
    // Here opacity and tint are set on the target node instead of its sprite, and must still reach
    // the picture: white becomes (255, 0, 255), then times 128/255 gives (128, 0, 128, 128).
    a->setOpacity(128);
    a->setColor(Color3B{255, 0, 255});
    a->setPosition(Vec2(5, 5));
    RenderTexture* b = RenderTexture::create(10, 10);
    b->clear(0, 0, 0, 0);
    b->drawNode(a);
    EXPECT_TRUE(near(pixelAt(b->readPixels(), 5, 5), {128, 0, 128, 128}));
}

TEST(Blending, TargetIsUpright) {
    // Red top half, blue bottom half in the picture.
    Image img = solidImage(20, 20, {0, 0, 255, 255});
    // Image rows are stored from the top, so the first 10 rows of 20 pixels are the upper half.
    // Green and alpha already have the right values.
    for (std::size_t i = 0; i < 10 * 20 * 4; i += 4) img.pixels[i] = 255, img.pixels[i + 2] = 0;
    RenderTexture* a = RenderTexture::create(10, 10);
    a->clear(0, 0, 0, 0);
    a->drawNode(spriteOf(img, Vec2(5, 5)));
    RenderTexture* b = RenderTexture::create(10, 10);
    b->clear(0, 0, 0, 0);
    a->setPosition(Vec2(5, 5));
    b->drawNode(a);
    // Reading both targets tells a flip made while drawing into a from one made while drawing a
    // into b. Points count upwards: y = 8 is image row 19 - 16 = 3, red, and y = 2 is row 15,
    // blue.
    for (RenderTexture* rt : {a, b}) {
        const Image out = rt->readPixels();
        EXPECT_TRUE(near(pixelAt(out, 5, 8), {255, 0, 0, 255}, 0));
        EXPECT_TRUE(near(pixelAt(out, 5, 2), {0, 0, 255, 255}, 0));
    }
}

TEST(Blending, SavedTargetLoadsBackWithTheSameColour) {
    // A picture saved from a target and shown again (a drawing kept in the
    // album) must not darken at its soft edges on every round trip.
    RenderTexture* a = RenderTexture::create(10, 10);
    a->clear(0, 0, 0, 0);
    a->drawNode(spriteOf(solidImage(20, 20, {200, 100, 40, 128}), Vec2(5, 5)));
    // Premultiplied, this is about (100, 50, 20, 128). Saving has to divide by alpha again: 100 *
    // 255/128 = 199, within the tolerance of the original 200.
    const Color4B drawn = pixelAt(a->readPixels(), 5, 5);
    ASSERT_TRUE(a->saveToFile(GLEnvironment::resourceDir() + "saved-target.png"));

    const Image file = loadImage(GLEnvironment::resourceDir() + "saved-target.png");
    // Must hold before pixels[3] is read as alpha; with three channels that byte would be the next
    // pixel's red.
    ASSERT_EQ(file.channels, 4);
    EXPECT_TRUE(near(Color4B{file.pixels[0], file.pixels[1], file.pixels[2], file.pixels[3]}, {200, 100, 40, 128}))
        << "files hold straight alpha";

    // The name is looked up under the resource root, which is the folder the file was just saved
    // to. Loading premultiplies once; had the file held premultiplied colour, red would fall from
    // 100 to 50 here.
    Sprite* shown = Sprite::create("saved-target.png");
    ASSERT_TRUE(shown);
    shown->setPosition(Vec2(5, 5));
    RenderTexture* b = RenderTexture::create(10, 10);
    b->clear(0, 0, 0, 0);
    b->drawNode(shown);
    EXPECT_TRUE(near(pixelAt(b->readPixels(), 5, 5), drawn));
    // The cache outlives the test, so without this a later load of the same name could get this
    // picture instead of its own file.
    TextureCache::instance().removeTextureForKey("saved-target.png");
}

} // namespace
} // namespace eng::test
