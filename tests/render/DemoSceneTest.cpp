// A scene using every facility at once, written to render_demo.png in the
// working folder for a person to look at; a few pixels are checked here.
#include "GLFixture.h"

#include "engine/image/ImageCodec.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace eng::test {
namespace {

// A glass-shaped mask: a rounded-bottom cup, opaque inside.
Image cupMask(int w, int h) {
    Image img = solidImage(w, h, {255, 255, 255, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fy = static_cast<float>(y) / h; // 0 top
            // Half the cup's width as a share of the picture: 0.5 at the top, narrowing towards
            // 0.38 at the bottom.
            const float half = 0.5f - 0.12f * fy;       // tapers down
            // Distance of the pixel's centre from the vertical midline; the half pixel keeps both
            // sides symmetric.
            const float dx = std::fabs((x + 0.5f) / w - 0.5f);
            // Leaves 5% clear at top and bottom and 4% at each side. Halfway down, the limit is
            // 0.44 - 0.04 = 0.40, or 96 pixels either side in a picture 240 wide.
            const bool inside = fy > 0.05f && fy < 0.95f && dx < half - 0.04f;
            img.pixels[(y * w + x) * 4 + 3] = inside ? 255 : 0;
        }
    return img;
}

// Stripes are 12 pixels (6 points) wide. Odd ones have green lowered to 120, so the even ones keep
// the (255, 200, 40) that a check below relies on.
Image verticalStripes(int w, int h) {
    Image img = solidImage(w, h, {255, 200, 40, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 12) % 2) img.pixels[(y * w + x) * 4 + 1] = 120;
    return img;
}

TEST(DemoScene, RendersEveryFacility) {
    Scene* scene = Scene::create();
    // Children added later are drawn over earlier ones, so this background goes in first.
    scene->addChild(LayerColor::create(Color4B{90, 170, 220, 255}));
    LayerColor* floor = LayerColor::create(Color4B{240, 220, 180, 255}, 320, 120);
    scene->addChild(floor);

    // Clipped liquid in a glass, risen part way.
    Sprite* mask = Sprite::createWithTexture(Texture2D::createWithImage(cupMask(240, 320)));
    ClippingNode* glass = ClippingNode::create(mask);
    glass->setAlphaThreshold(0.05f);
    // The size equals the mask's 240 x 320 pixels in points. Centred at (110, 220), the glass
    // spans x 50 to 170 and y 140 to 300.
    glass->setContentSize(Size(120, 160));
    glass->setAnchorPoint(Vec2(0.5f, 0.5f));
    glass->setPosition(Vec2(110, 220));
    // Mask and liquid are placed in the glass's own space, where (60, 80) is the middle.
    mask->setPosition(Vec2(60, 80));
    Sprite* liquid = Sprite::createWithTexture(Texture2D::createWithImage(verticalStripes(260, 300)));
    // The liquid is 150 points tall, so its top is at -10 + 75 = 65 in the glass, or y = 205 in
    // the scene; the part below the glass is clipped away.
    liquid->setPosition(Vec2(60, -10));
    glass->addChild(liquid);
    scene->addChild(glass);
    Sprite* outline = Sprite::createWithTexture(Texture2D::createWithImage(cupMask(240, 320)));
    // Same picture and same centre as the mask, so the faint white lies exactly over the glass.
    outline->setPosition(Vec2(110, 220));
    outline->setOpacity(60);
    scene->addChild(outline);

    // A painted card with an erased hole and a tinted, rotated brush.
    RenderTexture* card = RenderTexture::create(110, 110);
    card->clear(1, 1, 1, 1);
    Sprite* dab = Sprite::createWithTexture(Texture2D::createWithImage(discImage(40)));
    dab->setColor(Color3B{220, 40, 120});
    // One sprite is stamped 60 times, so each drawNode has to use the position set just before it.
    // The height works out as 55 + 30 * sin(i / 12). Steps of 1.4 points across with a 20-point
    // disc overlap into an unbroken stroke.
    for (int i = 0; i < 60; ++i) {
        dab->setPosition(Vec2(15 + i * 1.4f, 25 + 60 * std::sin(i / 12.0f) * 0.5f + 30));
        card->drawNode(dab);
    }
    Sprite* eraser = Sprite::createWithTexture(Texture2D::createWithImage(discImage(60)));
    // Erasing acts on the card's own pixels, so it must happen in the card and after the dabs. The
    // hole then lets the scene behind the card show.
    eraser->setBlendFunc(kBlendErase);
    eraser->setPosition(Vec2(80, 80));
    card->drawNode(eraser);
    card->setPosition(Vec2(250, 330));
    card->setRotation(12);
    scene->addChild(card);

    // A silhouette of the dab as a shadow.
    RenderTexture* shadow = RenderTexture::create(20, 20);
    // The silhouette keeps this clear colour times the disc's alpha: black at 0.35 inside the
    // disc, nothing outside.
    shadow->beginWithClear(0, 0, 0, 0.35f);
    Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(discImage(40)));
    s->setPosition(Vec2(10, 10));
    s->setBlendFunc(kBlendSilhouette);
    shadow->drawNode(s);
    shadow->end();
    // Scaled by 3, shadow and ball are both 60 points across. The shadow sits 3 points right and 3
    // down, and is added first so the ball covers it.
    shadow->setPosition(Vec2(253, 147));
    shadow->setScale(3);
    scene->addChild(shadow);
    Sprite* ball = Sprite::createWithTexture(Texture2D::createWithImage(discImage(40)));
    ball->setColor(Color3B{250, 120, 30});
    ball->setScale(3);
    ball->setPosition(Vec2(250, 150));
    scene->addChild(ball);

    Renderer& r = GLEnvironment::renderer();
    bool saved = false;
    // The request has to come before the frame that serves it. The callback writes to a local by
    // reference, and the check after renderFrame expects it to have run by then.
    r.requestScreenshot("render_demo.png", [&](bool ok) { saved = ok; });
    r.renderFrame(scene);
    ASSERT_TRUE(saved);
    const Image shot = loadImage("render_demo.png");
    ASSERT_EQ(shot.width, 640);
    EXPECT_TRUE(near(pixelAt(shot, 10, 470), {90, 170, 220, 255}, 1)) << "sky";
    // Liquid under the glass outline: white at opacity 60 over (255, 200, 40).
    EXPECT_TRUE(near(pixelAt(shot, 110, 150), {255, 213, 91, 255}, 3)) << "liquid inside the glass";
    EXPECT_TRUE(near(pixelAt(shot, 45, 285), {90, 170, 220, 255}, 20)) << "liquid hidden outside the glass";
}

} // namespace
} // namespace eng::test
