// Where the desktop shell's banner strip and spinner land on screen, drawn
// through the real renderer in a headless GL context.

#include "backends/desktop/AdBanner.h"
#include "backends/desktop/BusySpinner.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

// Pixel width shared by the framebuffer and the director's frame. With the 320-point design width
// of window() it makes one point 2 pixels.
constexpr int kWidth = 640;

// Draws the shell's overlay node into a framebuffer and reads the pixels back. A test calls
// window() before drawnRows(), because SetUp() gives the renderer and the director no size.
class OverlayPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 1136 is the tallest window the tests ask for, so the surface covers the shorter one too.
        context_ = eng::createHeadlessGLContext(kWidth, 1136);
        ASSERT_TRUE(context_ && context_->makeCurrent()) << "no headless GLES2 context";
        renderer_ = eng::Renderer::create();
        ASSERT_TRUE(renderer_);
        // All four channels clear to zero, which lets drawnRows() take a non-zero byte as
        // something drawn.
        renderer_->setClearColor(eng::Color4F{0, 0, 0, 0});
        overlay_ = eng::RefPtr<eng::Node>(eng::Node::create());
        eng::platform::setOverlay(overlay_.get());
    }
    void TearDown() override {
        // The overlay is unregistered before its reference is dropped, and the pool is drained
        // while the renderer still exists. The context goes last, since the renderer was created
        // in it.
        eng::platform::setOverlay(nullptr);
        overlay_.reset();
        eng::AutoreleasePool::instance().drain();
        renderer_.reset();
        context_.reset();
    }

    // A window of kWidth × height pixels, 320 points wide as the game sets it.
    void window(int height) {
        const eng::Size px(kWidth, static_cast<float>(height));
        renderer_->setFramebufferSize(px);
        auto& d = eng::Director::instance();
        d.setFrameSize(px);
        // The design height follows the window's shape: 320 × 960 / 640 = 480 points, or 568 for
        // 1136. With equal aspect ratios NoBorder has nothing to crop.
        d.setDesignResolutionSize(320, 320.0f * height / kWidth, eng::ResolutionPolicy::NoBorder);
        height_ = height;
    }
    // Rows top to bottom; true where the overlay drew over the clear colour.
    std::vector<bool> drawnRows(int column) {
        renderer_->beginFrame();
        overlay_->visit(*renderer_, eng::Affine::identity());
        eng::Image img = renderer_->readTarget();
        renderer_->endFrame();
        std::vector<bool> rows;
        for (int y = 0; y < img.height; ++y) {
            // Four bytes a pixel, rows packed one after another: row 2, column 10 at width 640
            // starts at byte (2 × 640 + 10) × 4 = 5160.
            const auto* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + column) * 4];
            // Alpha counts as well, so an opaque black pixel is still seen as drawn.
            rows.push_back(p[0] || p[1] || p[2] || p[3]);
        }
        return rows;
    }
    // Counts the half-open range from..to. There is no bounds check, so `to` must not exceed
    // rows.size().
    static int countDrawn(const std::vector<bool>& rows, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y) n += rows[y];
        return n;
    }

    int height_ = 0;

private:
    std::unique_ptr<eng::GLContext> context_;
    std::unique_ptr<eng::Renderer> renderer_;
    eng::RefPtr<eng::Node> overlay_;
};

TEST_F(OverlayPlacementTest, BannerStripSitsOnTheAskedEdgeAndFollowsResizes) {
    desktop::AdBanner banner(true);
    const int strip = static_cast<int>(desktop::AdBanner::kHeight * 2); // 2 pixels a point here
    for (int height : {960, 1136}) {
        window(height);
        banner.load();
        banner.moveToBottom();
        auto rows = drawnRows(10);
        ASSERT_EQ(static_cast<int>(rows.size()), height);
        EXPECT_EQ(countDrawn(rows, height - strip, height), strip) << height << ": bottom strip";
        EXPECT_EQ(countDrawn(rows, 0, height - strip), 0) << height << ": nothing above it";

        banner.moveToTop();
        // The top strip is sampled near the right edge and the bottom one near the left, so a
        // strip that stopped short on either side would fail.
        rows = drawnRows(kWidth - 10);
        EXPECT_EQ(countDrawn(rows, 0, strip), strip) << height << ": top strip";
        EXPECT_EQ(countDrawn(rows, strip, height), 0) << height << ": nothing below it";

        banner.show(false);
        EXPECT_EQ(countDrawn(drawnRows(10), 0, height), 0) << height << ": hidden";
        // The same banner serves the next height, so it has to be visible again.
        banner.show(true);
    }
}

TEST_F(OverlayPlacementTest, SpinnerIsCentredAndGoesAway) {
    window(960);
    desktop::BusySpinner spinner;
    spinner.show();
    const auto rows = drawnRows(kWidth / 2);
    // Row 480 is the middle of 960. Rows 300 and 660 lie 180 pixels, or 90 points, above and below
    // it, so the spinner must end before them.
    EXPECT_TRUE(rows[480]);
    EXPECT_FALSE(rows[300]);
    EXPECT_FALSE(rows[660]);
    spinner.hide();
    EXPECT_EQ(countDrawn(drawnRows(kWidth / 2), 0, 960), 0);
}

} // namespace
