// Large textures let go of beyond the first of a frame give their storage
// back as a later frame begins; the frame that let go of them does not pay.
#include "GLFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureDeletions.h"

#include <GLES2/gl2.h>

namespace eng::test {
namespace {

// A texture whose only reference is the caller's.
Texture2D* made(int side) {
    Texture2D* t = Texture2D::createWithImage(solidImage(side, side, {10, 20, 30, 255}));
    t->retain();
    AutoreleasePool::instance().drain();
    return t;
}

void beginAndEndFrame() {
    Renderer& r = GLEnvironment::renderer();
    r.beginFrame();
    r.endFrame();
}

// Two large textures let go of in one frame, the second queued.
struct LetGoOfTwo {
    GLuint first = 0, second = 0;
    std::size_t secondBytes = 0;
    LetGoOfTwo() {
        Texture2D* a = made(1024);
        Texture2D* b = made(1024);
        first = a->name();
        second = b->name();
        secondBytes = b->byteSize();
        beginAndEndFrame(); // a frame that has deleted nothing yet
        a->release();
        b->release();
    }
};

TEST(TextureDeletions, ALargeTextureBeyondTheFirstOfAFrameIsDeletedAsALaterFrameBegins) {
    Texture2D* small = made(16);
    const GLuint smallName = small->name();
    const std::size_t liveBefore = Texture2D::liveBytes();
    const LetGoOfTwo two;
    ASSERT_GE(two.secondBytes, TextureDeletions::kLargeBytes);
    small->release();
    EXPECT_FALSE(glIsTexture(two.first)) << "the first at once";
    EXPECT_FALSE(glIsTexture(smallName)) << "a small one at once";
    EXPECT_TRUE(glIsTexture(two.second));
    EXPECT_EQ(TextureDeletions::queuedBytes(), two.secondBytes);
    EXPECT_LT(Texture2D::liveBytes(), liveBefore) << "no texture holds it any more";

    beginAndEndFrame(); // the frame whose update let go of it
    EXPECT_TRUE(glIsTexture(two.second));
    beginAndEndFrame();
    EXPECT_FALSE(glIsTexture(two.second));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
}

TEST(TextureDeletions, TurningDeferringOffDeletesWhatIsQueued) {
    const LetGoOfTwo two;
    ASSERT_TRUE(glIsTexture(two.second));
    TextureDeletions::setDeferred(false);
    EXPECT_FALSE(glIsTexture(two.second));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
    TextureDeletions::setDeferred(true);
}

TEST(TextureDeletions, ANameOfAContextGoneSinceIsDroppedNotDeleted) {
    const LetGoOfTwo two;
    ASSERT_TRUE(glIsTexture(two.second));
    // The same context stands in for a new one: only the count moves, and
    // the old name may now stand for another texture of the new context.
    gl::setContextCurrent(false);
    gl::setContextCurrent(true);
    beginAndEndFrame();
    beginAndEndFrame();
    EXPECT_TRUE(glIsTexture(two.second));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
    glDeleteTextures(1, &two.second);
}

} // namespace
} // namespace eng::test
