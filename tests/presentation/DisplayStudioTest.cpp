// The drawing studio borrows the drink and hands a doodle back; here a
// stand-in studio does what the studio does with the delegate.

#include "tests/presentation/DisplayFixture.h"

#include "draw/DrawScene.h"
#include "engine/director/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/GameSharedService.h"

#include <cmath>
#include <string>
#include <utility>

using namespace eng;
using display_test::DisplayTest;

namespace {

// Where the finger is held to drink, in window points.
const Vec2 kOnTheTable(160, 100);

// A pushed scene whose layer shows the display's drink node.
struct StandInStudio {
    Scene* scene = Scene::create();
    Layer* canvas = Layer::create();
    Node* borrowed = nullptr;

    // Moves the drink first and pushes last, so the studio's scene already holds it when it
    // enters. If the display lends nothing, no scene is pushed. cleanUp selects which of the two
    // ways of detaching the node is tried.
    void open(ZarvelDraw::DrawSceneDelegate* display, bool cleanUp) {
        scene->addChild(canvas);
        borrowed = display->backgroundNode(canvas);
        if (!borrowed) return;
        // Removing the node drops its parent's reference; without this one it could be destroyed
        // before the canvas takes it.
        RefPtr<Node> keep(borrowed);
        borrowed->removeFromParentAndCleanup(cleanUp);
        canvas->addChild(borrowed, 1);
        Director::instance().pushScene(scene);
    }
    // The drink goes back before the pop, so the display is complete again when it enters. A null
    // doodle means that nothing new was drawn.
    void close(ZarvelDraw::DrawSceneDelegate* display, Node* doodle) {
        display->didDoodleFinish(borrowed, doodle);
        Director::instance().popScene();
    }
};

} // namespace

class DisplayStudioTest : public DisplayTest {
protected:
    // Returns with the finger still down and the cola sinking; the caller decides when to lift it.
    // The launch result is not checked here, so callers assert it.
    UnionDisplayScene* halfDrunkCola() {
        GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
        UnionDisplayScene* d = launch();
        untilButtonsAreIn();
        press(d->getDrinkItem());
        down(kOnTheTable);
        seconds(0.5f);
        return d;
    }
    // Height of the liquid, which falls while drinking. It needs a glass, so it suits only drinks
    // with a container.
    float level(UnionDisplayScene* d) const {
        return d->getBeverageContainer()->getFirstBeverageSprite()->getPosition().y;
    }
};

TEST_F(DisplayStudioTest, AHalfDrunkGlassStaysPausedWhileBorrowedAndAfter) {
    // The pause must survive both ways of moving the node, so the whole visit runs once for each.
    for (bool cleanUp : {false, true}) {
        SCOPED_TRACE(cleanUp ? "moved with clean-up" : "moved as it is");
        UnionDisplayScene* d = halfDrunkCola();
        ASSERT_NE(d, nullptr);
        up(kOnTheTable);
        const unsigned sip = d->getDrinkSoundId();
        const float paused = level(d);
        takeAudio();
        takeCalls();

        StandInStudio studio;
        studio.open(d, cleanUp);
        ASSERT_EQ(studio.borrowed, d->getDrinkNode());
        frames(1);
        EXPECT_EQ(d->getBackgroundHolder()->getParent(), d->getDrinkNode());
        // While lent, the background hangs inside the drink node, far behind its other children,
        // so the studio gets both by borrowing one node.
        EXPECT_EQ(d->getBackgroundHolder()->getZOrder(), -500);
        // Half a second of drinking lowers the level by more than 20 points, as checked further
        // down, so a glass still sinking would show clearly after two seconds.
        seconds(2);
        EXPECT_FLOAT_EQ(level(d), paused) << "nothing sinks under the studio";

        Node* doodle = Node::create();
        // With this size, a position of (160, 240) centres the doodle on the screen.
        doodle->setContentSize(Size(320, 480)); // a picture of the screen
        studio.close(d, doodle);
        frames(1);
        Scene* scene = Director::instance().getRunningScene();
        EXPECT_EQ(d->getParent(), scene);
        EXPECT_EQ(d->getBackgroundHolder()->getParent(), scene);
        // The first child is drawn first, so the background must return to the front of the list
        // and not merely to the scene.
        EXPECT_EQ(scene->getChildren().front(), d->getBackgroundHolder()); // behind everything
        EXPECT_EQ(d->getDrinkNode()->getParent(), d->getDrinkLayer());
        // The drink comes back at 0, where the first build had 1; either value stays below the
        // doodle's 100.
        EXPECT_EQ(d->getDrinkNode()->getZOrder(), 0);
        EXPECT_EQ(d->getDrinkNode()->getPosition(), Vec2(160, 240));
        EXPECT_EQ(d->getDoodleNode(), doodle);
        EXPECT_EQ(doodle->getParent(), d->getDrinkLayer());
        EXPECT_EQ(doodle->getZOrder(), 100);
        EXPECT_EQ(doodle->getPosition(), Vec2(160, 240));
        EXPECT_EQ(d->coverDoodleNode(nullptr), doodle); // the next visit goes on with it
        seconds(2);
        EXPECT_FLOAT_EQ(level(d), paused) << "nothing sinks back on stage either";
        EXPECT_TRUE(takeAudio().empty()) << "and nothing is heard";

        // Entered again: a new screenshot, with the drawing, and the buttons.
        const std::vector<std::string> calls = takeCalls();
        EXPECT_EQ(count(calls, "saveScreenToTempFolder"), 1);
        EXPECT_EQ(count(calls, "loadChartBoost"), 1);
        down(kOnTheTable);
        seconds(0.5f);
        up(kOnTheTable);
        EXPECT_LT(level(d), paused - 20);
        // The same sound id is resumed and paused again; a new play event here would mean that the
        // sip had started over.
        EXPECT_EQ(takeAudio(), (std::vector<std::string>{"audio resume id=" + std::to_string(sip),
                                                         "audio pause id=" + std::to_string(sip)}));
        // Closes this visit, so that the second round builds its display from an empty director.
        Director::instance().end();
    }
}

TEST_F(DisplayStudioTest, AFingerStillDownWhenTheStudioOpensStopsDrinking) {
    UnionDisplayScene* d = halfDrunkCola();
    ASSERT_NE(d, nullptr);
    const unsigned sip = d->getDrinkSoundId();
    takeAudio();
    StandInStudio studio;
    studio.open(d, false);
    frames(1);
    // The display has to pause the sip by itself as the studio takes over, because the finger is
    // never lifted on it.
    EXPECT_EQ(takeAudio(), std::vector<std::string>{"audio pause id=" + std::to_string(sip)});
    const float paused = level(d);
    seconds(1);
    EXPECT_FLOAT_EQ(level(d), paused);
    studio.close(d, nullptr);
    frames(1);
    EXPECT_EQ(d->getDoodleNode()->getParent(), d->getDrinkLayer()); // the old doodle stays
    up(kOnTheTable);                                                // its end never reached the display
    seconds(1);
    // Coming back must not resume the drinking that the finger began before the visit.
    EXPECT_FLOAT_EQ(level(d), paused);
    EXPECT_TRUE(takeAudio().empty());
}

TEST_F(DisplayStudioTest, NoNodeBackChangesNothing) {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
    UnionDisplayScene* d = launch();
    ASSERT_NE(d, nullptr);
    Node* drink = d->getDrinkNode();
    // Without a node the call must stop before it touches anything: the doodle passed along is not
    // taken, and drink and background keep their parents.
    d->didDoodleFinish(nullptr, Node::create());
    EXPECT_EQ(d->getDrinkNode(), drink);
    EXPECT_EQ(drink->getParent(), d->getDrinkLayer());
    EXPECT_EQ(d->getBackgroundHolder()->getParent(), d->getParent());
}

// The draw button pushes the studio over the display, which stays alive
// underneath with its drink lent out.
TEST_F(DisplayStudioTest, TheDrawButtonPushesTheStudioOverTheDisplay) {
    GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkJuice;
    UnionDisplayScene* d = launch();
    ASSERT_NE(d, nullptr);
    untilButtonsAreIn();
    // Loaded ahead, so that they decode before the tap.
    for (const char* frame : {"draw_tan.png", "stamp_1.png"})
        EXPECT_NE(SpriteFrameCache::instance().spriteFrameByName(frame), nullptr) << frame;
    takeAudio();
    press(d->getDrawItem());
    EXPECT_EQ(count(takeAudio(), "audio play main_button.wav"), 1);
    seconds(0.5f);
    // Two scenes on the stack show that the studio was pushed over the display and did not replace
    // it.
    EXPECT_EQ(Director::instance().sceneStackSize(), 2u);
    EXPECT_NE(Director::instance().getRunningScene(), d->getParent());
}

namespace {

// Reads the screen sizes when it is created and restores them in its destructor, so later tests
// get their usual screen even when a failed assertion leaves the test early. It must therefore be
// created before the first size change.
struct ScreenKept {
    Size frame = Director::instance().getFrameSize(), win = Director::instance().getWinSize();
    ~ScreenKept() {
        Director::instance().setFrameSize(frame);
        Director::instance().setDesignResolutionSize(win.width, win.height, ResolutionPolicy::NoBorder);
    }
};

// Bottom-left and top-right corners of a node's box on the screen.
std::pair<Vec2, Vec2> onScreen(const Node* node) {
    // Converts the local corners (0, 0) and (width, height) through all parents, so a shift or a
    // scale added by a new parent shows up in the result.
    const Size s = node->getContentSize();
    return {node->convertToWorldSpace(Vec2()), node->convertToWorldSpace(Vec2(s.width, s.height))};
}

void expectNear(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b, const char* what) {
    for (auto [p, q] : {std::pair{a.first, b.first}, std::pair{a.second, b.second}}) {
        // The tolerance is there because the same place reached through different parents can
        // differ by float rounding.
        EXPECT_NEAR(p.x, q.x, 0.01f) << what;
        EXPECT_NEAR(p.y, q.y, 0.01f) << what;
    }
}

} // namespace

// The real studio over the display, on a tall, the reference and a squat
// screen: the glass and the background stand where the display showed
// them, and the doodle comes back as a picture of the screen, so a line
// stays where the finger drew it over the drink.
TEST_F(DisplayStudioTest, TheStudioShowsTheDrinkWhereTheDisplayDoes) {
    Director& director = Director::instance();
    const ScreenKept kept;
    for (Size frame : {Size(640, 960), Size(768, 1024), Size(1080, 2400)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(frame.width)) + "x" +
                     std::to_string(static_cast<int>(frame.height)));
        director.setFrameSize(frame);
        // The width stays 320 and the height follows the frame's shape: 480 for 640 × 960, about
        // 426.67 for 768 × 1024 and about 711.11 for 1080 × 2400.
        director.setDesignResolutionSize(320, 320 * frame.height / frame.width, ResolutionPolicy::NoBorder);
        GameSharedService::getGameInstance()->drinkKind = GameSharedService::kDrinkCola;
        UnionDisplayScene* d = launch();
        ASSERT_NE(d, nullptr);
        untilButtonsAreIn();
        // The studio borrows these very nodes, so the same pointers can be measured before, during
        // and after the visit.
        const Node* glass = d->getBeverageContainer();
        const Node* background = d->getBackgroundHolder()->getChildren().front();
        const auto glassShown = onScreen(glass), backgroundShown = onScreen(background);

        press(d->getDrawItem());
        seconds(0.5f);
        ASSERT_EQ(director.sceneStackSize(), 2u);
        expectNear(onScreen(glass), glassShown, "the glass in the studio");
        expectNear(onScreen(background), backgroundShown, "the background in the studio");

        auto* studio = dynamic_cast<ZarvelDraw::DrawScene*>(director.getRunningScene()->getChildren().front());
        ASSERT_NE(studio, nullptr);
        // Calls the back button's handler directly, which needs no button position on each screen
        // shape.
        studio->backButtonPressedCallback(nullptr);
        seconds(0.5f);
        ASSERT_EQ(director.sceneStackSize(), 1u);
        expectNear(onScreen(glass), glassShown, "the glass back on the display");
        const Size win = director.getWinSize();
        const auto doodle = onScreen(d->getDoodleNode());
        EXPECT_NEAR(doodle.first.x, 0, 0.01f);
        EXPECT_NEAR(doodle.first.y, 0, 0.01f);
        // The doodle measures whole points, so the window size is rounded down: a height of 711.11
        // gives 711, a gap far beyond the 0.01 tolerance.
        EXPECT_NEAR(doodle.second.x, std::floor(win.width), 0.01f);
        EXPECT_NEAR(doodle.second.y, std::floor(win.height), 0.01f);
        director.end();
    }
}
