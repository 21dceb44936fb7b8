// The canvas on real pixels: where dabs fall, which target each brush
// paints, and what lifting (or losing) the finger does.
#include "tests/draw/DrawFixture.h"

#include "draw/canvas/Brush.h"
#include "draw/canvas/DrawPenCanvas.h"
#include "draw/resources/ResourcesLoader.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <functional>

using namespace eng;
using namespace ZarvelDraw;
using draw_test::DrawTest;
using draw_test::near;
using draw_test::pixelAt;
using draw_test::transparent;

namespace {

constexpr Color3B kYellow{255, 233, 0}, kRed{196, 0, 0}, kBlue{0, 120, 255};

// A canvas whose lower-left corner is the window's origin, as in the studio.
DrawPenCanvas* canvasOf(int w, int h) {
    DrawPenCanvas* c = DrawPenCanvas::create(w, h);
    c->setPosition(w / 2.0f, h / 2.0f);
    return c;
}

Brush* pencil(Color3B c = kRed, float scale = 1) {
    NormalPen* b = NormalPen::create();
    b->setColor(c);
    b->setScale(scale);
    return b;
}

Brush* twoColour() {
    DoubleColorPen* b = DoubleColorPen::create();
    b->setOutsideColor(kYellow);
    b->setInsideColor(kRed);
    return b;
}

Brush* highlighter() {
    LightPen* b = LightPen::create();
    b->setMainColor(kBlue);
    b->setShadowColor(kBlue);
    b->setCenterColor(kWhite);
    return b;
}

Brush* chalk(float scale) {
    ChalkPen* b = ChalkPen::create();
    b->setColor(kWhite);
    b->setScale(scale);
    return b;
}

template <class T>
Brush* plain(float scale = 1) {
    T* b = T::create();
    b->setScale(scale);
    return b;
}

Brush* stamp(const char* frame) {
    Stamp* b = Stamp::create();
    b->setFileName(frame);
    return b;
}

Color4B premultiplied(Color3B c) { return Color4B{c.r, c.g, c.b, 255}; }

Image mainOf(DrawPenCanvas* c) { return c->getRenderTexture()->readPixels(); }
Image auxOf(DrawPenCanvas* c) { return c->getAuxRenderTexture()->readPixels(); }
// What the player sees: both targets, the auxiliary one over the main one.
Image shownOf(DrawPenCanvas* c) { return draw_test::pictureOf(c, c->getContentSize()); }

} // namespace

// Dabs sit one point apart from `from` on; `to` is not dabbed, it is the
// next segment's first dab. A 1-point dab shows exactly where each fell.
TEST_F(DrawTest, DabsFallOnePointApartAndTheSegmentEndIsLeftForTheNext) {
    struct Case {
        const char* name;
        Vec2 from, to;
        unsigned dabs;
    };
    const Case cases[] = {
        {"ten points across", Vec2(10.5f, 10.5f), Vec2(20.5f, 10.5f), 10},
        {"shorter than a point: one dab at from", Vec2(10.5f, 10.5f), Vec2(11.2f, 10.5f), 1},
        {"no movement at all", Vec2(10.5f, 10.5f), Vec2(10.5f, 10.5f), 1},
        {"a fast 200-point swipe in one event", Vec2(5.5f, 20.5f), Vec2(205.5f, 20.5f), 200},
        {"diagonal 3-4-5: trunc(distance) dabs", Vec2(10.5f, 10.5f), Vec2(13.5f, 14.5f), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPenCanvas* canvas = canvasOf(240, 40);
        canvas->setBrush(pencil());
        canvas->setBrushSprite1(draw_test::solidSprite(1));
        EXPECT_EQ(quadsDuring([&] { canvas->touchMovedAtPoint(c.from, c.to); }), c.dabs);
        EXPECT_EQ(canvas->getLastPoint(), c.to);
        if (c.from.y != c.to.y) continue;
        const Image img = mainOf(canvas);
        for (unsigned i = 0; i < c.dabs; ++i) EXPECT_EQ(pixelAt(img, c.from.x + i, c.from.y).a, 255) << "dab " << i;
        if (c.to.x - c.from.x >= 1) {
            EXPECT_TRUE(transparent(pixelAt(img, c.to.x, c.to.y))) << "the end point";
        }
        EXPECT_TRUE(transparent(pixelAt(img, c.from.x - 1, c.from.y))) << "before the start";
    }
}

// How many dabs each brush makes where a touch starts and along a
// 100-point move, over all of its sprites and targets.
TEST_F(DrawTest, EachBrushDabsItsSpritesAtItsOwnSpacing) {
    loadStudioFrames();
    struct Case {
        const char* name;
        std::function<Brush*()> brush;
        unsigned began, moved;
    };
    const Case cases[] = {
        {"pencil", [] { return pencil(); }, 1, 100},
        {"highlighter: core and halo in main, centre in aux", highlighter, 3, 300},
        {"two-colour pen: outer in main, inner in aux", twoColour, 2, 200},
        // The chalk's picture is 14 points wide: step trunc(14 * scale / 2.5).
        {"chalk at 0.5: step 2", [] { return chalk(0.5f); }, 1, 50},
        {"chalk at 1: step 5", [] { return chalk(1); }, 1, 20},
        {"chalk at 2.5: step 14", [] { return chalk(2.5f); }, 1, 8},
        {"colour pen", [] { return plain<RandomColorPen>(); }, 1, 100},
        {"stamp: moves ignored", [] { return stamp("stamp_3.png"); }, 1, 0},
        {"eraser", [] { return plain<Eraser>(3); }, 1, 100},
    };
    auto& touches = TouchDispatcher::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPenCanvas* canvas = canvasOf(160, 100);
        touches.addStandardDelegate(canvas, 0);
        canvas->setBrush(c.brush());
        EXPECT_EQ(quadsDuring([&] { touches.touchDown(0, Vec2(20, 50)); }), c.began);
        EXPECT_EQ(quadsDuring([&] { touches.touchMove(0, Vec2(120, 50)); }), c.moved);
        touches.touchUp(0, Vec2(120, 50));
        touches.removeDelegate(static_cast<StandardTouchDelegate*>(canvas));
    }
}

TEST_F(DrawTest, ChalkTurnsEveryDabAnew) {
    DrawPenCanvas* canvas = canvasOf(100, 100);
    canvas->setBrush(chalk(1));
    Sprite* dab = canvas->getBrushSprite1();
    ASSERT_NE(dab, nullptr);
    std::vector<float> turns;
    for (int i = 0; i < 4; ++i) {
        canvas->touchMovedAtPoint(Vec2(50, 50), Vec2(50.5f, 50)); // one dab each
        turns.push_back(dab->getRotation());
    }
    for (int i = 1; i < 4; ++i) EXPECT_NE(turns[i], turns[i - 1]);
    // Every other brush draws upright.
    canvas->setBrush(pencil());
    EXPECT_EQ(canvas->getBrushSprite1()->getRotation(), 0);
}

// The eraser cuts down to transparency, and only in the main target: the
// inner layer of a stroke is never under way while the eraser is held.
TEST_F(DrawTest, EraserCutsTheMainTargetToTransparencyAndLeavesTheAuxiliaryOne) {
    DrawPenCanvas* canvas = canvasOf(80, 60);
    canvas->getRenderTexture()->clear(0, 1, 0, 1);
    canvas->getAuxRenderTexture()->clear(0, 0, 1, 1);
    canvas->setBrush(plain<Eraser>(3)); // a 36-point P1, solid for 12 points around its centre
    canvas->touchBeganAtPoint(Vec2(20, 30));
    canvas->touchMovedAtPoint(Vec2(20, 30), Vec2(60, 30));
    const Image main = mainOf(canvas), aux = auxOf(canvas);
    for (float x : {20.0f, 40.0f, 59.0f}) {
        EXPECT_TRUE(near(pixelAt(main, x, 30), {0, 0, 0, 0}, 0)) << "erased at " << x;
        EXPECT_TRUE(near(pixelAt(aux, x, 30), {0, 0, 255, 255}, 0)) << "aux kept at " << x;
    }
    EXPECT_TRUE(near(pixelAt(main, 40, 58), {0, 255, 0, 255}, 0)) << "away from the path";
}

// The inner layer (two-colour pen's inside line, highlighter's centre
// line) stays on top for the whole stroke, also where the stroke crosses
// itself, and is baked into the main target when the finger lifts.
TEST_F(DrawTest, InnerLayerStaysOnTopAcrossASelfCrossingStrokeUntilTheFingerLifts) {
    struct Case {
        const char* name;
        std::function<Brush*()> brush;
        Color3B outer, inner;
    };
    const Case cases[] = {
        {"two-colour pen", twoColour, kYellow, kRed},
        {"highlighter", highlighter, kBlue, kWhite},
    };
    auto& touches = TouchDispatcher::instance();
    const Vec2 crossing(50, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPenCanvas* canvas = canvasOf(100, 100);
        touches.addStandardDelegate(canvas, 0);
        canvas->setBrush(c.brush());
        // Across, then up through the crossing: the second pass's outer
        // dabs land on the first pass's inner line.
        touches.touchDown(0, Vec2(20, 50));
        touches.touchMove(0, Vec2(80, 50));
        touches.touchMove(0, Vec2(50, 80));
        touches.touchMove(0, Vec2(50, 20));
        EXPECT_FALSE(near(pixelAt(mainOf(canvas), crossing.x, crossing.y), premultiplied(c.inner), 40))
            << "main holds only the outer layer mid-stroke";
        EXPECT_TRUE(near(pixelAt(auxOf(canvas), crossing.x, crossing.y), premultiplied(c.inner)));
        EXPECT_TRUE(near(pixelAt(shownOf(canvas), crossing.x, crossing.y), premultiplied(c.inner)))
            << "shown on top mid-stroke";

        const Image before = shownOf(canvas);
        touches.touchUp(0, Vec2(50, 20));
        const Image after = shownOf(canvas);
        EXPECT_TRUE(near(pixelAt(mainOf(canvas), crossing.x, crossing.y), premultiplied(c.inner))) << "baked in";
        EXPECT_TRUE(transparent(pixelAt(auxOf(canvas), crossing.x, crossing.y))) << "aux emptied";
        for (Vec2 p : {Vec2(30, 50), Vec2(50, 70), crossing})
            EXPECT_TRUE(near(pixelAt(after, p.x, p.y), pixelAt(before, p.x, p.y), 2)) << "unchanged on screen";
        EXPECT_EQ(canvas->getLastPoint(), Vec2());
        touches.removeDelegate(static_cast<StandardTouchDelegate*>(canvas));
    }
}

// A later two-colour stroke covers an earlier one's inner line with its
// own outer line.
// Lifting the finger copies only the part of the auxiliary target the
// stroke drew on. The result must be the pixels a copy of the whole target
// gives (which the canvas falls back to once anyone else opened the
// auxiliary target), for strokes that cross, end off the pixel grid and
// reach past the canvas's edges.
TEST_F(DrawTest, BakingTheStrokesAreaLeavesTheSamePixelsAsBakingTheWholeTarget) {
    struct Case {
        const char* name;
        std::function<Brush*()> brush;
    };
    const Case cases[] = {{"highlighter", highlighter}, {"two-colour pen", twoColour}};
    const std::vector<Vec2> strokes[] = {
        {Vec2(10.3f, 20.7f), Vec2(80.6f, 70.2f), Vec2(15.1f, 75.4f), Vec2(60.9f, 5.5f)},
        {Vec2(-4, 50.25f), Vec2(50.75f, 104), Vec2(104, 50.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawPenCanvas* byArea = canvasOf(100, 100);
        DrawPenCanvas* whole = canvasOf(100, 100);
        for (DrawPenCanvas* canvas : {byArea, whole}) {
            canvas->setBrush(c.brush());
            for (const auto& points : strokes) {
                canvas->touchBeganAtPoint(points.front());
                for (std::size_t i = 1; i < points.size(); ++i) canvas->touchMovedAtPoint(points[i - 1], points[i]);
                if (canvas == whole) { // someone else opens it: the canvas copies all of it
                    canvas->getAuxRenderTexture()->begin();
                    canvas->getAuxRenderTexture()->end();
                }
                canvas->finishStroke();
            }
        }
        const Image a = mainOf(byArea), b = mainOf(whole);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a.pixels, b.pixels) << "baked pictures differ";
        const Image aux = auxOf(byArea);
        bool cleared = true;
        for (std::size_t i = 3; i < aux.pixels.size(); i += 4) cleared = cleared && aux.pixels[i] == 0;
        EXPECT_TRUE(cleared) << "the auxiliary target is left empty";
    }
}

TEST_F(DrawTest, ASecondTwoColourStrokeCoversTheFirstOnesInnerLine) {
    DrawPenCanvas* canvas = canvasOf(100, 100);
    canvas->setBrush(twoColour());
    canvas->touchBeganAtPoint(Vec2(10, 50));
    canvas->touchMovedAtPoint(Vec2(10, 50), Vec2(90, 50));
    canvas->finishStroke();
    EXPECT_TRUE(near(pixelAt(mainOf(canvas), 43, 50), premultiplied(kRed)));
    canvas->touchBeganAtPoint(Vec2(50, 10));
    canvas->touchMovedAtPoint(Vec2(50, 10), Vec2(50, 90));
    canvas->finishStroke();
    // 7 points off the second stroke: under its outer line, clear of its inner one.
    EXPECT_TRUE(near(pixelAt(mainOf(canvas), 43, 50), premultiplied(kYellow)));
    EXPECT_TRUE(near(pixelAt(mainOf(canvas), 50, 50), premultiplied(kRed)));
}

TEST_F(DrawTest, AStampIsPrintedOncePerTouchWhereTheFingerLanded) {
    loadStudioFrames();
    DrawPenCanvas* canvas = canvasOf(200, 200);
    auto& touches = TouchDispatcher::instance();
    touches.addStandardDelegate(canvas, 0);
    canvas->setBrush(stamp("stamp_7.png"));
    touches.touchDown(0, Vec2(50, 50));
    EXPECT_EQ(quadsDuring([&] {
                  touches.touchMove(0, Vec2(100, 120));
                  touches.touchMove(0, Vec2(150, 150));
              }),
              0u);
    touches.touchUp(0, Vec2(150, 150));
    const Image main = mainOf(canvas);
    EXPECT_GT(pixelAt(main, 50, 50).a, 0);
    EXPECT_TRUE(transparent(pixelAt(main, 150, 150)));
    EXPECT_TRUE(transparent(pixelAt(main, 100, 120)));
}

// A touch the system cancels is not flattened: its inner layer waits in
// the auxiliary target until the next touch ends.
TEST_F(DrawTest, ACancelledStrokeKeepsItsInnerLayerUntilTheNextTouchEnds) {
    DrawPenCanvas* canvas = canvasOf(100, 100);
    auto& touches = TouchDispatcher::instance();
    touches.addStandardDelegate(canvas, 0);
    canvas->setBrush(twoColour());
    touches.touchDown(0, Vec2(10, 50));
    touches.touchMove(0, Vec2(90, 50));
    touches.touchCancel(0, Vec2(90, 50));
    EXPECT_TRUE(near(pixelAt(auxOf(canvas), 40, 50), premultiplied(kRed))) << "not flattened";
    EXPECT_TRUE(near(pixelAt(mainOf(canvas), 40, 50), premultiplied(kYellow)));

    touches.touchDown(1, Vec2(50, 90));
    touches.touchUp(1, Vec2(50, 90));
    EXPECT_TRUE(transparent(pixelAt(auxOf(canvas), 40, 50)));
    EXPECT_TRUE(near(pixelAt(mainOf(canvas), 40, 50), premultiplied(kRed)));
}

// A second finger's move continues from the first finger's last point.
TEST_F(DrawTest, OnlyOneTouchOfAnEventDrawsAndFingersShareTheStroke) {
    DrawPenCanvas* canvas = canvasOf(100, 100);
    auto& touches = TouchDispatcher::instance();
    touches.addStandardDelegate(canvas, 0);
    canvas->setBrush(pencil());
    canvas->setBrushSprite1(draw_test::solidSprite(1));
    touches.touchDown(0, Vec2(10.5f, 10.5f));
    touches.touchDown(1, Vec2(10.5f, 80.5f)); // a stroke starts again there
    EXPECT_EQ(quadsDuring([&] { touches.touchMove(0, Vec2(40.5f, 80.5f)); }), 30u);
    EXPECT_EQ(pixelAt(mainOf(canvas), 25.5f, 80.5f).a, 255) << "from the second finger's point to the first's";
    touches.touchUp(0, Vec2(40.5f, 80.5f));
    touches.touchUp(1, Vec2(10.5f, 80.5f));
}

// The colour pen recolours once per event: the touch-down dab and each
// move's segment each take the next colour of the wheel, never the same
// twice in a row.
TEST_F(DrawTest, ColourPenTakesANewWheelColourEveryEvent) {
    DrawPenCanvas* canvas = canvasOf(200, 40);
    canvas->setBrush(plain<RandomColorPen>());
    canvas->setBrushSprite1(draw_test::solidSprite(1));
    canvas->touchBeganAtPoint(Vec2(2.5f, 20.5f));
    Vec2 at(5.5f, 20.5f);
    for (int i = 0; i < 12; ++i) {
        canvas->touchMovedAtPoint(at, at + Vec2(10, 0));
        at = at + Vec2(10, 0);
    }
    const Image img = mainOf(canvas);
    const auto& wheel = resources()->getRandomColors();
    Color4B previous = pixelAt(img, 2.5f, 20.5f); // the touch-down dab
    for (int i = 0; i < 12; ++i) {
        const Color4B first = pixelAt(img, 5.5f + 10 * i + 1, 20.5f), last = pixelAt(img, 5.5f + 10 * i + 9, 20.5f);
        EXPECT_TRUE(first == last) << "segment " << i << " has one colour";
        EXPECT_FALSE(first == previous) << "segment " << i << " repeats the colour before it";
        bool onWheel = false;
        for (Color3B c : wheel) onWheel = onWheel || first == premultiplied(c);
        EXPECT_TRUE(onWheel) << "segment " << i;
        previous = first;
    }
}

TEST_F(DrawTest, AnEarlierPictureIsPaintedIntoTheMainTargetCentred) {
    DrawPenCanvas* canvas = canvasOf(100, 60);
    canvas->setStartNode(nullptr); // nothing to continue
    EXPECT_TRUE(transparent(pixelAt(mainOf(canvas), 50, 30)));
    RenderTexture* earlier = RenderTexture::create(120, 100);
    earlier->clear(0, 0, 0, 0);
    Sprite* mark = draw_test::solidSprite(4, {255, 0, 0, 255});
    mark->setPosition(60, 50); // the centre of the earlier picture
    earlier->drawNode(mark);
    canvas->setStartNode(earlier);
    const Image main = mainOf(canvas);
    EXPECT_TRUE(near(pixelAt(main, 50, 30), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(transparent(pixelAt(main, 45, 30)));
}
