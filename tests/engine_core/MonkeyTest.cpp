/*
 * Builds small node trees on the fixture's stage and checks which nodes findTouchTargets reports
 * and how a whole Monkey run behaves. The first test mixes usable and unusable nodes and expects
 * only the usable ones back, with their kinds and boxes. The second reaches the game through
 * MonkeyHost callbacks, so the test decides which scene the monkey believes it is in and records
 * where it wants to jump.
 */
#include "CoreFixture.h"

#include "engine/platform/driver/Monkey.h"
#include "engine/platform/driver/TouchTargets.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <sstream>

using namespace eng;

namespace {

// Something to drag: a node that takes its own touches.
struct Handle : Node, TargetedTouchDelegate {
    int began = 0;
    void onEnter() override {
        Node::onEnter();
        TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
    }
    void onExit() override {
        TouchDispatcher::instance().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        Node::onExit();
    }
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

struct Picture : Node {
    // Naming an image is all that sets this apart from a plain Node, and the search lists it as
    // Kind::Picture.
    std::string shownImageName() const override { return "ui_bg.png"; }
};

// The returned node is held by the autorelease pool alone, so add it to a parent before the next
// frame ends.
template <class T>
T* make(Vec2 at, Size size) {
    auto* n = new T();
    n->init();
    n->autorelease();
    n->setContentSize(size);
    n->setPosition(at);
    return n;
}

// The callback keeps the pointer, so the counter must outlive the item. With the anchor at (0, 0)
// the box starts exactly at the given position.
MenuItem* item(Vec2 at, int* presses) {
    MenuItem* i = MenuItem::create([presses](MenuItem*) { ++*presses; });
    i->setContentSize(Size(40, 40));
    i->setAnchorPoint(Vec2(0, 0));
    i->setPosition(at);
    return i;
}

using Kind = TouchTarget::Kind;

class MonkeyTest : public CoreTest {};

} // namespace

TEST_F(MonkeyTest, TargetsAreWhatAFingerCouldUseOnScreen) {
    int presses = 0;
    MenuItem* enabled = item(Vec2(10, 10), &presses);
    MenuItem* disabled = item(Vec2(60, 10), &presses);
    disabled->setEnabled(false);
    Menu* menu = Menu::createWithItems({enabled, disabled});
    menu->setPosition(Vec2(0, 0));
    stage()->addChild(menu);
    // Visibility is switched off on the menu, not on its item, so the search has to take the
    // parents' state into account.
    Menu* hiddenMenu = Menu::createWithItem(item(Vec2(10, 100), &presses));
    hiddenMenu->setPosition(Vec2(0, 0));
    hiddenMenu->setVisible(false);
    stage()->addChild(hiddenMenu);
    Menu* offMenu = Menu::createWithItem(item(Vec2(110, 10), &presses));
    offMenu->setPosition(Vec2(0, 0));
    offMenu->setEnabled(false);
    stage()->addChild(offMenu);
    stage()->addChild(make<Handle>(Vec2(200, 200), Size(30, 20)));
    stage()->addChild(make<Picture>(Vec2(100, 300), Size(50, 50)));
    stage()->addChild(make<Picture>(Vec2(5000, 300), Size(50, 50))); // off screen
    Node* faded = make<Picture>(Vec2(100, 100), Size(50, 50));
    faded->setOpacity(0);
    stage()->addChild(faded);
    frames(1);

    const auto targets = findTouchTargets(stage(), Size(320, 480));
    // An assertion that stops the test, because the lines below index the first three entries.
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].kind, Kind::Button);
    EXPECT_EQ(targets[0].box, Rect(10, 10, 40, 40));
    EXPECT_EQ(targets[1].kind, Kind::Prop);
    EXPECT_EQ(targets[1].box, Rect(200, 200, 30, 20));
    EXPECT_EQ(targets[2].kind, Kind::Picture);
    EXPECT_EQ(targets[2].box, Rect(100, 300, 50, 50));
}

TEST_F(MonkeyTest, PressesWhatItFindsJumpsWhenStuckAndRepeatsForASeed) {
    auto play = [this](std::uint64_t seed, int& presses, std::vector<std::string>& jumps) {
        stage()->removeAllChildrenWithCleanup();
        Menu* menu = Menu::createWithItem(item(Vec2(140, 220), &presses));
        menu->setPosition(Vec2(0, 0));
        stage()->addChild(menu);
        frames(1);
        MonkeyHost host;
        host.frame = [] { frames(1); };
        // The name stays the same even after jumpTo returns true, which is what makes the monkey
        // count as stuck again and again.
        host.sceneName = [] { return std::string("Only"); };
        host.searchRoot = [this] { return static_cast<Node*>(stage()); };
        host.sceneNames = [] { return std::vector<std::string>{"Only", "Other", "Third"}; };
        host.jumpTo = [&jumps](const std::string& name) {
            jumps.push_back(name);
            return true;
        };
        MonkeyOptions options;
        options.events = 600;
        options.seed = seed;
        // 600 events at a patience of 100 give the 6 jumps expected below.
        options.patience = 100;
        std::ostringstream out;
        EXPECT_EQ(Monkey(host, options, out).run(), 0);
        return out.str();
    };
    int presses = 0, again = 0, other = 0;
    std::vector<std::string> jumps, jumpsAgain, otherJumps;
    const std::string first = play(5, presses, jumps);
    EXPECT_EQ(play(5, again, jumpsAgain), first);
    EXPECT_EQ(again, presses);
    play(6, other, otherJumps);
    EXPECT_NE(other, presses) << "another seed plays another game";

    // One button of 40 x 40 points on the screen: taps land on it often.
    EXPECT_GT(presses, 50);
    // The scene never changes, so every 100 events it jumps, never to the
    // scene it is in, and the least visited first.
    EXPECT_EQ(jumps.size(), 6u);
    for (const auto& j : jumps) EXPECT_NE(j, "Only");
    EXPECT_NE(first.find("monkey stuck in Only for 100 events; jumping to "), std::string::npos) << first;
    // Taking the text from the last "monkey events=" to the end also proves that the summary is
    // the final line. Accepted jumps add nothing to scenes, since sceneName reported just one.
    EXPECT_EQ(first.substr(first.rfind("monkey events=")), "monkey events=600 scenes=1\n");
}
