/*
 * Checks how a 320x480 design box is scaled and pinned on windows of three shapes. Each case sets
 * the shared Director to a window size, compares the two scale factors, then applies four pin
 * functions to fresh layers and compares position and scale. A small separate test covers turning
 * numbers into text for file names.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "shell/layout/RVUtilities.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {
// A window of the given pixels with the game's design resolution.
void screen(float w, float h) {
    auto& d = Director::instance();
    d.setFrameSize(Size(w, h));
    // The design width stays 320 and the height follows the window's shape, so NoBorder has
    // nothing to crop: 1080x1920 becomes 320x568.889.
    d.setDesignResolutionSize(320, 320 * h / w, ResolutionPolicy::NoBorder);
}

struct Pin {
    void (*fn)(Node*, Size);
    float x, y;
};
} // namespace

TEST(Layout, ScaleAndPinOnThreeScreens) {
    const Size box(320, 480);
    struct Case {
        const char* name;
        float w, h, fit, fill;
        Pin leftTop, middleTop, rightBottom, middleBottom;
    };
    // On 9:16 the width limits the fit to 1, the fill is 568.889 / 480 = 1.18519, and 88.889 units
    // stay free below a top pin. On 3:4 the height is 426.667, so the fit is 0.888889; the box is
    // then 284.444 wide and leaves 35.556 beside it, or 17.778 on each side when centred.
    const Case cases[] = {
        {"2:3",
         320,
         480,
         1,
         1,
         {RVUtilities::scaleLayerToLeftTop, 0, 0},
         {RVUtilities::scaleLayerToMiddleTop, 0, 0},
         {RVUtilities::scaleLayerToRightbottom, 0, 0},
         {RVUtilities::scaleLayerToMiddleBottom, 0, 0}},
        {"9:16",
         1080,
         1920,
         1,
         1.18519f,
         {RVUtilities::scaleLayerToLeftTop, 0, 88.889f},
         {RVUtilities::scaleLayerToMiddleTop, 0, 88.889f},
         {RVUtilities::scaleLayerToRightbottom, 0, 0},
         {RVUtilities::scaleLayerToMiddleBottom, 0, 0}},
        {"3:4",
         768,
         1024,
         0.888889f,
         1,
         {RVUtilities::scaleLayerToLeftTop, 0, 0},
         {RVUtilities::scaleLayerToMiddleTop, 17.778f, 0},
         {RVUtilities::scaleLayerToRightbottom, 35.556f, 0},
         {RVUtilities::scaleLayerToMiddleBottom, 17.778f, 0}},
    };
    for (const auto& c : cases) {
        screen(c.w, c.h);
        EXPECT_NEAR(RVUtilities::calculateFitScaleTimes(box), c.fit, 1e-4) << c.name;
        EXPECT_NEAR(RVUtilities::calculateFillScaleTimes(box), c.fill, 1e-4) << c.name;
        for (const Pin& p : {c.leftTop, c.middleTop, c.rightBottom, c.middleBottom}) {
            RefPtr<Layer> layer(Layer::create());
            p.fn(layer.get(), box);
            EXPECT_NEAR(layer->getPosition().x, p.x, 1e-2) << c.name;
            EXPECT_NEAR(layer->getPosition().y, p.y, 1e-2) << c.name;
            EXPECT_NEAR(layer->getScale(), c.fit, 1e-4) << c.name;
            // The box's top edge touches the window's top for the top pins.
            if (p.fn == RVUtilities::scaleLayerToLeftTop) {
                EXPECT_NEAR(layer->convertToWorldSpace(Vec2(0, 480)).y, Director::instance().getWinSize().height, 1e-2);
            }
        }
        AutoreleasePool::instance().drain();
    }
    // The Director outlives this test, so it is left on a 2:3 window, where the design size is
    // 320x480.
    screen(640, 960);
}

TEST(Layout, NumbersBecomeText) {
    EXPECT_EQ(RVUtilities::convertIntToString(-3), "-3");
    EXPECT_EQ(RVUtilities::convertIntToString(0), "0");
    EXPECT_EQ("cm_zl_rq_rqh_" + RVUtilities::convertIntToString(8) + ".png", "cm_zl_rq_rqh_8.png");
}
