// The renderer itself: batching counters, the design-space projection,
// screenshots.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <string>

namespace eng::test {
namespace {

Texture2D* solidTexture(Color4B c) { return Texture2D::createWithImage(solidImage(4, 4, c)); }

Sprite* at(Texture2D* t, float x, float y) {
    Sprite* s = Sprite::createWithTexture(t);
    s->setPosition(Vec2(x, y));
    return s;
}

RenderStats drawScene(Scene* scene) {
    Renderer& r = GLEnvironment::renderer();
    r.renderFrame(scene);
    return r.lastFrameStats();
}

// Sprites 2 points wide, `step` apart: 1 overlaps the next, 5 does not.
TEST(Batching, QuadsWithSameStateShareADrawCallUnlessOthersLieBetween) {
    Texture2D* a = solidTexture({255, 0, 0, 255});
    Texture2D* b = solidTexture({0, 255, 0, 255});
    struct Case {
        const char* name;
        std::vector<int> textures; // 0 = a, 1 = b, 2 = a with erase blending
        float step;
        unsigned drawCalls;
    } cases[] = {
        {"empty", {}, 5, 0},
        {"one texture", {0, 0, 0, 0, 0}, 5, 1},
        {"two runs", {0, 0, 1, 1}, 5, 2},
        {"alternating apart", {0, 1, 0, 1}, 5, 2},
        {"alternating overlapping", {0, 1, 0, 1}, 1, 4},
        {"blend splits", {0, 2, 0}, 1, 3},
        {"blend apart", {0, 2, 0}, 5, 2},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        float x = 10;
        for (int t : c.textures) {
            Sprite* s = at(t == 1 ? b : a, x, 10);
            if (t == 2) s->setBlendFunc(kBlendErase);
            scene->addChild(s);
            x += c.step;
        }
        const RenderStats stats = drawScene(scene);
        EXPECT_EQ(stats.drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(stats.quads, c.textures.size()) << c.name;
    }
}

// A grid's cells: a frame, a picture on it, the next frame overlapping the
// picture a little. What lies on top stays on top however the quads batch.
TEST(Batching, OverlappingQuadsKeepTheirOrder) {
    Texture2D* red = solidTexture({255, 0, 0, 255});
    Texture2D* green = solidTexture({0, 255, 0, 255});
    Scene* scene = Scene::create();
    for (const auto& [texture, x] : {std::pair{red, 10.0f}, {green, 11.0f}, {red, 12.5f}, {green, 20.0f}, {red, 30.0f}})
        scene->addChild(at(texture, x, 10));
    Renderer& r = GLEnvironment::renderer();
    const Image img = drawnFrame(scene);
    EXPECT_EQ(r.lastFrameStats().drawCalls, 3u); // red, green, then the red over green with the last red
    EXPECT_TRUE(near(pixelAt(img, 9.5f, 10), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 10.8f, 10), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 11.8f, 10), {255, 0, 0, 255}, 0)); // the second red over the green
    EXPECT_TRUE(near(pixelAt(img, 20, 10), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 30, 10), {255, 0, 0, 255}, 0));
}

TEST(Batching, ColourLayersBatchWithEachOther) {
    Scene* scene = Scene::create();
    for (int i = 0; i < 3; ++i) scene->addChild(LayerColor::create(Color4B{10, 20, 30, 255}, 10, 10));
    EXPECT_EQ(drawScene(scene).drawCalls, 1u);
}

TEST(Batching, LargeBatchesSplitAtTheIndexLimit) {
    Renderer& r = GLEnvironment::renderer();
    Texture2D* t = solidTexture({255, 255, 255, 255});
    Quad onTarget;
    onTarget.bl.x = onTarget.tl.x = 1;
    onTarget.br.x = onTarget.tr.x = 2;
    onTarget.bl.y = onTarget.br.y = 1;
    onTarget.tl.y = onTarget.tr.y = 2;
    std::vector<Quad> quads(40000, onTarget);
    r.beginFrame();
    r.drawQuads(t, quads.data(), quads.size(), kBlendPremultiplied);
    r.endFrame();
    EXPECT_EQ(r.lastFrameStats().quads, 40000u);
    EXPECT_EQ(r.lastFrameStats().drawCalls, 3u); // 16384 quads each
}

// Untinted batches take a cheaper shader; a tinted quad anywhere in the
// batch, also past a split at the index limit, must keep its tint.
TEST(Batching, TintedQuadInAnUntintedBatchKeepsItsTint) {
    Renderer& r = GLEnvironment::renderer();
    Texture2D* white = solidTexture({255, 255, 255, 255});
    auto quadAt = [](float x, Color4B c) {
        Quad q;
        q.bl = {x, 0, c, 0, 1};
        q.br = {x + 10, 0, c, 1, 1};
        q.tl = {x, 10, c, 0, 0};
        q.tr = {x + 10, 10, c, 1, 0};
        return q;
    };
    for (std::size_t leading : {std::size_t(1), std::size_t(16384)}) {
        std::vector<Quad> quads(leading, quadAt(0, {255, 255, 255, 255}));
        quads.push_back(quadAt(20, {255, 0, 0, 255}));
        r.beginFrame();
        r.drawQuads(white, quads.data(), quads.size(), kBlendPremultiplied);
        const Image img = r.readTarget();
        r.endFrame();
        EXPECT_TRUE(near(pixelAt(img, 5, 5), {255, 255, 255, 255}, 0)) << leading;
        EXPECT_TRUE(near(pixelAt(img, 25, 5), {255, 0, 0, 255}, 0)) << leading;
    }
}

// Building a program mid-frame (a node with its own shader) must not
// leave the renderer drawing with it.
TEST(Batching, ShaderBuiltMidFrameDoesNotHijackDrawing) {
    Renderer& r = GLEnvironment::renderer();
    Texture2D* green = solidTexture({0, 255, 0, 255});
    Quad q;
    q.bl = {0, 0, {255, 255, 255, 255}, 0, 1};
    q.br = {10, 0, {255, 255, 255, 255}, 1, 1};
    q.tl = {0, 10, {255, 255, 255, 255}, 0, 0};
    q.tr = {10, 10, {255, 255, 255, 255}, 1, 0};
    r.beginFrame();
    r.drawQuad(green, q, kBlendPremultiplied);
    r.flush();
    auto red = ShaderProgram::create(shaders::kVertex, "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }");
    ASSERT_TRUE(red);
    for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->x += 20;
    r.drawQuad(green, q, kBlendPremultiplied);
    const Image img = r.readTarget();
    r.endFrame();
    EXPECT_TRUE(near(pixelAt(img, 25, 5), {0, 255, 0, 255}, 0));
}

// A texture freed while its quads wait in the batch: GL may hand its name
// to the next texture, which must not be what those quads show.
TEST(Batching, TextureFreedWhileQueuedStillDrawsItsOwnPixels) {
    Renderer& r = GLEnvironment::renderer();
    Quad q;
    q.bl = {0, 0, {255, 255, 255, 255}, 0, 1};
    q.br = {10, 0, {255, 255, 255, 255}, 1, 1};
    q.tl = {0, 10, {255, 255, 255, 255}, 0, 0};
    q.tr = {10, 10, {255, 255, 255, 255}, 1, 0};
    r.beginFrame();
    Texture2D* red = solidTexture({255, 0, 0, 255});
    red->retain();
    AutoreleasePool::instance().drain();
    r.drawQuad(red, q, kBlendPremultiplied);
    red->release(); // deleted now, its quad still queued
    RefPtr<Texture2D> blue(solidTexture({0, 0, 255, 255}));
    const Image img = r.readTarget();
    r.endFrame();
    EXPECT_TRUE(near(pixelAt(img, 5, 5), {255, 0, 0, 255}, 0));
}

TEST(Targets, TargetLeftOpenAtFrameEndIsClosedAndShowsAgain) {
    Renderer& r = GLEnvironment::renderer();
    RenderTexture* forgotten = RenderTexture::create(10, 10);
    RenderTexture* other = RenderTexture::create(10, 10);
    RenderTexture* canvas = RenderTexture::create(10, 10);
    forgotten->clear(1, 0, 0, 1);

    r.beginFrame();
    forgotten->begin(); // no end() in this frame
    r.endFrame();
    EXPECT_FALSE(forgotten->isDrawing());
    EXPECT_EQ(r.targetDepth(), 0u);

    other->begin();
    forgotten->end(); // late: must not close the target opened since
    EXPECT_TRUE(other->isDrawing());
    EXPECT_EQ(r.targetDepth(), 1u);
    other->end();
    EXPECT_EQ(r.targetDepth(), 0u);

    canvas->clear(0, 0, 0, 0);
    forgotten->setPosition(Vec2(5, 5));
    canvas->drawNode(forgotten);
    EXPECT_TRUE(near(pixelAt(canvas->readPixels(), 5, 5), {255, 0, 0, 255}));

    // Opened again, it nests and closes as usual.
    forgotten->begin();
    EXPECT_TRUE(forgotten->isDrawing());
    forgotten->end();
    EXPECT_FALSE(forgotten->isDrawing());
    EXPECT_EQ(r.targetDepth(), 0u);
}

TEST(Context, IsOpenGlEs20) {
    // Mesa hands out ES 3.2 unless told otherwise; only a 2.0 context makes
    // a call or shader beyond ES 2.0 fail here as it would on old phones.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version).rfind("OpenGL ES 2.0", 0), 0u) << version;
}

TEST(Projection, DesignPointsMapToContentScalePixels) {
    Scene* scene = Scene::create();
    Sprite* s = at(solidTexture({255, 0, 0, 255}), 0, 0); // 2 x 2 points
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(5); // 10 x 10 points at the lower-left corner
    scene->addChild(s);
    Sprite* top = at(solidTexture({0, 255, 0, 255}), 319, 479); // upper-right corner
    scene->addChild(top);
    const Image img = drawnFrame(scene);
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 960);
    EXPECT_TRUE(near(pixelAt(img, 0, 0), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 9.5f, 9.5f), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 10.5f, 5), {0, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 319.5f, 479.5f), {0, 255, 0, 255}, 0));
}

// Another aspect: a 320 x 400 design box under no-border on the 640 x 960
// frame is scaled by 2.4 and cropped left and right (64 pixels each side).
TEST(Projection, DesignBoxIsScaledAndCentredAsTheDirectorSays) {
    Director& d = Director::instance();
    d.setDesignResolutionSize(320, 400, ResolutionPolicy::NoBorder);
    Scene* scene = Scene::create();
    LayerColor* box = LayerColor::create(Color4B{255, 0, 0, 255}, 10, 10);
    box->setPosition(Vec2(155, 195)); // centred on the design centre
    scene->addChild(box);
    const Image img = drawnFrame(scene);
    const Vec2 touch = d.convertToGL(Vec2(320, 480)); // touches land where things are drawn
    d.setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
    // Pixel (x, y from the bottom) of the frame.
    auto px = [&](int x, int y) { return img.pixel(x, img.height - 1 - y)[0]; };
    EXPECT_EQ(px(320, 480), 255);
    EXPECT_EQ(px(320 + 11, 480), 255); // 5 points = 12 pixels from the centre
    EXPECT_EQ(px(320 + 13, 480), 0);
    EXPECT_EQ(px(320, 480 - 13), 0);
    EXPECT_NEAR(touch.x, 160, 0.01);
    EXPECT_NEAR(touch.y, 200, 0.01);
}

TEST(Screenshot, WritesTheFrameJustDrawn) {
    const std::string path = GLEnvironment::resourceDir() + "shot.png";
    Renderer& r = GLEnvironment::renderer();
    bool reported = false, ok = false;
    r.requestScreenshot(path, [&](bool success) {
        reported = true;
        ok = success;
    });
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{0, 0, 255, 128}, 320, 240));
    r.renderFrame(scene);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(ok);
    const Image shot = loadImage(path);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 960);
    EXPECT_TRUE(near(pixelAt(shot, 100, 100), {0, 0, 128, 255}));
    EXPECT_TRUE(near(pixelAt(shot, 100, 400), {0, 0, 0, 255}, 0));
}

TEST(Screenshot, UnwritablePathReportsFailure) {
    Renderer& r = GLEnvironment::renderer();
    bool ok = true;
    r.requestScreenshot("/nonexistent-dir/shot.png", [&](bool success) { ok = success; });
    r.renderFrame(Scene::create());
    EXPECT_FALSE(ok);
}

TEST(Screenshot, NewRequestSupersedesAnOldOne) {
    Renderer& r = GLEnvironment::renderer();
    int first = -1, second = -1;
    r.requestScreenshot(GLEnvironment::resourceDir() + "a.png", [&](bool s) { first = s; });
    r.requestScreenshot(GLEnvironment::resourceDir() + "b.png", [&](bool s) { second = s; });
    r.renderFrame(Scene::create());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace
} // namespace eng::test
