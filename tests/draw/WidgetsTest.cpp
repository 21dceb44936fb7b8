// The studio's widgets and fixed tables.
#include "tests/draw/DrawFixture.h"

#include "draw/resources/ResourcesLoader.h"
#include "draw/topbar/DrawTopBar.h"
#include "draw/topbar/DrawTopBarButton.h"
#include "draw/widgets/CPDropDownPopLayer.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "draw/widgets/CPSingleton.h"
#include "draw/widgets/CPSticker.h"
#include "engine/director/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Scene.h"

#include <cstdlib>
#include <set>

using namespace eng;
using namespace ZarvelDraw;
using draw_test::DrawTest;
using draw_test::near;
using draw_test::pixelAt;
using draw_test::transparent;

namespace {

constexpr Color4F kBrown{0.42f, 0.15f, 0.04f, 1.0f};
constexpr Color4F kFaintShadow{0, 0, 0, 0.2f};

// Counts the events a listener is told of.
struct Listener : Ref {
    int willHide = 0;
    std::vector<int> order;
    void hideStarted(Ref*) { order.push_back(++willHide); }
};

} // namespace

TEST_F(DrawTest, StickerOutlinesAndShadowsItsSpriteAndSizesItselfToFit) {
    struct Case {
        const char* name;
        float border;
        Size offset;
        Size extra; // beyond the sprite's own size
        bool outline, shadow;
    };
    // The border grows the sticker on both sides, the shadow by the size of its offset whatever
    // its sign. The titles thus gain 3 + 3 + 3 = 9 each way. In the last row the offset is cut
    // towards zero: the width gains 2 + 2 + 0 = 4 and the height 2 + 2 + 1 = 5.
    const Case cases[] = {
        {"bare", 0, Size(), Size(), false, false},
        {"outline only", 3, Size(), Size(6, 6), true, false},
        {"shadow only", 0, Size(3, -3), Size(3, 3), false, true},
        {"the studio's titles", 3, Size(3, -3), Size(9, 9), true, true},
        {"offsets count in whole points", 2, Size(0.6f, -1.7f), Size(4, 5), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* square = draw_test::solidSprite(10);
        CPSticker* sticker = CPSticker::create(square, c.border, kBrown, c.offset, kFaintShadow);
        ASSERT_NE(sticker, nullptr);
        EXPECT_EQ(sticker->getContentSize(), Size(10 + c.extra.width, 10 + c.extra.height));
        // A part that is not asked for has no texture at all, so callers must expect null here
        // with a zero border, and likewise for the shadow with a zero offset.
        EXPECT_EQ(sticker->getBorderRenderTexture() != nullptr, c.outline);
        EXPECT_EQ(sticker->getShadowRenderTexture() != nullptr, c.shadow);
        EXPECT_EQ(square->getParent(), sticker);
    }
}

TEST_F(DrawTest, StickerPixelsShowTheOutlineRoundTheSpriteAndTheShadowBelowRight) {
    Sprite* square = draw_test::solidSprite(10);
    CPSticker* sticker = CPSticker::create(square, 3, kBrown, Size(3, -3), Color4F{0, 0, 0, 1});
    // The outline takes 3 points on the left, and below the square lie 3 of outline and 3 more of
    // shadow, hence x from 3 and y from 6. The outline reaches over (0..16, 3..19) and its shadow
    // over (3..19, 0..16).
    const Size size = sticker->getContentSize(); // 19 x 19: the square at (3..13, 6..16)
    sticker->setPosition(size.width / 2, size.height / 2);
    const Image img = draw_test::pictureOf(sticker, size);
    EXPECT_TRUE(near(pixelAt(img, 8, 11), {255, 255, 255, 255})) << "the sprite";
    EXPECT_TRUE(near(pixelAt(img, 1.5f, 11), {107, 38, 10, 255}, 6)) << "outline left of it";
    EXPECT_TRUE(near(pixelAt(img, 8, 17.5f), {107, 38, 10, 255}, 6)) << "outline above it";
    // This point tells whether the shadow is cast by the outlined shape: the square alone, moved
    // by (3, -3), would cover (6..16, 3..13) and miss it.
    EXPECT_TRUE(near(pixelAt(img, 17.5f, 1), {0, 0, 0, 255}, 6)) << "shadow below right";
    // The square's corner is at (3, 16), so this point lies about 3.9 away from it, beyond a round
    // border of 3. A square-cornered outline would cover it.
    EXPECT_TRUE(transparent(pixelAt(img, 0.25f, 18.75f))) << "round outline corner, no shadow above left";
}

// A label draws glyph by glyph; its silhouette must still be its letters'
// shape, not a box in the border colour.
TEST_F(DrawTest, SilhouetteOfTextFollowsTheLetters) {
    // Two thin letters with a space between them leave much of the label's box empty, which is
    // what tells letters from a filled box.
    Label* label = Label::create("I I", "ChalkboardSE-Bold", 22);
    ASSERT_NE(label, nullptr);
    RenderTexture* shape = silhouetteOf(label, kBrown);
    ASSERT_NE(shape, nullptr);
    const Image img = shape->readPixels();
    const Size s = shape->getContentSize();
    int solid = 0, clear = 0;
    // Starting at 0.5 and stepping by 1 samples the middle of each point rather than the edge
    // between two.
    for (float y = 0.5f; y < s.height; y += 1)
        for (float x = 0.5f; x < s.width; x += 1) {
            const Color4B p = pixelAt(img, x, y);
            // Half-covered pixels on the letters' edges match neither test and are left out of
            // both counts.
            if (p.a == 0) ++clear;
            else if (near(p, {107, 38, 10, 255}, 6)) ++solid;
        }
    EXPECT_GT(solid, 20) << "the letters";
    // A filled box would leave no clear samples at all, so this comparison is the one that catches
    // it.
    EXPECT_GT(clear, solid) << "gaps between and around them";
}

TEST_F(DrawTest, StickerFollowsItsLabelWhenReloaded) {
    Label* label = Label::create("Pen", "ChalkboardSE-Bold", 22);
    CPSticker* sticker = CPSticker::create(label, 3, kBrown, Size(3, -3), kFaintShadow);
    const Size shortText = sticker->getContentSize();
    // The 9 is the border on both sides plus the shadow, 3 + 3 + 3. One point of slack allows for
    // a label whose width is not a whole number.
    EXPECT_NEAR(shortText.width, label->getContentSize().width + 9, 1);
    label->setString("Two-color pen");
    // The outline and shadow are pictures of the old text, so a changed string calls for a reload
    // before the sticker is measured again.
    sticker->reload();
    EXPECT_NEAR(sticker->getContentSize().width, label->getContentSize().width + 9, 1);
    // Guards against both sides of the check above having kept the short text's width.
    EXPECT_GT(sticker->getContentSize().width, shortText.width + 40);
    sticker->setColor(Color3B{255, 0, 0});
    EXPECT_EQ(label->getColor(), (Color3B{255, 0, 0}));
    // The colour has to reach the outline's sprite as well as the label. The texture is asked for
    // again here, after the reload, and not kept from before it.
    EXPECT_EQ(sticker->getBorderRenderTexture()->getSprite()->getColor(), (Color3B{255, 0, 0}));
}

class DropDownTest : public DrawTest {
protected:
    // A window-sized button under the pop layer, and a pop layer whose
    // content has one CPPlusControlButton-like control near its middle.
    void SetUp() override {
        DrawTest::SetUp();
        // stage() returns the running scene, so this must come before anything is added to it.
        run(Scene::create());
        under = ControlButton::create();
        under->setPreferredSize(Size(320, 480));
        under->setPosition(160, 240);
        under->addTargetWithActionForControlEvents(
            this, [this](Control*, ControlEvent) { ++underTaps; }, ControlEvent::TouchUpInside);
        stage()->addChild(under);
        frames(1);

        content = Layer::create();
        content->setContentSize(Size(320, 480));
        inside = CPMenuControlButton::create();
        inside->setPreferredSize(Size(60, 40));
        inside->setPosition(160, 240);
        inside->addTargetWithActionForControlEvents(
            this, [this](Control*, ControlEvent) { ++insideTaps; }, ControlEvent::TouchUpInside);
        content->addChild(inside);
        pop = CPDropDownPopLayer::create(320, 480);
        pop->setSubNode(content);
        pop->setWillHideTarget(&listener, cpSelector(&Listener::hideStarted));
        // The high z order puts the pop layer over the button, which covers the whole window and
        // would count any tap let through.
        stage()->addChild(pop, 9999);
        // No frame is run after this, so each test starts at time zero of the drop and must run
        // the animation itself if it needs settled content.
        pop->show(true);
    }
    static Scene* stage() { return Director::instance().getRunningScene(); }

    Listener listener;
    ControlButton* under = nullptr;
    Layer* content = nullptr;
    CPMenuControlButton* inside = nullptr;
    CPDropDownPopLayer* pop = nullptr;
    int underTaps = 0, insideTaps = 0;
};

TEST_F(DropDownTest, ContentDropsInAndSettlesInPointFourSeconds) {
    EXPECT_EQ(content->getPosition().y, 480) << "starts above the screen";
    seconds(0.2f);
    EXPECT_LT(content->getPosition().y, 480);
    // 0.2 + 0.25 = 0.45 s, just past the 0.4 s the drop takes.
    seconds(0.25f);
    EXPECT_EQ(content->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(content->getScaleY(), 1.0f);
    EXPECT_EQ(pop->getMaskLayer()->getOpacity(), CPPopLayer::kMaskOpacity);
}

TEST_F(DropDownTest, TakesEveryTouchButItsContentsControls) {
    seconds(0.5f);
    // Outside the inner control, which covers (130..190, 220..260), but over the button
    // underneath.
    tap(Vec2(40, 40));
    // The button underneath covers this point too, so the zero below also shows that a touch taken
    // by the content goes no further.
    tap(centreOf(inside));
    EXPECT_EQ(underTaps, 0);
    EXPECT_EQ(insideTaps, 1);
}

TEST_F(DropDownTest, HideTellsTheTargetFirstAndLeavesPointFourSecondsLater) {
    seconds(0.5f);
    pop->hide(true, true);
    EXPECT_EQ(listener.willHide, 1) << "told before any frame of the animation";
    // 0.3 s is short of the 0.4 s fade and the 0.15 s below takes it past the end, so the two
    // checks stand on either side of the removal.
    seconds(0.3f);
    ASSERT_EQ(pop->getParent(), stage()) << "still there while it fades";
    tap(Vec2(40, 40));
    EXPECT_EQ(underTaps, 0) << "and still takes the touches";
    seconds(0.15f);
    // The one child left is the button. The count is checked rather than the pop layer, which may
    // no longer exist once the stage has let go of it.
    EXPECT_EQ(stage()->getChildrenCount(), 1u) << "removed";
    tap(Vec2(40, 40));
    EXPECT_EQ(underTaps, 1);
}

// Segments and cells act on touch-down and disable the chosen one there;
// lifting the finger, on the button or off it, leaves it disabled and
// sends nothing more.
TEST_F(DrawTest, ButtonChosenOnTouchDownStaysChosenWhenTheFingerLifts) {
    run(Scene::create());
    for (bool slideOff : {false, true}) {
        SCOPED_TRACE(slideOff ? "slid off" : "lifted on it");
        Scale9Sprite* normal = Scale9Sprite::create();
        normal->setContentSize(Size(40, 40));
        CPPlusControlButton* segment = CPPlusControlButton::create(normal);
        segment->setPreferredSize(Size(40, 40));
        segment->setZoomOnTouchDown(false);
        segment->setPosition(100, 100);
        std::vector<ControlEvent> events;
        segment->addTargetWithActionForControlEvents(
            nullptr,
            [&events](Control* s, ControlEvent e) {
                events.push_back(e);
                // Disabling from inside the handler is the point of the test: the touch is still
                // in progress, and its end must neither bring the button back to normal nor send
                // an event.
                if (e == ControlEvent::TouchDown) s->setEnabled(false);
            },
            ControlEvent::TouchDown | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside);
        Director::instance().getRunningScene()->addChild(segment);
        frames(1);
        // One point means press and lift in place. The second path ends at (200, 200), well off
        // the button, which covers (80..120, 80..120).
        gesture(slideOff ? std::vector<Vec2>{Vec2(100, 100), Vec2(200, 200)} : std::vector<Vec2>{Vec2(100, 100)});
        EXPECT_FALSE(segment->isEnabled());
        EXPECT_EQ(segment->getState(), ControlState::Disabled);
        EXPECT_EQ(events, std::vector<ControlEvent>{ControlEvent::TouchDown});
        tap(Vec2(100, 100));
        EXPECT_EQ(events.size(), 1u) << "a disabled segment ignores touches";
        // Without this the next round's button would share its place with the old one, whose
        // handler refers to an event list that ends with this round.
        segment->removeFromParent();
    }
}

TEST_F(DrawTest, SingletonIsOneInstance) {
    EXPECT_EQ(CPSingleton<ResourcesLoader>::instance(), CPSingleton<ResourcesLoader>::instance());
    EXPECT_EQ(resources(), CPSingleton<ResourcesLoader>::instance());
}

TEST_F(DrawTest, StudioTablesHoldTheirEntriesInOrder) {
    ResourcesLoader* r = resources();
    // Fatal on a wrong size, because front() and back() must not be called on an empty list.
    ASSERT_EQ(r->getStampFiles().size(), 24u);
    EXPECT_EQ(r->getStampFiles().front(), "stamp_1.png");
    EXPECT_EQ(r->getStampFiles().back(), "stamp_24.png");
    // The three kinds of pen share one palette, so a colour added to or moved in one list must be
    // changed in the others and in the used colours.
    for (const auto* list : {&r->getNormalPenFiles(), &r->getLightPenFiles(), &r->getChalkPenFiles()}) {
        ASSERT_EQ(list->size(), 24u);
        EXPECT_EQ(*list, r->getUsedColors());
    }
    ASSERT_EQ(r->getDoubleColorPenFiles().size(), 24u);
    EXPECT_EQ(r->getDoubleColorPenFiles()[0].first, (Color3B{0, 0, 0})) << "outside black";
    EXPECT_EQ(r->getDoubleColorPenFiles()[0].second, (Color3B{255, 255, 255})) << "inside white";
    // The studio's first choices.
    EXPECT_EQ(r->getUsedColors()[3], (Color3B{196, 0, 0}));
    EXPECT_EQ(r->getUsedColors()[6], (Color3B{0, 120, 255}));
    EXPECT_EQ(r->getDoubleColors()[3].first, (Color3B{255, 233, 0}));
    EXPECT_EQ(r->getRandomColors().size(), 21u);
}

// lrand48 alone repeats a residue about one call in 21; the wheel never
// gives the same colour twice in a row, whatever the seed.
TEST_F(DrawTest, RandomColourNeverRepeatsTheLastOne) {
    ResourcesLoader* r = resources();
    const auto& wheel = r->getRandomColors();
    for (long seed : {1L, 7L, 12345L}) {
        srand48(seed);
        // The last index outlives a change of seed, so the first draw of each round is held
        // against the colour the round before ended on.
        Color3B previous = wheel[ResourcesLoader::lastRandomColorIndex()];
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const Color3B c = r->randomColor();
            // Colours are compared, not indexes, so two equal entries in the wheel could fail this
            // even when the index moves.
            ASSERT_NE(c, previous) << "call " << i << ", seed " << seed;
            EXPECT_EQ(c, wheel[ResourcesLoader::lastRandomColorIndex()]);
            seen.insert(ResourcesLoader::lastRandomColorIndex());
            previous = c;
        }
        // 2000 draws over 21 colours give each about 95 turns, so a missing one means the draw
        // cannot reach it.
        EXPECT_EQ(seen.size(), wheel.size()) << "every colour comes up";
    }
}

TEST_F(DrawTest, TopBarMovesTheSelectedLookBetweenToolButtons) {
    loadStudioFrames();
    DrawTopBar* bar = DrawTopBar::create(320, 57);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getSelectedButtonType(), DrawTopBar::kNone);
    // Kept in the order of the type numbers, since the loop below takes the index of a button as
    // its type.
    DrawTopBarButton* tools[3] = {bar->getPenButton(), bar->getStampButton(), bar->getEraserButton()};
    for (DrawTopBarButton* t : tools) EXPECT_FALSE(t->isSelected());
    // The repeated 2 checks that choosing the selected tool again keeps it selected instead of
    // switching it off.
    const int steps[] = {0, 2, 2, 1};
    for (int type : steps) {
        bar->setSelectedButtonType(type);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tools[i]->isSelected(), i == type) << "type " << type << ", button " << i;
            EXPECT_EQ(tools[i]->getState() == ControlState::Selected, i == type);
        }
    }
    // Rebuilt for another pen, the pen button comes back with the bar's selection.
    bar->setSelectedButtonType(DrawTopBar::kPen);
    bar->setPenTypeSelectedIndex(1);
    bar->reloadPenButton();
    // The reload makes a new button, so a pointer taken earlier, such as tools[0], is only
    // compared here and not used.
    EXPECT_NE(bar->getPenButton(), tools[0]);
    EXPECT_TRUE(bar->getPenButton()->isSelected());
    // Pressing and releasing keeps it.
    bar->getPenButton()->setHighlighted(true);
    // Selected wins over highlighted: the button must not show a pressed state while it is the
    // chosen tool.
    EXPECT_EQ(bar->getPenButton()->getState(), ControlState::Selected);
    bar->getPenButton()->setHighlighted(false);
    EXPECT_EQ(bar->getPenButton()->getState(), ControlState::Selected);
}
