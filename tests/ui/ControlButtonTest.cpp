/*
 * Sends touches through the dispatcher to a button and checks which events its handlers receive
 * and which background it shows. The fixture puts one button on the stage and registers a handler
 * that appends each event's name to a list. Tests tap or drag, then compare that list, the
 * button's state or the sprite on display. Where the zoom matters, they also step frames so that
 * it can run.
 */
#include "engine/ui/ControlButton.h"

#include "engine/render/nineslice/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace eng;
using ui_test::box;
using ui_test::UiTest;
using ui_test::Witness;

namespace {

// Matches single events only. A value combining several would give "?", so the expected lists also
// show that a handler receives one event per call.
std::string eventName(ControlEvent e) {
    switch (e) {
    case ControlEvent::TouchDown: return "down";
    case ControlEvent::DragInside: return "drag-inside";
    case ControlEvent::DragOutside: return "drag-outside";
    case ControlEvent::DragEnter: return "drag-enter";
    case ControlEvent::DragExit: return "drag-exit";
    case ControlEvent::TouchUpInside: return "up-inside";
    case ControlEvent::TouchUpOutside: return "up-outside";
    case ControlEvent::TouchCancel: return "cancel";
    case ControlEvent::ValueChanged: return "value";
    default: return "?";
    }
}

// Events combine as flags, so one registration covers the whole touch cycle. ValueChanged is left
// out.
constexpr ControlEvent kAllEvents = ControlEvent::TouchDown | ControlEvent::DragInside | ControlEvent::DragOutside |
                                    ControlEvent::DragEnter | ControlEvent::DragExit | ControlEvent::TouchUpInside |
                                    ControlEvent::TouchUpOutside | ControlEvent::TouchCancel;

// An 80 x 40 button centred on (160, 240), with a background per state.
class ControlButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = ControlButton::create(background());
        for (ControlState s : {ControlState::Highlighted, ControlState::Disabled, ControlState::Selected})
            button->setBackgroundSpriteForState(background(), s);
        button->setPreferredSize(Size(80, 40));
        button->setPosition(Vec2(160, 240));
        // The fixture itself is the target that identifies this handler, so removing handlers of
        // another target leaves it in place.
        button->addTargetWithActionForControlEvents(
            this, [this](Control*, ControlEvent e) { events.push_back(eventName(e)); }, kAllEvents);
        stage()->addChild(button);
    }
    // Makes a new sprite per call, so each state has an object of its own and tests can tell by
    // address which one is on display.
    static Scale9Sprite* background() { return Scale9Sprite::create(); }

    // The stage holds the button once it is added; this pointer does not keep it alive.
    ControlButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(ControlButtonTest, ReportsTheTouchCycle) {
    using V = std::vector<std::string>;
    // The button covers x 120 to 200 and y 220 to 260. A path touches down at its first point,
    // moves through the others and lifts at the last. Crossing the edge reports only the exit or
    // enter event, not a drag event as well, and a touch that begins outside stays unreported even
    // when it slides in.
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        V expected;
    } cases[] = {
        {"tap", {{160, 240}}, {"down", "up-inside"}},
        {"wiggle inside", {{160, 240}, {170, 245}}, {"down", "drag-inside", "up-inside"}},
        {"slide out", {{160, 240}, {160, 300}, {160, 320}}, {"down", "drag-exit", "drag-outside", "up-outside"}},
        {"out and back", {{160, 240}, {160, 300}, {161, 241}}, {"down", "drag-exit", "drag-enter", "up-inside"}},
        {"down outside", {{10, 10}, {160, 240}}, {}},
    };
    for (const Case& c : cases) {
        events.clear();
        gesture(c.path);
        EXPECT_EQ(events, c.expected) << c.what;
        EXPECT_FALSE(button->isPushed()) << c.what;
        EXPECT_FALSE(button->isHighlighted()) << c.what;
    }
    // A cancelled touch ends with "cancel" in place of an up event, even though it never left the
    // button.
    events.clear();
    TouchDispatcher::instance().touchDown(0, Vec2(160, 240));
    TouchDispatcher::instance().touchCancel(0, Vec2(160, 240));
    EXPECT_EQ(events, (V{"down", "cancel"}));
}

TEST_F(ControlButtonTest, ShowsTheBackgroundOfItsState) {
    auto& d = TouchDispatcher::instance();
    // Compares by address: the sprite on display must be the very one returned for that state.
    auto shows = [this](ControlState s) {
        return button->getBackgroundSprite() == button->getBackgroundSpriteForState(s);
    };
    EXPECT_TRUE(shows(ControlState::Normal));
    d.touchDown(0, Vec2(160, 240));
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    EXPECT_TRUE(shows(ControlState::Highlighted));
    d.touchUp(0, Vec2(160, 240));
    EXPECT_TRUE(shows(ControlState::Normal));
    button->setEnabled(false);
    EXPECT_TRUE(shows(ControlState::Disabled));
    // Adds up the visible children. The backgrounds of the other states must be hidden, or they
    // would be drawn together with the current one.
    int visible = 0;
    for (Node* child : button->getChildren()) visible += child->isVisible();
    EXPECT_EQ(visible, 1);

    // A state without a background of its own shows the normal one.
    button->setBackgroundSpriteForState(nullptr, ControlState::Disabled);
    EXPECT_TRUE(shows(ControlState::Normal));
}

TEST_F(ControlButtonTest, DisabledButtonTakesNoTouch) {
    Witness below;
    // Lower priority numbers are asked first, so at 5 the witness comes after the button at 1 and
    // sees a touch only if the button lets it pass.
    TouchDispatcher::instance().addTargetedDelegate(&below, 5, true);
    button->setEnabled(false);
    tap(Vec2(160, 240));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(below.began, 1);
    button->setEnabled(true);
    tap(Vec2(160, 240));
    EXPECT_EQ(below.began, 1); // claimed and swallowed
    // The witness is a local variable, so it has to be unregistered before it goes out of scope
    // and leaves the dispatcher with a dangling address.
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(ControlButtonTest, DisabledOnTouchDownKeepsItsDisabledLookAfterTheLift) {
    // The handler disables the button in the middle of a tap. The lift that follows must not put
    // the state back to Normal.
    button->addTargetWithActionForControlEvents(
        nullptr, [](Control* c, ControlEvent) { c->setEnabled(false); }, ControlEvent::TouchDown);
    tap(Vec2(160, 240));
    EXPECT_EQ(button->getState(), ControlState::Disabled);
    EXPECT_EQ(button->getBackgroundSprite(), button->getBackgroundSpriteForState(ControlState::Disabled));
}

TEST_F(ControlButtonTest, ZoomsOnTouchDownUnlessTurnedOff) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(160, 240));
    // The zoom takes time; six frames are enough for it to reach its final scale.
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    d.touchUp(0, Vec2(160, 240));
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setZoomOnTouchDown(false);
    d.touchDown(0, Vec2(160, 240));
    frames(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    d.touchUp(0, Vec2(160, 240));
}

TEST_F(ControlButtonTest, PreferredSizeSizesTheButtonAndEveryBackground) {
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    button->setPreferredSize(Size(50, 30));
    for (ControlState s : {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled})
        EXPECT_EQ(button->getBackgroundSpriteForState(s)->getPreferredSize(), Size(50, 30));
    EXPECT_EQ(button->getContentSize(), Size(50, 30));

    // Without one, the background wraps the title (here a 40 x 20 node) plus margins.
    ControlButton* titled = ControlButton::create(box(40, 20), background());
    // With no preferred size set, the size follows from the content. Each margin counts twice,
    // once per side, and is read from the button so that the test does not depend on its default.
    EXPECT_EQ(titled->getContentSize(),
              Size(40 + 2 * titled->getHorizontalMargin(), 20 + 2 * titled->getVerticalMargin()));
}

TEST_F(ControlButtonTest, TouchPriorityDecidesWhoIsAskedFirst) {
    // A menu item under the button at the menu's -128: the button at its
    // default priority 1 comes after the menu, at -129 before it.
    int menuPicks = 0;
    auto* item = MenuItemSprite::create(box(80, 40), nullptr, [&](MenuItem*) { ++menuPicks; });
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2(160, 240));
    stage()->addChild(menu);
    tap(Vec2(160, 240));
    // Whoever is asked first claims the tap and swallows it, so only one of the two reacts: here
    // the menu, and the button after the priority change, when the count stays at 1.
    EXPECT_EQ(menuPicks, 1);
    EXPECT_TRUE(events.empty());

    button->setTouchPriority(-129);
    tap(Vec2(160, 240));
    EXPECT_EQ(menuPicks, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up-inside"}));
}

TEST_F(ControlButtonTest, HandlersCanBeRemovedByTarget) {
    int other = 0;
    // Only the address matters: it identifies the handler when it is removed.
    int key = 0;
    button->addTargetWithActionForControlEvents(
        &key, [&](Control*, ControlEvent) { ++other; }, ControlEvent::TouchDown | ControlEvent::TouchUpInside);
    // Removes one of the two registered events, so the next tap counts once, for the lift. The
    // later call without an event removes what is left.
    button->removeTargetWithActionForControlEvents(&key, ControlEvent::TouchDown);
    tap(Vec2(160, 240));
    EXPECT_EQ(other, 1);
    button->removeTargetWithActionForControlEvents(&key);
    tap(Vec2(160, 240));
    EXPECT_EQ(other, 1);
    // The fixture's own handler is untouched and logged two events for each of the two taps.
    EXPECT_EQ(events.size(), 4u);
}

// The studio's tool buttons keep their selected look while pressed.
class StickySelectedButton : public ControlButton {
public:
    static StickySelectedButton* create() {
        return createWithInit(new StickySelectedButton(), [](StickySelectedButton* b) { return b->init(); });
    }
    // The state is chosen from the argument, not from isSelected(), because the base class
    // receives the new value only afterwards.
    void setSelected(bool on) override {
        setState(on ? ControlState::Selected : ControlState::Normal);
        ControlButton::setSelected(on);
    }
    // Lets the base class handle the highlight, then sets the state again from the selected flag,
    // so a press ends in Selected or Normal. Since this calls setSelected(), that method must not
    // call back here, or the two would recurse without end.
    void setHighlighted(bool on) override {
        ControlButton::setHighlighted(on);
        setSelected(isSelected());
    }
};

TEST_F(ControlButtonTest, SubclassesCanKeepTheSelectedLook) {
    auto* sticky = StickySelectedButton::create();
    sticky->setBackgroundSpriteForState(background(), ControlState::Selected);
    sticky->setPreferredSize(Size(40, 40));
    sticky->setPosition(Vec2(40, 40));
    stage()->addChild(sticky);
    sticky->setSelected(true);
    Scale9Sprite* selectedLook = sticky->getBackgroundSpriteForState(ControlState::Selected);
    EXPECT_EQ(sticky->getBackgroundSprite(), selectedLook);
    // The tap switches the highlight on and off again, and the selected look has to survive both.
    tap(Vec2(40, 40));
    EXPECT_EQ(sticky->getBackgroundSprite(), selectedLook);
    sticky->setSelected(false);
    EXPECT_EQ(sticky->getBackgroundSprite(), sticky->getBackgroundSpriteForState(ControlState::Normal));
}

TEST_F(ControlButtonTest, HandlerMayRemoveTheButton) {
    // The button leaves its parent while it is still delivering the event, so it has to stay alive
    // until the handler returns. The frame run afterwards shows that the stage carries on without
    // it.
    button->addTargetWithActionForControlEvents(
        nullptr, [](Control* c, ControlEvent) { c->removeFromParent(); }, ControlEvent::TouchUpInside);
    tap(Vec2(160, 240));
    frames(1);
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
}

} // namespace
