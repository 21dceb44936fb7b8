/*
 * Feeds touches to a menu of two items and checks which callbacks fire, which picture shows and
 * where the items sit. The item callbacks push the sender's tag onto `picked`, the log that the
 * tests compare. Touches go to the dispatcher through the fixture's tap and gesture, or call by
 * call where something must happen between down and up. Witness delegates count the touches that
 * the menu leaves to others.
 */
#include "engine/ui/Menu.h"

#include "engine/actions/IntervalActions.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/ui/UiFixture.h"

#include <vector>

using namespace eng;
using ui_test::box;
using ui_test::UiTest;
using ui_test::Witness;

namespace {

class MenuTest : public UiTest {
protected:
    // Two 100 x 60 items side by side, centred on (160, 240): A covers
    // x 60..160, B x 160..260, both y 210..270.
    void SetUp() override {
        UiTest::SetUp();
        a = makeItem(1);
        b = makeItem(2);
        menu = Menu::createWithItems({a, b});
        menu->alignItemsHorizontallyWithPadding(0);
        stage()->addChild(menu);
    }
    MenuItemSprite* makeItem(int tag) {
        auto* item = MenuItemSprite::create(box(100, 60), box(100, 60), box(100, 60),
                                            [this](MenuItem* sender) { picked.push_back(sender->getTag()); });
        item->setTag(tag);
        return item;
    }
    // Gives the first visible picture in the order normal, selected, disabled, or null when none
    // is visible. The null check matters because a test takes an item's disabled picture away.
    static Node* shown(MenuItemSprite* item) {
        for (Node* n : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()})
            if (n && n->isVisible()) return n;
        return nullptr;
    }

    Menu* menu = nullptr;
    MenuItemSprite* a = nullptr;
    MenuItemSprite* b = nullptr;
    std::vector<int> picked;
};

TEST_F(MenuTest, PicksOnlyTheItemUnderTheFingerAsItLifts) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        std::vector<int> expected;
    } cases[] = {
        {"tap on A", {{100, 240}}, {1}},
        {"tap on B", {{200, 240}}, {2}},
        {"slide off A and lift outside", {{100, 240}, {100, 300}, {100, 400}}, {}},
        {"slide off A and back", {{100, 240}, {100, 400}, {110, 240}}, {1}},
        {"slide from A to B", {{100, 240}, {150, 240}, {200, 240}}, {2}},
        {"down outside, lift on A", {{20, 240}, {100, 240}}, {}},
    };
    // One menu serves all the cases, so tracking or a selected item left over from one gesture
    // would spoil the next; hence the two state checks after the lift.
    for (const Case& c : cases) {
        picked.clear();
        gesture(c.path);
        EXPECT_EQ(picked, c.expected) << c.what;
        EXPECT_FALSE(menu->isTracking()) << c.what;
        EXPECT_FALSE(a->isSelected() || b->isSelected()) << c.what;
    }
    // The lift itself may land elsewhere, with no move reported before it.
    picked.clear();
    TouchDispatcher::instance().touchDown(0, Vec2(100, 240));
    TouchDispatcher::instance().touchUp(0, Vec2(100, 400));
    EXPECT_TRUE(picked.empty());
}

TEST_F(MenuTest, SwallowsWhatItClaimsAndLetsTheRestThrough) {
    Witness below;
    TouchDispatcher::instance().addTargetedDelegate(&below, 0, true);
    tap(Vec2(100, 240));
    EXPECT_EQ(below.began, 0);
    tap(Vec2(20, 20));
    EXPECT_EQ(below.began, 1);
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(MenuTest, ShowsTheSelectedPictureWhileTheFingerIsOnTheItem) {
    auto& d = TouchDispatcher::instance();
    EXPECT_EQ(shown(a), a->getNormalImage());
    d.touchDown(0, Vec2(100, 240));
    EXPECT_EQ(shown(a), a->getSelectedImage());
    d.touchMove(0, Vec2(100, 400));
    EXPECT_EQ(shown(a), a->getNormalImage());
    d.touchUp(0, Vec2(100, 400));
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureAndCannotBePicked) {
    a->setEnabled(false);
    EXPECT_EQ(shown(a), a->getDisabledImage());
    tap(Vec2(100, 240));
    EXPECT_TRUE(picked.empty());

    // Without a disabled picture the normal one stays.
    b->setDisabledImage(nullptr);
    b->setEnabled(false);
    EXPECT_EQ(shown(b), b->getNormalImage());

    a->setEnabled(true);
    EXPECT_EQ(shown(a), a->getNormalImage());
    tap(Vec2(100, 240));
    EXPECT_EQ(picked, std::vector<int>{1});
}

TEST_F(MenuTest, ItemDisabledMidTouchIsNotPicked) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(100, 240));
    a->setEnabled(false);
    // This move reaches the menu while A is disabled and must make it drop A for good: the lift at
    // the same point finds A enabled again and still picks nothing.
    d.touchMove(0, Vec2(101, 240));
    a->setEnabled(true); // enabled again before the lift, as the grid does
    d.touchUp(0, Vec2(101, 240));
    EXPECT_TRUE(picked.empty());
}

TEST_F(MenuTest, DisabledOrHiddenMenuClaimsNothing) {
    Witness below;
    TouchDispatcher::instance().addTargetedDelegate(&below, 0, true);
    menu->setEnabled(false);
    tap(Vec2(100, 240));
    menu->setEnabled(true);
    Node* parent = Node::create();
    // This extra reference keeps the menu alive between leaving the stage and joining the other
    // parent. The menu itself is not hidden, so the second tap shows that a hidden ancestor is
    // enough to stop it claiming touches.
    menu->retain();
    menu->removeFromParentAndCleanup(false);
    parent->addChild(menu);
    menu->release();
    stage()->addChild(parent);
    parent->setVisible(false);
    tap(Vec2(100, 240));
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(below.began, 2);
    TouchDispatcher::instance().removeDelegate(&below);
}

TEST_F(MenuTest, AlignsItemsHorizontallyWithPadding) {
    // Widths 100 and 50 (scaled 0.5 from 100), so the row is 150 + padding.
    b->setScale(0.5f);
    struct Case {
        float padding, ax, bx;
    } cases[] = {{0, -25, 50}, {20, -35, 60}, {-30, -10, 35}};
    // The row is centred on 0. With padding 20 it is 170 wide and starts at -85, so A sits at -85
    // + 50 = -35 and B at -85 + 100 + 20 + 25 = 60.
    for (const Case& c : cases) {
        menu->alignItemsHorizontallyWithPadding(c.padding);
        EXPECT_FLOAT_EQ(a->getPosition().x, c.ax) << c.padding;
        EXPECT_FLOAT_EQ(b->getPosition().x, c.bx) << c.padding;
        EXPECT_FLOAT_EQ(a->getPosition().y, 0);
    }
}

TEST_F(MenuTest, ItemsAddedLaterLineUpAfterTheFirstOnes) {
    MenuItemSprite* c = makeItem(3);
    menu->addChild(c);
    menu->alignItemsHorizontallyWithPadding(0);
    EXPECT_LT(a->getPosition().x, b->getPosition().x);
    EXPECT_LT(b->getPosition().x, c->getPosition().x);
}

TEST_F(MenuTest, OverlappingItemsGiveTheTouchToTheOneOnTop) {
    menu->alignItemsHorizontallyWithPadding(-30); // A 75..175, B 145..245
    tap(Vec2(160, 240));
    EXPECT_EQ(picked, std::vector<int>{2});
}

TEST_F(MenuTest, FadesReachTheItemsPictures) {
    menu->setOpacity(0);
    EXPECT_EQ(a->getNormalImage()->getDisplayedOpacity(), 0);
    menu->runAction(FadeIn::create(1));
    seconds(0.5f);
    const int half = a->getNormalImage()->getDisplayedOpacity();
    // A frame of 1/60 s adds about 4.25 of 255, so a tolerance of 8 lets the fade be nearly two
    // frames off.
    EXPECT_NEAR(half, 128, 8);
    seconds(0.6f);
    // B's selected picture is not the one showing, yet it must carry the fade too, or it would
    // appear at a stale opacity when pressed.
    EXPECT_EQ(b->getSelectedImage()->getDisplayedOpacity(), 255);
    a->setOpacity(128);
    EXPECT_NEAR(a->getNormalImage()->getDisplayedOpacity(), 128, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The menu is taken away while it is still handling the lift, so it must survive its own
    // callback. `menu`, `a` and `b` may dangle afterwards and are not used again.
    a->setCallback([this](MenuItem*) { menu->removeFromParent(); });
    tap(Vec2(100, 240));
    frames(1);
    EXPECT_EQ(stage()->getChildrenCount(), 0u);
}

TEST_F(MenuTest, LeavingTheStageMidTouchForgetsTheTouch) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(100, 240));
    ASSERT_TRUE(menu->isTracking());
    menu->retain();
    menu->removeFromParentAndCleanup(false);
    EXPECT_FALSE(menu->isTracking());
    EXPECT_FALSE(a->isSelected());
    // This lift belongs to a touch the menu gave up on leaving the stage. It must not pick A, now
    // or once the menu is back, so the later tap leaves just B's tag in the log.
    d.touchUp(0, Vec2(100, 240));
    stage()->addChild(menu);
    menu->release();
    tap(Vec2(200, 240));
    EXPECT_EQ(picked, std::vector<int>{2});
}

TEST_F(MenuTest, RemovingTheTrackedItemMidTouchIsSafe) {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(100, 240));
    // After this `a` may be gone, so the move and the lift must not reach it through what the menu
    // was tracking.
    menu->removeChild(a);
    d.touchMove(0, Vec2(101, 240));
    d.touchUp(0, Vec2(101, 240));
    EXPECT_TRUE(picked.empty());
}

TEST_F(MenuTest, ImageItemWithMissingPicturesIsHarmless) {
    auto* item = MenuItemImage::create("no-such.png", "no-such-either.png", [this](MenuItem*) { picked.push_back(9); });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size());
    Menu* other = Menu::createWithItem(item);
    other->setPosition(Vec2(20, 20));
    stage()->addChild(other);
    // Without a picture the item has zero size, so a tap has no area to hit, even right at its
    // position.
    tap(Vec2(20, 20));
    EXPECT_TRUE(picked.empty());
}

} // namespace
