/*
 * Sets up one headless GL context and renderer for the whole test binary, then gives each test a
 * way to play frames and touches and to read pixels back. The environment owns both through the
 * two globals, and the quad counter reads the same renderer. Around each test the fixture takes a
 * count of live objects, and afterwards it ends the director, empties the pool and caches and
 * compares the count. Time passes only through the frame helper, so a test decides when the
 * director ticks.
 */
#include "tests/draw/DrawFixture.h"

#include "draw/DrawScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/ContentScale.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "shell/GameSharedService.h"

#include <cstdlib>
#include <memory>

using namespace eng;

namespace draw_test {

namespace {

std::unique_ptr<GLContext> gContext;
std::unique_ptr<Renderer> gRenderer;

class GLEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        gContext = createHeadlessGLContext(640, 960);
        ASSERT_TRUE(gContext) << "no headless GLES2 context";
        gRenderer = Renderer::create();
        ASSERT_TRUE(gRenderer);
        gRenderer->setFramebufferSize(gContext->drawableSize());
        attachRendererToDirector(gRenderer.get());
        Director::instance().setFrameSize(Size(640, 960));
        Director::instance().setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
    }
    // The order matters: scenes, pooled objects, frames and textures go while the context still
    // exists, because GL objects can only be deleted with their context. The director lets go of
    // the renderer before the renderer is destroyed, and the context goes last.
    void TearDown() override {
        Director::instance().end();
        AutoreleasePool::instance().drain();
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        attachRendererToDirector(nullptr);
        gRenderer.reset();
        gContext.reset();
    }
};

// GoogleTest takes ownership of the environment and deletes it. Registering from a static
// initialiser puts it in place before the tests are run.
[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new GLEnvironment());

} // namespace

void DrawTest::SetUp() {
    // Asked for before the baseline is read, so that whatever it creates and keeps is not counted
    // as a leak of the first test.
    GameSharedService::getGameInstance(); // lives for the process
    AutoreleasePool::instance().drain();
    baseline_ = Ref::liveObjects();
}

void DrawTest::TearDown() {
    Director::instance().end();
    TouchDispatcher::instance().removeAllDelegates();
    // Drained before the count, since objects still waiting in the pool would show up as leaks.
    AutoreleasePool::instance().drain();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(Ref::liveObjects(), baseline_) << "objects leaked";
}

void DrawTest::run(Scene* scene) {
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_NE(scene, nullptr);
    Director::instance().runWithScene(scene);
    frames(1);
}

void DrawTest::frames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
}

// Needs at least one point, as front() and back() are undefined on an empty list. With n points it
// plays n + 1 frames, so a tap takes two.
void DrawTest::gesture(const std::vector<Vec2>& points) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, points.front());
    frames(1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        d.touchMove(0, points[i]);
        frames(1);
    }
    d.touchUp(0, points.back());
    frames(1);
}

Vec2 DrawTest::centreOf(const Node* n) {
    const Size s = n->getContentSize();
    return n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

void DrawTest::loadStudioFrames() {
    for (const char* list : ZarvelDraw::DrawScene::kFrameLists)
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(list)) << list;
}

unsigned DrawTest::queuedQuads() { return gRenderer->currentStats().quads; }

Sprite* solidSprite(float points, Color4B c) {
    // The fraction is dropped: at a content scale of 2, 20 points give a side of 40 pixels.
    const int side = static_cast<int>(points * kContentScale);
    Image img = Image::blank(side, side, 4);
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = c.r;
        img.pixels[i + 1] = c.g;
        img.pixels[i + 2] = c.b;
        img.pixels[i + 3] = c.a;
    }
    return Sprite::createWithTexture(Texture2D::createWithImage(img));
}

Color4B pixelAt(const Image& img, float xPoints, float yPoints) {
    const int x = static_cast<int>(xPoints * kContentScale);
    // Image rows count from the top while y counts from the bottom. In a picture 960 pixels high
    // at scale 2, y = 200 is row 960 - 1 - 400 = 559.
    const int row = img.height - 1 - static_cast<int>(yPoints * kContentScale);
    // A point outside the picture gives this odd colour, which also fails a test for transparency
    // because its alpha is 4.
    if (img.empty() || x < 0 || x >= img.width || row < 0 || row >= img.height) return Color4B{1, 2, 3, 4};
    const std::uint8_t* p = img.pixel(x, row);
    return Color4B{p[0], p[1], p[2], p[3]};
}

Image pictureOf(Node* node, Size size) {
    RenderTexture* rt = RenderTexture::create(size.width, size.height);
    rt->beginWithClear(0, 0, 0, 0);
    rt->drawNode(node);
    rt->end();
    return rt->readPixels();
}

::testing::AssertionResult near(Color4B a, Color4B e, int tol) {
    // Each channel is compared by itself and the limit is inclusive: with a tolerance of 3, 199
    // matches 196 but 200 does not.
    auto off = [tol](int x, int y) { return std::abs(x - y) > tol; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a))
        return ::testing::AssertionFailure()
               << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a) << ") want (" << int(e.r)
               << "," << int(e.g) << "," << int(e.b) << "," << int(e.a) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace draw_test
