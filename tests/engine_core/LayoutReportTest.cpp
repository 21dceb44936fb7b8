/*
 * Checks the report of where pictures are on screen: layoutEntries() walks a node tree for a given
 * window size, and formatLayoutLine() prints an entry as name, left, bottom, right, top and two
 * flags. The tests build small scenes under stage(), run a frame and compare entries by index, so
 * the order in which nodes are added matters.
 */
#include "CoreFixture.h"

#include "engine/platform/driver/LayoutReport.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

#include <string>

using namespace eng;

namespace {

struct Picture : Node {
    std::string name = "ui_bg.png";
    std::string shownImageName() const override { return name; }
};

// The anchor is the lower left corner, so position gives the left and bottom figures directly: 40
// x 40 at (10, 10) is reported as 10 10 50 50.
Picture* picture(const std::string& name, Vec2 at, Size size) {
    auto* p = new Picture();
    p->init();
    p->autorelease();
    p->name = name;
    p->setAnchorPoint(Vec2(0, 0));
    p->setContentSize(size);
    p->setPosition(at);
    return p;
}

// Takes every touch it is offered, as a pop-up's modal layer does.
struct Modal : Layer {
    void onEnter() override {
        Layer::onEnter();
        TouchDispatcher::instance().addTargetedDelegate(this, -300, true);
    }
    void onExit() override {
        // Undoes onEnter in reverse order, so the dispatcher does not keep a layer that has left
        // the scene. The cast names the base class under which it is registered.
        TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        Layer::onExit();
    }
    bool touchBegan(Touch*) override { return true; }
    bool claimsEveryTouch() const override { return true; }
};

MenuItemSprite* button(const std::string& face, Vec2 at) {
    auto* item =
        MenuItemSprite::create(picture(face, Vec2(), Size(40, 40)), picture(face + "-down", Vec2(), Size(40, 40)));
    item->setAnchorPoint(Vec2(0, 0));
    item->setPosition(at);
    return item;
}

class LayoutReportTest : public CoreTest {};

} // namespace

TEST_F(LayoutReportTest, ButtonsAreOneEntryNamedByTheirFaceAndCutsAreTheWindowsEdges) {
    MenuItemSprite* next = button("next.png", Vec2(10, 10));
    next->addChild(picture("label.png", Vec2(5, 5), Size(30, 30)));
    MenuItemSprite* edge = button("edge.png", Vec2(300, 10)); // 20 points past the right edge
    Menu* menu = Menu::createWithItems({next, edge});
    menu->setPosition(Vec2(0, 0));
    stage()->addChild(picture("bg.png", Vec2(-10, 0), Size(340, 480)));
    stage()->addChild(menu);
    stage()->addChild(picture("gone.png", Vec2(400, 10), Size(20, 20)));
    frames(1);

    const auto entries = layoutEntries(stage(), Size(320, 480));
    ASSERT_EQ(entries.size(), 4u);
    // A rectangle is not trimmed to the window: bg.png runs from -10 to 330 and is marked cut.
    // gone.png starts at 400, wholly outside, and gets no entry. The label sits at (5, 5) inside
    // its button, so it starts at 15.
    EXPECT_EQ(formatLayoutLine(entries[0]), "layout bg.png -10.0 0.0 330.0 480.0 touchable=0 cut=1");
    EXPECT_EQ(formatLayoutLine(entries[1]), "layout next.png 10.0 10.0 50.0 50.0 touchable=1 cut=0");
    EXPECT_EQ(formatLayoutLine(entries[2]), "layout label.png 15.0 15.0 45.0 45.0 touchable=0 cut=0");
    EXPECT_EQ(formatLayoutLine(entries[3]), "layout edge.png 300.0 10.0 340.0 50.0 touchable=1 cut=1");

    // Pressed, the item shows its selected picture.
    next->selected();
    EXPECT_EQ(layoutEntries(stage(), Size(320, 480))[1].name, "next.png-down");
    next->unselected();
    menu->setEnabled(false);
    EXPECT_FALSE(layoutEntries(stage(), Size(320, 480))[1].touchable);
}

TEST_F(LayoutReportTest, AModalLayerAndAScrollViewsClipHideWhatTheyCover) {
    Menu* below = Menu::createWithItem(button("below.png", Vec2(10, 10)));
    below->setPosition(Vec2(0, 0));
    stage()->addChild(below);
    auto* modal = new Modal();
    modal->init();
    modal->autorelease();
    stage()->addChild(modal);
    ScrollView* view = ScrollView::create(Size(100, 100));
    view->setPosition(Vec2(100, 100));
    view->getContainer()->addChild(picture("half.png", Vec2(50, 80), Size(40, 40)));
    view->getContainer()->addChild(picture("outside.png", Vec2(50, 150), Size(40, 40)));
    stage()->addChild(view);
    // A view that ends on the window's edge: what it cuts there, the edge cuts.
    ScrollView* low = ScrollView::create(Size(100, 100));
    low->setPosition(Vec2(200, 0));
    low->getContainer()->addChild(picture("low.png", Vec2(0, -20), Size(40, 40)));
    stage()->addChild(low);
    frames(1);

    const auto entries = layoutEntries(stage(), Size(320, 480));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(formatLayoutLine(entries[0]), "layout below.png 10.0 10.0 50.0 50.0 touchable=0 cut=0");
    // The first view shows 100 to 200 both ways. half.png would reach up to 220 and is trimmed to
    // 200, with cut=0 because the view trims it and not the window. low.png is trimmed at y = 0,
    // the window's own edge, so cut=1. outside.png starts at 250 and is dropped.
    EXPECT_EQ(formatLayoutLine(entries[1]), "layout half.png 150.0 180.0 190.0 200.0 touchable=0 cut=0");
    EXPECT_EQ(formatLayoutLine(entries[2]), "layout low.png 200.0 0.0 240.0 20.0 touchable=0 cut=1");

    modal->removeFromParentAndCleanup(true);
    // The button was untouchable just because of the modal layer; with that gone it can be pressed
    // again.
    EXPECT_TRUE(layoutEntries(stage(), Size(320, 480))[0].touchable);
}
