// Stencil clipping: the liquid shows only where the mask is opaque.
#include "GLFixture.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace eng::test {
namespace {

// 20 x 20 points: left half opaque, right half alpha `rightAlpha`.
Sprite* halfMask(std::uint8_t rightAlpha) {
    Image img = solidImage(40, 40, {255, 255, 255, 255});
    // Only alpha differs between the halves; the colour is white throughout, so a case can turn on
    // nothing but the alpha threshold.
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) img.pixels[(y * 40 + x) * 4 + 3] = rightAlpha;
    Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(img));
    // Centred here, the mask covers 0 to 20 points on both axes, exactly the area of the 20 x 20
    // liquid, whose corner sits at the origin.
    s->setPosition(Vec2(10, 10));
    return s;
}

// The mask is handed to create() and shapes the clip, while the liquid is added as a child and is
// what gets clipped. The liquid is plain opaque red, so a pixel is either full red or untouched.
ClippingNode* clippedLiquid(Sprite* mask, float threshold, bool inverted) {
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(threshold);
    clip->setInverted(inverted);
    LayerColor* liquid = LayerColor::create(Color4B{255, 0, 0, 255}, 20, 20);
    clip->addChild(liquid);
    return clip;
}

// One row of the table below, run both in an off-screen target and on the frame. The name becomes
// part of the test's name, so it must be unique and made of letters and digits. The last two
// fields say in which half of the mask the liquid is expected.
struct ClipCase {
    const char* name;
    std::uint8_t maskRightAlpha;
    float threshold;
    bool inverted;
    bool leftShown, rightShown;
};

class ClippingCases : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClippingCases, InTargetWithStencil) {
    const ClipCase& c = GetParam();
    // The third argument asks for a stencil buffer. The check that follows stops the case early
    // without one, since the clip would then be ignored and the pixel checks would mislead.
    RenderTexture* rt = RenderTexture::create(20, 20, true);
    ASSERT_TRUE(rt->hasStencil());
    rt->clear(0, 0, 0, 0);
    rt->drawNode(clippedLiquid(halfMask(c.maskRightAlpha), c.threshold, c.inverted));
    const Image img = rt->readPixels();
    const Color4B red{255, 0, 0, 255}, none{0, 0, 0, 0};
    EXPECT_TRUE(near(pixelAt(img, 5, 10), c.leftShown ? red : none, 0));
    EXPECT_TRUE(near(pixelAt(img, 15, 10), c.rightShown ? red : none, 0));
}

TEST_P(ClippingCases, OnTheFrame) {
    const ClipCase& c = GetParam();
    Renderer& r = GLEnvironment::renderer();
    // A black clear makes a hidden pixel read red 0, so the red channel alone tells shown from
    // hidden.
    r.setClearColor(Color4F{0, 0, 0, 0});
    Scene* scene = Scene::create();
    scene->addChild(clippedLiquid(halfMask(c.maskRightAlpha), c.threshold, c.inverted));
    // The frame is driven step by step, not through renderFrame, because the picture has to be
    // read before endFrame.
    r.beginFrame();
    scene->visit(r, Affine::identity());
    r.flush();
    const Image img = r.readTarget();
    r.endFrame();
    // The renderer is shared by the whole run, so its clear colour is put back. No ASSERT stands
    // between the two calls, as an early return would leave the changed colour to later tests.
    r.setClearColor(Color4F{0, 0, 0, 1});
    EXPECT_EQ(pixelAt(img, 5, 10).r, c.leftShown ? 255 : 0);
    EXPECT_EQ(pixelAt(img, 15, 10).r, c.rightShown ? 255 : 0);
}

// Texels whose alpha exceeds the threshold open the window: 128/255 = 0.5 passes 0.05. Inverting
// swaps the halves, so the opaque left side hides the liquid and the transparent right side shows
// it.
INSTANTIATE_TEST_SUITE_P(Masks, ClippingCases,
                         ::testing::Values(
                             // The glass: transparent part of the mask hides the liquid.
                             ClipCase{"Threshold", 0, 0.05f, false, true, false},
                             // Nearly transparent texels (alpha 10/255 < 0.05) still hide it.
                             ClipCase{"FaintBelowThreshold", 10, 0.05f, false, true, false},
                             ClipCase{"AboveThreshold", 128, 0.05f, false, true, true},
                             // Threshold 1: the mask's whole quad counts.
                             ClipCase{"WholeQuad", 0, 1.0f, false, true, true},
                             ClipCase{"Inverted", 0, 0.05f, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Clipping, NestedClipsIntersect) {
    RenderTexture* rt = RenderTexture::create(20, 20, true);
    rt->clear(0, 0, 0, 0);
    ClippingNode* outer = ClippingNode::create(halfMask(0)); // left half
    outer->setAlphaThreshold(0.05f);
    // Inner mask: top half of the square.
    Image top = solidImage(40, 40, {255, 255, 255, 0});
    // The first 20 of 40 rows are the top half, as rows are stored from the top. Their colour is
    // already white, so only alpha is set.
    for (std::size_t i = 0; i < 20 * 40 * 4; i += 4) top.pixels[i + 3] = 255;
    Sprite* topMask = Sprite::createWithTexture(Texture2D::createWithImage(top));
    topMask->setPosition(Vec2(10, 10));
    // The inner liquid would fill the whole square; both masks together leave it x 0 to 10, y 10
    // to 20.
    ClippingNode* inner = clippedLiquid(topMask, 0.05f, false);
    outer->addChild(inner);
    // A sibling after the inner clip is clipped by the outer one only.
    LayerColor* after = LayerColor::create(Color4B{0, 0, 255, 255}, 20, 5);
    // Added after the inner clip, so drawn after it. The strip covers y 0 to 5, entirely outside
    // the inner mask, and would vanish if the inner clip stayed in force.
    outer->addChild(after);
    rt->drawNode(outer);
    const Image img = rt->readPixels();
    EXPECT_EQ(pixelAt(img, 5, 15).r, 255) << "top-left: inside both";
    EXPECT_EQ(pixelAt(img, 15, 15).a, 0) << "top-right: outside the outer mask";
    // y = 8 lies above the strip and below the inner mask's edge at 10, so neither child may paint
    // it.
    EXPECT_EQ(pixelAt(img, 5, 8).a, 0) << "bottom-left above the sibling: outside the inner mask";
    EXPECT_EQ(pixelAt(img, 5, 2).b, 255) << "sibling inside the outer mask";
    EXPECT_EQ(pixelAt(img, 15, 2).a, 0) << "sibling outside the outer mask";
}

TEST(Clipping, TargetWithoutStencilDrawsUnclipped) {
    RenderTexture* rt = RenderTexture::create(20, 20, false);
    rt->clear(0, 0, 0, 0);
    rt->drawNode(clippedLiquid(halfMask(0), 0.05f, false));
    // This point is under the transparent half of the mask. Red here shows that a target without a
    // stencil drops the clip and still draws the content.
    EXPECT_EQ(pixelAt(rt->readPixels(), 15, 10).r, 255);
}

TEST(Clipping, MovingTheMaskMovesTheWindow) {
    RenderTexture* rt = RenderTexture::create(20, 20, true);
    rt->clear(0, 0, 0, 0);
    Sprite* mask = halfMask(0);
    ClippingNode* clip = clippedLiquid(mask, 0.05f, false);
    // The mask moves after it was given to the clip, so its position must be taken when drawing.
    // The liquid stays at x 0 to 20; only the window shifts.
    mask->setPosition(Vec2(20, 10)); // opaque half now covers x 10..20
    rt->drawNode(clip);
    const Image img = rt->readPixels();
    EXPECT_EQ(pixelAt(img, 5, 10).a, 0);
    EXPECT_EQ(pixelAt(img, 15, 10).r, 255);
}

} // namespace
} // namespace eng::test
