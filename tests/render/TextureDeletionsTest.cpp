// A large texture let go of gives its storage back as a later frame
// begins; the frame that let go of it does not pay for it.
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

TEST(TextureDeletions, ALargeTextureIsDeletedAsTheSecondFrameAfterItsReleaseBeginsASmallOneAtOnce) {
    Texture2D* large = made(1024);
    Texture2D* small = made(16);
    const GLuint largeName = large->name(), smallName = small->name();
    const std::size_t largeBytes = large->byteSize(), liveBefore = Texture2D::liveBytes();
    ASSERT_GE(largeBytes, TextureDeletions::kLargeBytes);

    large->release();
    small->release();
    EXPECT_FALSE(glIsTexture(smallName));
    EXPECT_TRUE(glIsTexture(largeName));
    EXPECT_EQ(TextureDeletions::queuedBytes(), largeBytes);
    EXPECT_LT(Texture2D::liveBytes(), liveBefore) << "no texture holds it any more";

    beginAndEndFrame(); // the frame whose update let go of it
    EXPECT_TRUE(glIsTexture(largeName));
    beginAndEndFrame();
    EXPECT_FALSE(glIsTexture(largeName));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
}

TEST(TextureDeletions, TurningDeferringOffDeletesWhatIsQueued) {
    Texture2D* large = made(1024);
    const GLuint name = large->name();
    large->release();
    ASSERT_TRUE(glIsTexture(name));
    TextureDeletions::setDeferred(false);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
    TextureDeletions::setDeferred(true);
}

TEST(TextureDeletions, ANameOfAContextGoneSinceIsDroppedNotDeleted) {
    Texture2D* large = made(1024);
    const GLuint name = large->name();
    large->release();
    // The same context stands in for a new one: only the count moves, and
    // the old name may now stand for another texture of the new context.
    gl::setContextCurrent(false);
    gl::setContextCurrent(true);
    beginAndEndFrame();
    beginAndEndFrame();
    EXPECT_TRUE(glIsTexture(name));
    EXPECT_EQ(TextureDeletions::queuedBytes(), 0u);
    glDeleteTextures(1, &name);
}

} // namespace
} // namespace eng::test
