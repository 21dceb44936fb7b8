// A texture whose side is a power of two is stored a pixel larger: the
// picture must look the same as if it were stored as it is, edges included.
#include "GLFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <vector>

namespace eng::test {
namespace {

// Straight-alpha 4 x 4 picture: the left half red, the right half blue.
Image halves() {
    Image img = solidImage(4, 4, {255, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) {
            std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * 4 + x) * 4];
            p[0] = 0;
            p[2] = 255;
        }
    return img;
}

// The texture drawn 20 times its size with its lower-left corner at (100, 100):
// 40 x 40 points, so linear filtering reaches past the picture's last texel.
Image drawnLarge(Texture2D* t) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(t);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(Vec2(100, 100));
    s->setScale(20);
    scene->addChild(s);
    return drawnFrame(scene);
}

TEST(TextureStorage, PowerOfTwoSidesGetASpareEdgeThatRepeatsThePicture) {
    Texture2D* t = Texture2D::createWithImage(halves());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getPixelsWide(), 4);
    EXPECT_EQ(t->getStorageWide(), 5);
    EXPECT_EQ(t->getStorageHigh(), 5);
    const Image img = drawnLarge(t);
    // Corners and edges, each inside the last screen pixel of the sprite.
    EXPECT_TRUE(near(pixelAt(img, 100.25f, 100.25f), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 100.25f, 139.75f), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 139.75f, 100.25f), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 139.75f, 139.75f), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 139.75f, 120), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 140.25f, 120), {0, 0, 0, 255}, 0)) << "nothing drawn past the picture";
}

TEST(TextureStorage, UpdatingTheLastColumnAndRowUpdatesTheSpareEdge) {
    Texture2D* t = Texture2D::createWithImage(halves());
    ASSERT_TRUE(t);
    t->retain();
    std::vector<std::uint8_t> column;
    for (int i = 0; i < 4; ++i) column.insert(column.end(), {0, 255, 0, 255});
    t->updateRegion(3, 0, 1, 4, column.data()); // the right column
    t->updateRegion(0, 3, 4, 1, column.data()); // the last row, drawn at the bottom
    const Image img = drawnLarge(t);
    EXPECT_TRUE(near(pixelAt(img, 139.75f, 110), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 110, 100.25f), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(img, 139.75f, 100.25f), {0, 255, 0, 255}, 0));
    t->release();
}

TEST(TextureStorage, OtherSidesAreStoredAsTheyAre) {
    struct Case {
        int w, h, storageW, storageH;
    } cases[] = {{6, 5, 6, 5}, {1, 1, 3, 3}, {2, 3, 3, 3}, {64, 100, 65, 100}};
    for (const Case& c : cases) {
        Texture2D* t = Texture2D::createWithImage(solidImage(c.w, c.h, {9, 9, 9, 255}));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->getStorageWide(), c.storageW) << c.w << "x" << c.h;
        EXPECT_EQ(t->getStorageHigh(), c.storageH) << c.w << "x" << c.h;
        EXPECT_EQ(t->byteSize(), static_cast<std::size_t>(c.storageW * c.storageH * 4));
    }
}

} // namespace
} // namespace eng::test
