/*
 * Draws nine-slice sprites on an offscreen canvas and reads the pixels back, to see that corners
 * keep their size, that frames stored turned come out upright, and that tint and opacity reach the
 * picture. Sprites sit at the canvas's bottom left and are drawn at two pixels a point, which the
 * row and column arithmetic relies on. The fixture makes its texture only when the canvas works
 * and skips the test otherwise; the missing-picture test draws nothing and does without the
 * fixture.
 */
#include "tests/support/OffscreenCanvas.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/nineslice/Scale9Sprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// A 30 × 30 point picture in thirds: red corners, green edges, blue centre.
std::vector<std::uint8_t> thirdsPicture(int side) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int cx = x * 3 / side, cy = y * 3 / side;
            // Counts the directions in which the pixel lies in the middle third: 0 is a corner, 1
            // an edge, 2 the centre. With side 60, x = 25 gives 25 * 3 / 60 = 1, the middle
            // column.
            const int edges = (cx == 1) + (cy == 1);
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            p[0] = edges == 0 ? 255 : 0;
            p[1] = edges == 1 ? 255 : 0;
            p[2] = edges == 2 ? 255 : 0;
            p[3] = 255;
        }
    return rgba;
}

// Pixels from the left edge of a row that are mostly red.
int redRunFromLeft(const Image& image, int row) {
    // Stops at the first pixel with red at 128 or less, so a half-blended pixel at the border
    // moves the count by about one; the callers allow for that.
    int n = 0;
    while (n < image.width && image.pixel(n, row)[0] > 128) ++n;
    return n;
}

// Image rows count from the top, so the walk starts at height - 1 and goes up.
int redRunFromBottom(const Image& image, int column) {
    int n = 0;
    while (n < image.height && image.pixel(column, image.height - 1 - n)[0] > 128) ++n;
    return n;
}

class Scale9SpriteTest : public ::testing::Test {
protected:
    // Declared before texture_, so it is made first and destroyed last, after the texture that was
    // made with it.
    test::OffscreenCanvas canvas{120, 120};
    void SetUp() override {
        // Skipping leaves SetUp before the texture is made; TearDown still runs, with texture_
        // empty.
        if (!canvas.ok()) GTEST_SKIP() << "no headless GL";
        // 60 pixels make 30 points, hence the 30 × 30 frames in the tests.
        const auto rgba = thirdsPicture(60);
        texture_ = Texture2D::createWithPremultipliedRGBA(rgba.data(), 60, 60);
    }
    void TearDown() override {
        // The fixture's own reference goes first; the drain then releases what is left in the
        // pool, such as sprites and frames that use the texture.
        texture_.reset();
        AutoreleasePool::instance().drain();
    }
    Image draw(Scale9Sprite* s) {
        // Puts the sprite's bottom left corner on the canvas's origin, where the pixel counts
        // begin.
        s->setAnchorPoint(Vec2());
        return canvas.draw(s);
    }
    RefPtr<Texture2D> texture_;
};

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeAtEveryPreferredSize) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture_.get(), Rect(0, 0, 30, 30)));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(sprite->getPreferredSize(), Size(30, 30));
    for (const Size preferred : {Size(30, 30), Size(100, 40), Size(45, 110), Size(120, 120)}) {
        sprite->setPreferredSize(preferred);
        EXPECT_EQ(sprite->getContentSize(), preferred);
        const Image image = draw(sprite);
        // 100 × 40 points cover 200 × 80 pixels, so on an image 240 pixels high the sprite's top
        // row is 240 - 80 = 160.
        const int w = static_cast<int>(preferred.width * 2), h = static_cast<int>(preferred.height * 2);
        const int bottomRow = image.height - 1, topRow = image.height - h;
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // 10-point corners are 20 pixels, whatever the stretch.
        EXPECT_NEAR(redRunFromLeft(image, bottomRow), 20, 1) << size;
        EXPECT_NEAR(redRunFromLeft(image, topRow), 20, 1) << size;
        EXPECT_NEAR(redRunFromBottom(image, 0), 20, 1) << size;
        EXPECT_NEAR(redRunFromBottom(image, w - 1), 20, 1) << size;
        // The centre is blue and fills what the corners leave.
        const std::uint8_t* centre = test::pixelAt(image, preferred.width / 2, preferred.height / 2);
        EXPECT_GT(centre[2], 200) << size;
        // Two points above the bottom and midway between the corners, inside the 10-point edge
        // strip: green.
        const std::uint8_t* edge = test::pixelAt(image, preferred.width / 2, 2);
        EXPECT_GT(edge[1], 200) << size;
        // Nothing outside the preferred size.
        EXPECT_EQ(image.pixel(std::min(w, image.width - 1), bottomRow)[3], w < image.width ? 0 : 255) << size;
    }
}

TEST_F(Scale9SpriteTest, RotatedFramesLookLikeUnrotatedOnes) {
    // A 30 × 20 point picture with four coloured quadrants, and the same
    // picture stored turned 90° clockwise (40 × 60 pixels).
    const int w = 60, h = 40;
    // Each quadrant has its own colour, so a wrong turn or a mirrored picture would show: blue top
    // left, red top right, green bottom left, white bottom right.
    auto colourAt = [&](int x, int y) -> std::array<std::uint8_t, 4> {
        const bool right = x >= w / 2, bottom = y >= h / 2;
        return {std::uint8_t(right ? 255 : 0), std::uint8_t(bottom ? 255 : 0), std::uint8_t(right == bottom ? 255 : 0),
                255};
    };
    std::vector<std::uint8_t> plain(w * h * 4), turned(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = colourAt(x, y);
            std::copy(c.begin(), c.end(), &plain[(y * w + x) * 4]);
            // Pixel (0, 0) goes to (39, 0) and (59, 0) to (39, 59). A row of the turned picture is
            // h pixels long, hence ty * h + tx below.
            const int tx = h - 1 - y, ty = x; // clockwise: the top row becomes the right column
            std::copy(c.begin(), c.end(), &turned[(ty * h + tx) * 4]);
        }
    RefPtr<Texture2D> plainTex = Texture2D::createWithPremultipliedRGBA(plain.data(), w, h);
    RefPtr<Texture2D> turnedTex = Texture2D::createWithPremultipliedRGBA(turned.data(), h, w);
    Scale9Sprite* a = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(plainTex.get(), Rect(0, 0, 30, 20)));
    // The rectangle keeps the upright size of 30 × 20, although the picture lies in the texture as
    // 20 × 30; the true argument marks it as turned.
    Scale9Sprite* b = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::create(turnedTex.get(), Rect(0, 0, 30, 20), true, Vec2(), Size(30, 20)));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->getOriginalSize(), Size(30, 20));
    for (Scale9Sprite* s : {a, b}) s->setPreferredSize(Size(80, 50));
    const Image ia = draw(a), ib = draw(b);
    ASSERT_EQ(ia.pixels.size(), ib.pixels.size());
    int differing = 0;
    // Counts the bytes that differ by more than 8, which leaves room for rounding between the two
    // drawings.
    for (std::size_t i = 0; i < ia.pixels.size(); ++i) differing += std::abs(ia.pixels[i] - ib.pixels[i]) > 8;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(test::pixelAt(ia, 70, 45)[0], 200); // top right is red: the picture is the right way up
}

TEST_F(Scale9SpriteTest, TintAndOpacityApply) {
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture_.get(), Rect(0, 0, 30, 30)));
    sprite->setColor(Color3B{0, 0, 128});
    sprite->setOpacity(128);
    const Image image = draw(sprite);
    const std::uint8_t* centre = test::pixelAt(image, 15, 15);
    EXPECT_NEAR(centre[2], 64, 2); // blue 255 × tint 128/255 × opacity 128/255, premultiplied
    // Alpha follows the opacity alone; the tint does not touch it.
    EXPECT_NEAR(centre[3], 128, 1);
}

TEST(Scale9Sprite, MissingPicturesGiveNull) {
    EXPECT_FALSE(Scale9Sprite::create("no/such/picture.png"));
    EXPECT_FALSE(Scale9Sprite::createWithSpriteFrameName("no_such_frame.png"));
    EXPECT_FALSE(Scale9Sprite::createWithSpriteFrame(nullptr));
    // Unlike the failed calls above, create() without a picture gives a usable sprite, so null
    // means a missing picture and not an empty sprite.
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_TRUE(empty);
    empty->setPreferredSize(Size(50, 50)); // no picture: nothing to lay out, nothing to crash
    EXPECT_EQ(empty->getOriginalSize(), Size());
    // No fixture drains the pool for this test, so the empty sprite is released here.
    AutoreleasePool::instance().drain();
}

} // namespace
} // namespace eng
