/*
 * Drives a slider through the touch dispatcher and its setters, then compares its value, its
 * sprites and the changes it reported. SetUp puts a slider with range 0 to 1 on the stage and adds
 * a listener that appends the value to `values` when a change is reported. Tests read that log to
 * tell a change from a repeat, and use Witness delegates to see which touches the slider let pass.
 */
#include "engine/ui/ControlSlider.h"

#include "engine/render/Sprite.h"
#include "tests/ui/UiFixture.h"

#include <cmath>
#include <vector>

using namespace eng;
using ui_test::UiTest;
using ui_test::Witness;

namespace {

Sprite* sized(float w, float h) {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, w, h));
    return s;
}

// A 200 x 20 track centred on (160, 100), so x 60..260 maps onto the range.
class ControlSliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        slider = ControlSlider::create(sized(200, 20), sized(200, 20), sized(20, 20));
        ASSERT_NE(slider, nullptr);
        slider->setPosition(Vec2(160, 100));
        slider->addTargetWithActionForControlEvents(
            this, [this](Control* c, ControlEvent) { values.push_back(static_cast<ControlSlider*>(c)->getValue()); },
            ControlEvent::ValueChanged);
        stage()->addChild(slider);
    }

    ControlSlider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(ControlSliderTest, DragSetsTheValueUnderTheFinger) {
    slider->setMaximumValue(10);
    values.clear();
    auto& d = TouchDispatcher::instance();
    // The value is the finger's share of the track times the range: (110 - 60) / 200 of 0..10 is
    // 2.5, and x 210 gives 7.5. Beyond the ends, x 400 and x 0 stop at 10 and 0.
    d.touchDown(0, Vec2(110, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 2.5f);
    d.touchMove(0, Vec2(210, 130)); // off the track vertically still drags
    EXPECT_FLOAT_EQ(slider->getValue(), 7.5f);
    d.touchMove(0, Vec2(400, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 10.0f);
    d.touchMove(0, Vec2(0, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.0f);
    d.touchUp(0, Vec2(0, 100));
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f, 0.0f}));
    EXPECT_FALSE(slider->isSelected());
}

TEST_F(ControlSliderTest, ThumbAndProgressFollowTheValue) {
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPosition().x, 50);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 50);
    slider->setValue(1);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPosition().x, 200);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 200);
}

TEST_F(ControlSliderTest, ValueStaysInRangeAndChangesAreReportedOnce) {
    struct Case {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-3, 0}, {7, 1}, {NAN, 1}};
    // The cases run in order on one slider, so the repeated 0.5 adds nothing to the log, and NAN
    // must leave the 1 that the clamped 7 put there.
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->getValue(), c.expected) << c.set;
    }
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0, 1}));
}

TEST_F(ControlSliderTest, RangeNeverCollapses) {
    // A minimum of 5 passes the maximum of 1, which moves to 5 + 1 = 6, and the value is pulled up
    // to 5. A maximum of 2 then pushes the minimum to 2 - 1 = 1, and the middle of 1..2 is 1.5.
    slider->setMinimumValue(5);
    EXPECT_FLOAT_EQ(slider->getMaximumValue(), 6);
    EXPECT_FLOAT_EQ(slider->getValue(), 5);
    slider->setMaximumValue(2);
    EXPECT_FLOAT_EQ(slider->getMinimumValue(), 1);
    EXPECT_FLOAT_EQ(slider->getValue(), 2);
    tap(Vec2(160, 100));
    EXPECT_FLOAT_EQ(slider->getValue(), 1.5f);
}

TEST_F(ControlSliderTest, TouchesNearTheEndsCountButNotBeyond) {
    Witness below;
    TouchDispatcher::instance().addTargetedDelegate(&below, 5, true);
    tap(Vec2(52, 100)); // within half a thumb of the left end
    tap(Vec2(268, 100));
    EXPECT_EQ(below.began, 0);
    // x 45 is more than half a thumb (10) left of the track, and y 115 is above its top at 110, so
    // both taps fall through to the witness.
    tap(Vec2(45, 100));
    tap(Vec2(160, 115));
    EXPECT_EQ(below.began, 2);
    slider->setEnabled(false);
    tap(Vec2(160, 100));
    EXPECT_EQ(below.began, 3);
    // The dispatcher was given the address of a local, so it has to be taken out before the test
    // body ends.
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(ControlSliderTest, TouchPriorityIsSettable) {
    Witness first;
    TouchDispatcher::instance().addTargetedDelegate(&first, -100, true);
    tap(Vec2(160, 100));
    EXPECT_TRUE(values.empty());
    slider->setTouchPriority(-128);
    tap(Vec2(160, 100));
    EXPECT_EQ(values, std::vector<float>{0.5f});
    EXPECT_EQ(first.began, 1);
    TouchDispatcher::instance().removeDelegate(&first);
}

TEST_F(ControlSliderTest, MissingSpritesStillMakeASlider) {
    ControlSlider* bare = ControlSlider::create(nullptr, nullptr, nullptr);
    ASSERT_NE(bare, nullptr);
    bare->setValue(0.5f);
    EXPECT_FLOAT_EQ(bare->getValue(), 0.5f);
    ControlSlider* fromFiles = ControlSlider::create("none.png", "none.png", "none.png");
    ASSERT_NE(fromFiles, nullptr);
    stage()->addChild(fromFiles);
    tap(Vec2(fromFiles->getPosition()));
}

} // namespace
