/*
 * Keeps one headless context, one renderer and one scratch folder in globals for the whole run,
 * and gives tests the means to write files, draw a tree and read its pixels. SetUp fills the
 * globals and TearDown empties them, so the helpers that write or draw work only between the two.
 * A typical test writes a picture below the scratch folder, which is also the resource root, loads
 * it by its relative name, draws it with drawnFrame and checks the returned image with pixelAt and
 * near.
 */
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ContentScale.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/GLContextLoss.h"
#include "engine/render/RenderHooks.h"
#include "engine/scene/Node.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace eng::test {

namespace {
std::unique_ptr<GLContext> gContext;
std::unique_ptr<Renderer> gRenderer;
std::string gResourceDir;

// Registered during static initialisation, before the tests run; GoogleTest owns the object and
// deletes it, so nothing here may.
[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new GLEnvironment());

// What a test made and autoreleased goes at its end, as the director's
// frame would drop it, while the context is still there.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { AutoreleasePool::instance().drain(); }
};
} // namespace

void GLEnvironment::SetUp() {
    gContext = createHeadlessGLContext(640, 960);
    ASSERT_TRUE(gContext) << "no headless GLES2 context";
    gRenderer = Renderer::create();
    ASSERT_TRUE(gRenderer);
    gRenderer->setFramebufferSize(gContext->drawableSize());
    attachRendererToDirector(gRenderer.get());

    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/ls-render-XXXXXX";
    const char* dir = mkdtemp(pattern);
    ASSERT_TRUE(dir);
    gResourceDir = std::string(dir) + "/";
    FileUtils::instance().setResourceRoot(gResourceDir);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest());
}

// The order matters: the pool and both caches let go of their textures while the context still
// exists, and the director forgets the renderer before it is destroyed.
void GLEnvironment::TearDown() {
    AutoreleasePool::instance().drain();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().removeAllTextures();
    attachRendererToDirector(nullptr);
    gRenderer.reset();
    gContext.reset();
    std::error_code ec;
    if (!gResourceDir.empty()) std::filesystem::remove_all(gResourceDir, ec);
}

Renderer& GLEnvironment::renderer() { return *gRenderer; }

bool GLEnvironment::loseContext() {
    gContext.reset();
    gl::contextLost();
    gContext = createHeadlessGLContext(640, 960);
    // Evaluated left to right: the engine is restored only once the new context exists and is
    // current. The renderer object is kept throughout and stays attached.
    return gContext && gContext->makeCurrent() && gl::contextRestored();
}
const std::string& GLEnvironment::resourceDir() { return gResourceDir; }

Image solidImage(int w, int h, Color4B c) {
    Image img = Image::blank(w, h, 4);
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = c.r;
        img.pixels[i + 1] = c.g;
        img.pixels[i + 2] = c.b;
        img.pixels[i + 3] = c.a;
    }
    return img;
}

Image discImage(int size) {
    Image img = solidImage(size, size, Color4B{255, 255, 255, 0});
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres. For size 8, r is 4 and the disc's radius 3: in row 3,
            // column 1 is 2.5 away across and inside, column 0 is 3.5 away and outside.
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy <= (r - 1) * (r - 1)) img.pixels[(y * size + x) * 4 + 3] = 255;
        }
    return img;
}

void writePng(const std::string& name, const Image& image) {
    const std::filesystem::path path = gResourceDir + name;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(savePng(path.string(), image));
}

void writeBytes(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = gResourceDir + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

Image drawnFrame(Node* root) {
    Renderer& r = GLEnvironment::renderer();
    r.beginFrame();
    root->visit(r, Affine::identity());
    Image img = r.readTarget();
    r.endFrame();
    return img;
}

Color4B pixelAt(const Image& img, float xPoints, float yPoints) {
    const int x = static_cast<int>(xPoints * kContentScale);
    // Design y goes up while image rows go down. At two pixels a point in a 960 row image, y 20 is
    // row 960 - 1 - 40 = 919.
    const int row = img.height - 1 - static_cast<int>(yPoints * kContentScale);
    // An odd colour instead of a crash, so that a point off the image fails the comparison in the
    // test.
    if (img.empty() || x < 0 || x >= img.width || row < 0 || row >= img.height) return Color4B{1, 2, 3, 4};
    const std::uint8_t* p = img.pixel(x, row);
    return Color4B{p[0], p[1], p[2], img.channels == 4 ? p[3] : std::uint8_t{255}};
}

::testing::AssertionResult near(Color4B a, Color4B e, int tol) {
    auto off = [tol](int x, int y) { return std::abs(x - y) > tol; };
    if (off(a.r, e.r) || off(a.g, e.g) || off(a.b, e.b) || off(a.a, e.a))
        return ::testing::AssertionFailure()
               << "got (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << "," << int(a.a) << ") want (" << int(e.r)
               << "," << int(e.g) << "," << int(e.b) << "," << int(e.a) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace eng::test
