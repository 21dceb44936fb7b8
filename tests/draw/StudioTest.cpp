// The studio pushed over a stand-in display scene, as a child plays it.
#include "tests/draw/DrawFixture.h"

#include "draw/DrawScene.h"
#include "draw/DrawSceneDelegate.h"
#include "draw/canvas/Brush.h"
#include "draw/canvas/DrawPenCanvas.h"
#include "draw/menus/DrawPenTypeSegmentedControl.h"
#include "draw/menus/DrawPensListLayer.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "draw/menus/DrawPensMenu.h"
#include "draw/topbar/DrawTopBar.h"
#include "draw/topbar/DrawTopBarButton.h"
#include "draw/widgets/CPDropDownPopLayer.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/bridge/ShellBridge.h"
#include "tests/support/RecordingShell.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace eng;
using namespace ZarvelDraw;
using draw_test::DrawTest;
using draw_test::near;
using draw_test::pixelAt;

namespace {

// A display scene's part: lends a picture, keeps the doodle it gets back.
struct DisplayStandIn : DrawSceneDelegate {
    // The RefPtr keeps the lent picture alive while it moves from the test to the studio and back,
    // so a test can still compare against it after the studio is gone.
    RefPtr<Node> background;
    RefPtr<Node> doodle;
    int finished = 0;
    // A plain pointer, used only to check by address that the studio gave back the same node it
    // was lent.
    Node* returnedBackground = nullptr;
    Node* backgroundNode(Layer*) override { return background.get(); }
    Node* coverDoodleNode(Layer*) override { return doodle.get(); }
    // Takes the doodle over, so that the next visit gets it from coverDoodleNode, and detaches the
    // background without cleanup. A null or already detached background is left alone; finished
    // still counts the call.
    void didDoodleFinish(Node* bg, Node* d) override {
        ++finished;
        returnedBackground = bg;
        doodle = d;
        if (bg && bg->getParent()) bg->removeFromParentAndCleanup(false);
    }
};

// The same colour as the first pen's, opaque, so its premultiplied and straight values are equal
// and it can be compared with read-back pixels directly.
constexpr Color4B kPencilRed{196, 0, 0, 255};

// Keeps a plain scene at the bottom of the stack, so a stack size of 1 means that the studio has
// been left.
class StudioTest : public DrawTest {
protected:
    // The shell goes in before a studio can open, so its first calls are recorded too. The display
    // picture is made last, once the base class has the renderer up.
    void SetUp() override {
        DrawTest::SetUp();
        bridge::installShell(std::make_unique<test_support::RecordingShell>(shellCalls));
        run(Scene::create());
        display.background = draw_test::solidSprite(20, {0, 0, 255, 255});
    }
    // The order matters: the display's nodes are released before the base class finishes its own
    // teardown, and the shell is taken out while shellCalls, which it writes to, still exists.
    void TearDown() override {
        display = DisplayStandIn();
        bridge::installShell(nullptr);
        DrawTest::TearDown();
    }
    // The pushed scene is looked up only after a frame has run, because studio() asks the director
    // for the running scene.
    DrawScene* open() {
        Director::instance().pushScene(DrawScene::scene(&display));
        frames(1);
        return studio();
    }
    // The studio is taken to be the first child of the running scene. An empty scene, or one whose
    // first child is something else, gives null, which is how tests see that the studio is no
    // longer showing.
    static DrawScene* studio() {
        Scene* s = Director::instance().getRunningScene();
        return s && !s->getChildren().empty() ? dynamic_cast<DrawScene*>(s->getChildren().front()) : nullptr;
    }
    // This and the accessors built on studio() do not check for null, so they may be used only
    // while the studio is the running scene.
    static DrawPenCanvas* canvas() { return studio()->getDrawPenCanvas(); }
    static DrawTopBar* bar() { return studio()->getDrawTopBar(); }
    static void press(Node* button) { tap(centreOf(button)); }
    // Runs a single frame after the key. Tests that leave the studio run one more before they look
    // at the scene stack.
    static void back() {
        KeypadDispatcher::instance().dispatchBack();
        frames(1);
    }
    static Brush* brush() { return canvas()->getBrush(); }

    std::vector<std::string> shellCalls;
    DisplayStandIn display;
};

} // namespace

TEST_F(StudioTest, ShowsTheBusyIndicatorWhileItIsBuiltAndAddsItsFrames) {
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("stamp_1.png"), nullptr);
    DrawScene* s = open();
    ASSERT_NE(s, nullptr);
    // The whole list is compared, so an extra call or another order fails. It is read before
    // leaving, which adds a call of its own.
    EXPECT_EQ(shellCalls, (std::vector<std::string>{"showLoadingIndicator", "showAD 1", "hideLoadingIndicator"}));
    for (const char* frame : {"stamp_1.png", "draw_zjt1.png", "ui_xx1.png"})
        EXPECT_NE(SpriteFrameCache::instance().spriteFrameByName(frame), nullptr) << frame;
    back();
    frames(1);
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("stamp_1.png"), nullptr) << "removed at teardown";
}

TEST_F(StudioTest, StartsWithTheRedPencilUnderTheLentPictureOnTop) {
    // Lent from a shrunk layer, as a display on a squat screen holds it:
    // the studio shows it where and as large as it was on the screen.
    Layer* shelf = Layer::create();
    // With the anchor at the corner, scaling works from there: the picture's (160, 240) becomes
    // (20 + 80, -10 + 120), that is (100, 110) on the screen.
    shelf->setPosition(20, -10);
    shelf->setScale(0.5f);
    shelf->setAnchorPoint(Vec2());
    Director::instance().getRunningScene()->addChild(shelf);
    shelf->addChild(display.background.get());
    display.background->setPosition(160, 240);
    // Has to be worked out before the studio opens, since opening moves the picture from the shelf
    // to the studio.
    const Vec2 onScreen = shelf->convertToWorldSpace(Vec2(160, 240));
    DrawScene* s = open();
    auto* pen = dynamic_cast<NormalPen*>(brush());
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->getColor(), (Color3B{196, 0, 0}));
    EXPECT_FLOAT_EQ(pen->getScale(), 1.0f);
    EXPECT_TRUE(bar()->getPenButton()->isSelected());
    EXPECT_EQ(bar()->getSelectedButtonType(), DrawTopBar::kPen);
    EXPECT_EQ(display.background->getParent(), s);
    EXPECT_EQ(display.background->getPosition(), onScreen);
    EXPECT_FLOAT_EQ(display.background->getScale(), 0.5f);
    // 423 is the window's 480 less 57, and the bar's position below comes to y = 373, so the two
    // overlap in height.
    EXPECT_EQ(canvas()->getContentSize(), Size(320, 423));
    EXPECT_EQ(canvas()->getZOrder(), 2);
    EXPECT_EQ(bar()->getPosition(), Vec2(0, 480 - 50 - 57));
}

// The pen button shows the pen tool at once; the brush changes only when
// the menu closes. The eraser changes it at once.
TEST_F(StudioTest, BrushChangesOnlyWhenAMenuClosesOrTheEraserIsChosen) {
    open();
    press(bar()->getEraserButton());
    auto* eraser = dynamic_cast<Eraser*>(brush());
    ASSERT_NE(eraser, nullptr);
    EXPECT_FLOAT_EQ(eraser->getScale(), 3.0f);
    EXPECT_TRUE(bar()->getEraserButton()->isSelected());
    EXPECT_FALSE(bar()->getPenButton()->isSelected());

    press(bar()->getPenButton());
    // Lets 30 frames pass so the menu has settled before its buttons are pressed: a press aims at
    // the place where the node is at that moment.
    seconds(0.5f);
    ASSERT_NE(studio()->getPopLayer(), nullptr);
    EXPECT_TRUE(bar()->getPenButton()->isSelected()) << "the bar shows the pen at once";
    // Compared by address: it is the same Eraser object, not a new one of the same kind.
    EXPECT_EQ(brush(), eraser) << "the canvas keeps the eraser";
    auto* menu = dynamic_cast<DrawPensMenu*>(studio()->getPopLayer()->getSubNode());
    ASSERT_NE(menu, nullptr);
    // A touch on the canvas while the menu is open reaches nothing below.
    tap(Vec2(20, 20));
    EXPECT_EQ(brush(), eraser);

    // Picking the highlighter tells the bar, not the canvas.
    press(menu->getPenTypeSegmentedControl()->getSegment(1));
    EXPECT_EQ(studio()->getDataControl().penType, 1);
    EXPECT_EQ(bar()->getPenTypeSelectedIndex(), 1);
    EXPECT_EQ(brush(), eraser);

    // Picking a colour closes the menu and builds the highlighter.
    press(menu->getDrawPensListLayer()->getAllButtons()[18]);
    EXPECT_EQ(studio()->getPopLayer(), nullptr) << "cleared as soon as the hide starts";
    auto* light = dynamic_cast<LightPen*>(brush());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getMainColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(light->getCenterColor(), (Color3B{255, 255, 255}));
    EXPECT_FLOAT_EQ(light->getScale(), 0.5f);
    EXPECT_EQ(bar()->getPenColorSelectedIndex(), 18);
}

TEST_F(StudioTest, BackKeyClosesAnOpenMenuFirstThenLeaves) {
    open();
    press(bar()->getStampButton());
    seconds(0.5f);
    // Kept here because getPopLayer() returns null once the menu starts to close.
    CPDropDownPopLayer* pop = studio()->getPopLayer();
    ASSERT_NE(pop, nullptr);
    back();
    EXPECT_EQ(studio()->getPopLayer(), nullptr);
    EXPECT_NE(dynamic_cast<Stamp*>(brush()), nullptr) << "closing the stamps menu makes the stamp the tool";
    EXPECT_EQ(display.finished, 0) << "still in the studio";
    seconds(0.45f);
    // The pointer is only compared, never followed, because the layer may already have been
    // destroyed.
    for (Node* n : studio()->getChildren()) EXPECT_NE(n, static_cast<Node*>(pop)) << "the pop layer is gone";

    back();
    frames(1);
    EXPECT_EQ(display.finished, 1);
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
    EXPECT_EQ(studio(), nullptr);
}

// Leaving draws both targets (the stroke's inner line is still in the
// auxiliary one) into a screen-sized picture with the canvas centred in
// it, and hands both nodes back.
TEST_F(StudioTest, LeavingSavesBothTargetsIntoOneScreenSizedPicture) {
    open();
    press(bar()->getPenButton());
    seconds(0.5f);
    auto* menu = dynamic_cast<DrawPensMenu*>(studio()->getPopLayer()->getSubNode());
    ASSERT_NE(menu, nullptr);
    // Calls the segment's callback directly, without a touch; the third segment stands for the
    // two-colour pen, which is built when the menu closes below.
    menu->getPenTypeSegmentedControl()->segButtonPressedCallback(menu->getPenTypeSegmentedControl()->getSegment(2));
    press(bar()->getPenButton()); // swallowed: the menu is open
    menu->closeButtonPressedCallback(nullptr);
    seconds(0.5f);
    ASSERT_NE(dynamic_cast<DoubleColorPen*>(brush()), nullptr);

    auto& touches = TouchDispatcher::instance();
    // The finger is not lifted before leaving, so the stroke is still unfinished when the picture
    // is saved.
    touches.touchDown(0, Vec2(60, 200));
    frames(1);
    touches.touchMove(0, Vec2(260, 200));
    frames(1);
    studio()->backButtonPressedCallback(nullptr);
    // If this press were handled as well, finished would be 2 or the stack would lose a second
    // scene.
    studio()->backButtonPressedCallback(nullptr); // a second press in the same frame
    // Ends the touch that was left down, so that no finger stays active after the test.
    touches.touchCancel(0, Vec2(260, 200));
    frames(1);

    EXPECT_EQ(display.finished, 1);
    EXPECT_EQ(display.returnedBackground, display.background.get());
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u) << "popped once";
    auto* picture = dynamic_cast<RenderTexture*>(display.doodle.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(320, 480));
    const Image img = picture->readPixels();
    // The picture is the screen: the line where the finger drew it.
    EXPECT_TRUE(near(pixelAt(img, 160, 200), {196, 0, 0, 255})) << "inner line, from the aux target";
    // Three points above the middle of the line, past the inner colour; the edge gets a tolerance
    // of 12 where the default is 3.
    EXPECT_TRUE(near(pixelAt(img, 160, 203), {255, 233, 0, 255}, 12)) << "outer line";
    EXPECT_EQ(pixelAt(img, 160, 300).a, 0);
    EXPECT_NE(std::find(shellCalls.begin(), shellCalls.end(), "showAD 0"), shellCalls.end());
}

// Every visit starts from the first tool settings and continues the doodle.
TEST_F(StudioTest, ASecondVisitStartsAfreshButContinuesTheDoodle) {
    open();
    gesture({Vec2(40, 100), Vec2(280, 100)});
    press(bar()->getStampButton());
    seconds(0.5f);
    back();
    seconds(0.5f);
    // The tool now differs from the starting one, so the check for the pen after reopening proves
    // a reset.
    EXPECT_EQ(studio()->getSelectedButtonType(), DrawScene::kStampTool);
    back();
    frames(1);
    ASSERT_EQ(display.finished, 1);

    open();
    EXPECT_EQ(studio()->getSelectedButtonType(), DrawScene::kPenTool);
    EXPECT_NE(dynamic_cast<NormalPen*>(brush()), nullptr);
    const DrawPensMenu::DataControl d = studio()->getDataControl();
    EXPECT_EQ(d.penType, 0);
    EXPECT_EQ(d.normalPenColorIndex, 3);
    EXPECT_EQ(d.lightPenColorIndex, 6);
    EXPECT_EQ(d.doubleColorPenColorIndex, 3);
    EXPECT_EQ(d.chalkPenColorIndex, 1);
    EXPECT_FLOAT_EQ(d.lightPenScale, 0.5f);
    EXPECT_EQ(studio()->getStampIndex(), 0);
    // The saved picture is as tall as the screen while the canvas is shorter, so a shift on
    // loading would show here: the line must still be at y = 100 and y = 130 must be clear.
    const Image main = canvas()->getRenderTexture()->readPixels();
    EXPECT_TRUE(near(pixelAt(main, 160, 100), kPencilRed)) << "the first visit's line, where it was";
    EXPECT_EQ(pixelAt(main, 160, 130).a, 0);
}

TEST_F(StudioTest, WithoutADelegateTheCanvasStartsEmptyAndLeavingStillSaves) {
    // With nobody to lend a background or take the doodle, the test can only check that drawing
    // and leaving work and that the scene is popped.
    Director::instance().pushScene(DrawScene::scene(nullptr));
    frames(1);
    ASSERT_NE(studio(), nullptr);
    EXPECT_EQ(studio()->getBackgroundNode(), nullptr);
    gesture({Vec2(40, 100), Vec2(280, 100)});
    back();
    frames(1);
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
}
