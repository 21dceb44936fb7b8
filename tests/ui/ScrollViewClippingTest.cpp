/*
 * Renders a scroll view into an offscreen framebuffer and reads back alpha to see where its
 * content was let through. StencilCanvas owns the renderer and the GL objects; draw() returns an
 * image of a node tree and alphaAt() looks up one point of it. The GL context is made on first use
 * and shared from then on. Where the context, the renderer or the framebuffer cannot be had, the
 * test is skipped.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ContentScale.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

using namespace eng;

namespace {

// An offscreen RGBA target with a stencil buffer, 200 x 200 points.
class StencilCanvas {
public:
    static constexpr int kPoints = 200;

    StencilCanvas() {
        // An early return leaves `complete_` false and the GL names zero, so ok() reports failure
        // and the destructor has nothing to delete.
        if (!context() || !context()->makeCurrent()) return;
        renderer_ = Renderer::create();
        if (!renderer_) return;
        const int px = kPoints * kContentScale;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, px, px, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, px, px);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        // Has to be asked while the framebuffer is bound. A driver may refuse this mix of
        // attachments, and then ok() is false.
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~StencilCanvas() {
        renderer_.reset();
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (stencil_) glDeleteRenderbuffers(1, &stencil_);
        if (texture_) glDeleteTextures(1, &texture_);
    }
    bool ok() const { return renderer_ && complete_; }

    Image draw(Node* root) {
        const int px = kPoints * kContentScale;
        renderer_->pushTarget(framebuffer_, px, px, Size(kPoints, kPoints), true);
        // Cleared to transparent, so alpha 0 later means that nothing was drawn there. The pixels
        // must be read before popTarget() takes the target away.
        renderer_->clear(Color4F{0, 0, 0, 0});
        root->visit(*renderer_, Affine::identity());
        Image image = renderer_->readTarget();
        renderer_->popTarget();
        return image;
    }
    // Alpha at design point (x, y), y up.
    static int alphaAt(const Image& image, float x, float y) {
        // Rows are counted from the top, so y is flipped: at a scale of 1, y 51 is row 200 - 1 -
        // 51 = 148. Both coordinates must stay below 200, since y 200 would give row -1.
        const int px = static_cast<int>(x * kContentScale);
        const int py = image.height - 1 - static_cast<int>(y * kContentScale);
        return image.pixel(px, py)[3];
    }

private:
    static GLContext* context() {
        static std::unique_ptr<GLContext> shared = createHeadlessGLContext(16, 16);
        return shared.get();
    }
    std::unique_ptr<Renderer> renderer_;
    GLuint texture_ = 0, stencil_ = 0, framebuffer_ = 0;
    bool complete_ = false;
};

TEST(ScrollViewClipping, ContentIsClippedToTheViewRectangle) {
    StencilCanvas canvas;
    if (!canvas.ok()) GTEST_SKIP() << "no headless GL with a stencil buffer";
    {
        // A 100 x 100 view at (50, 50) onto a 300 x 300 red square that
        // covers the whole canvas.
        ScrollView* view = ScrollView::create(Size(100, 100));
        view->setPosition(Vec2(50, 50));
        LayerColor* content = LayerColor::create(Color4B{255, 0, 0, 255}, 300, 300);
        view->getContainer()->setContentSize(Size(300, 300));
        view->getContainer()->addChild(content);
        // Puts the square's corner at 50 - 60 = -10, so it reaches from -10 to 290 on both axes.
        // Whatever is missing from the canvas was therefore cut by the view.
        view->setContentOffset(Vec2(-60, -60));
        Node* root = Node::create();
        root->addChild(view);

        Image clipped = canvas.draw(root);
        EXPECT_EQ(StencilCanvas::alphaAt(clipped, 100, 100), 255);
        EXPECT_EQ(StencilCanvas::alphaAt(clipped, 51, 51), 255);
        EXPECT_EQ(StencilCanvas::alphaAt(clipped, 148, 148), 255);
        for (float x : {10.0f, 45.0f, 155.0f, 190.0f}) EXPECT_EQ(StencilCanvas::alphaAt(clipped, x, 100), 0) << x;
        for (float y : {10.0f, 45.0f, 155.0f, 190.0f}) EXPECT_EQ(StencilCanvas::alphaAt(clipped, 100, y), 0) << y;

        view->setClippingToBounds(false);
        Image open = canvas.draw(root);
        EXPECT_EQ(StencilCanvas::alphaAt(open, 10, 10), 255);
        EXPECT_EQ(StencilCanvas::alphaAt(open, 190, 190), 255);
    }
    // There is no fixture here to empty the pool, so the test does it while the canvas and its
    // context still exist.
    AutoreleasePool::instance().drain();
}

} // namespace
