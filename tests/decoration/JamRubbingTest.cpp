// The jam rubbing of the three food decoration scenes, read back as the
// pixels the food shows: nothing changes until the finger moves, the jam
// shows only under the brush, jams layer, undo brings the plain food back,
// and the brush is off whenever the scene says so.
#include "tests/decoration/FoodDecorationFixture.h"

#include "decoration/icecream/CM_OrnamentCreamScene.h"
#include "props/touchable/KWTouchableSprite.h"

using namespace eng;
using decoration_test::FoodDecorationTest;
using decoration_test::Rgba;

namespace {

struct FoodCase {
    const char* scene;
    int jamTool;
    int firstJam, secondJam; // cell tags of two jams of the list
    int ornamentTool, ornamentCell;
    int backgroundTool, backgroundCell;
    // Two points of the box on the food, a brush apart, where both jams
    // are opaque; on the ice cream each lies on one ball only.
    Vec2 left, right;
    int leftBall, rightBall; // ice cream: the ball under each point
    bool brushOnAfterOtherLists;
};

const FoodCase kFoods[] = {
    {"SM_OrnamentSmoothiesScene", 1, 20001, 20004, 2, 30005, 0, 10002, Vec2(135, 290), Vec2(185, 290), 0, 0, true},
    {"IM_OrnamentIceScene", 1, 20001, 20003, 2, 30003, 0, 10003, Vec2(120, 260), Vec2(190, 260), 0, 0, false},
    {"CM_OrnamentCreamScene", 0, 6001, 6005, 1, 12003, 3, 24002, Vec2(138, 248), Vec2(187, 254), 0, 1, false},
};

class JamRubbingTest : public FoodDecorationTest {
protected:
    void open(const FoodCase& c) {
        Director::instance().end();
        GameSharedService::getGameInstance()->resetForNewDrink();
        run(SceneRegistry::buildForLaunch(c.scene));
        layer_ = food();
        ASSERT_NE(layer_, nullptr);
        cream_ = dynamic_cast<CM_OrnamentCreamScene*>(layer_);
    }
    // The food with everything on it as it shows in the drink's layer.
    Rgba shown(Vec2 p) const {
        return shownAt(cream_ ? static_cast<Node*>(cream_->getContainerBack()) : layer_->getFoodLayer(), p);
    }
    // The jam picture alone where it lies under point p.
    Rgba jamAt(const std::string& file, Vec2 p, int ball) const {
        if (!cream_) return pictureAt(file, layer_->getJamSprite()->getPosition(), p);
        Node* back = cream_->getContainerBack();
        const Vec2 at =
            back->getParent()->convertToNodeSpace(back->convertToWorldSpace(cream_->getScoops()[ball]->getPosition()));
        return pictureAt(file, at, p);
    }
    Vec2 window(Vec2 box) const { return layer_->getMainLayer()->convertToWorldSpace(box); }
    // A short stroke through the point.
    void rubAround(Vec2 box) const { rub(window(box - Vec2(6, 0)), window(box + Vec2(6, 0)), 4); }
    // The top picture's alpha at a point of the box.
    int topAlpha(Vec2 box) const {
        RenderTexture* top = layer_->getJam().top();
        return pixelAt(top, top->convertToNodeSpace(window(box))).alpha();
    }

    JamOrnamentSceneBase* layer_ = nullptr;
    CM_OrnamentCreamScene* cream_ = nullptr;
};

} // namespace

TEST_F(JamRubbingTest, OnlyTheMovingBrushLetsTheJamThrough) {
    REQUIRE_PIXELS();
    for (const FoodCase& c : kFoods) {
        SCOPED_TRACE(c.scene);
        open(c);
        const Rgba plainLeft = shown(c.left), plainRight = shown(c.right);
        ASSERT_EQ(plainLeft.alpha(), 255);
        ASSERT_EQ(plainRight.alpha(), 255);
        // Before a jam the brush is off.
        rubAround(c.left);
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);

        choose(c.jamTool, c.firstJam);
        ASSERT_TRUE(layer_->getJam().jamFile.has_value());
        const std::string jam = *layer_->getJam().jamFile;
        const Rgba jamLeft = jamAt(jam, c.left, c.leftBall);
        ASSERT_EQ(jamLeft.alpha(), 255);
        ASSERT_FALSE(jamLeft.near(plainLeft, 20)) << "the jam must look different here " << jamLeft << plainLeft;
        // Chosen but not rubbed: the food looks as it did; a tap does not rub.
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);
        tap(window(c.left));
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);

        rubAround(c.left);
        EXPECT_EQ(topAlpha(c.left), 0);
        EXPECT_TRUE(shown(c.left).near(jamLeft)) << shown(c.left) << " want " << jamLeft;
        EXPECT_EQ(topAlpha(c.right), 255);
        EXPECT_TRUE(shown(c.right).near(plainRight)) << shown(c.right);
    }
}

TEST_F(JamRubbingTest, ASecondJamGoesUnderWhatTheFirstShowed) {
    REQUIRE_PIXELS();
    for (const FoodCase& c : kFoods) {
        SCOPED_TRACE(c.scene);
        open(c);
        choose(c.jamTool, c.firstJam);
        const std::string first = *layer_->getJam().jamFile;
        rubAround(c.left);
        const Rgba firstLeft = shown(c.left);

        choose(c.jamTool, c.secondJam);
        const std::string second = *layer_->getJam().jamFile;
        ASSERT_NE(first, second);
        EXPECT_EQ(layer_->getJam().previousJamFile, second);
        // The fix made the scratch target: the box's size, never shown.
        const RenderTexture* scratch = layer_->getJam().scratch();
        ASSERT_NE(scratch, nullptr);
        EXPECT_EQ(scratch->getContentSize(), Size(320, 480));
        EXPECT_EQ(scratch->getPosition(), Vec2(160, 240));
        EXPECT_EQ(scratch->getParent(), nullptr);
        const Rgba secondLeft = jamAt(second, c.left, c.leftBall), secondRight = jamAt(second, c.right, c.rightBall);
        ASSERT_FALSE(secondLeft.near(firstLeft, 20)) << "the two jams must differ here";
        // The first jam is fixed into the top picture where it was rubbed free.
        EXPECT_EQ(topAlpha(c.left), 255);
        EXPECT_TRUE(shown(c.left).near(firstLeft)) << shown(c.left);

        rubAround(c.right);
        EXPECT_TRUE(shown(c.right).near(secondRight)) << shown(c.right) << " want " << secondRight;
        EXPECT_TRUE(shown(c.left).near(firstLeft)) << shown(c.left);
        // Rubbing the first place again shows the second jam there.
        rubAround(c.left);
        EXPECT_TRUE(shown(c.left).near(secondLeft)) << shown(c.left) << " want " << secondLeft;
    }
}

TEST_F(JamRubbingTest, UndoBringsThePlainFoodBackAndPutsTheBrushDown) {
    REQUIRE_PIXELS();
    for (const FoodCase& c : kFoods) {
        SCOPED_TRACE(c.scene);
        open(c);
        const Rgba plainLeft = shown(c.left), plainRight = shown(c.right);
        choose(c.jamTool, c.firstJam);
        rubAround(c.left);
        choose(c.jamTool, c.secondJam);
        rubAround(c.right);
        ASSERT_FALSE(shown(c.right).near(plainRight, 20));

        layer_->unDoToClearRenderTexture(nullptr);
        EXPECT_FALSE(layer_->getJam().jamBrushEnabled);
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);
        EXPECT_TRUE(shown(c.right).near(plainRight)) << shown(c.right);
        rubAround(c.left);
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);

        // A jam after undo is rubbed over the plain food as before.
        choose(c.jamTool, c.firstJam);
        rubAround(c.right);
        EXPECT_TRUE(shown(c.right).near(jamAt(*layer_->getJam().jamFile, c.right, c.rightBall)));
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);
    }
}

// The ice pop and the ice cream put the brush down on every tool button;
// the smoothie keeps rubbing its last jam while the other lists are used,
// but not while a decoration is pending: that one takes every touch.
TEST_F(JamRubbingTest, TheBrushAfterTheOtherListsAndWhileADecorationIsPending) {
    REQUIRE_PIXELS();
    for (const FoodCase& c : kFoods) {
        SCOPED_TRACE(c.scene);
        open(c);
        const Rgba plainLeft = shown(c.left);
        choose(c.jamTool, c.firstJam);
        const Rgba jamLeft = jamAt(*layer_->getJam().jamFile, c.left, c.leftBall);
        pressTool(c.ornamentTool);
        EXPECT_EQ(layer_->getJam().jamBrushEnabled, c.brushOnAfterOtherLists);
        pick(c.ornamentCell);
        KWTouchableSprite* pending = layer_->getPendingOrnament();
        ASSERT_NE(pending, nullptr);
        const Vec2 before = pending->getPosition();
        rubAround(c.left);
        EXPECT_TRUE(shown(c.left).near(plainLeft)) << shown(c.left);
        // The smoothie's and the ice pop's decoration follows any finger;
        // the ice cream's only its own.
        EXPECT_EQ(pending->getPosition() != before, !cream_);

        choose(c.backgroundTool, c.backgroundCell); // stamps the decoration
        ASSERT_EQ(layer_->getPendingOrnament(), nullptr);
        rubAround(c.left);
        EXPECT_TRUE(shown(c.left).near(c.brushOnAfterOtherLists ? jamLeft : plainLeft)) << shown(c.left);
    }
}

TEST_F(JamRubbingTest, EachFoodHasItsBrush) {
    struct BrushCase {
        const char* scene;
        const char* picture;
        float scale;
    };
    const BrushCase cases[] = {
        {"SM_OrnamentSmoothiesScene", "mouth.png", 0.8f},
        {"IM_OrnamentIceScene", "mouth.png", 1},
        {"CM_OrnamentCreamScene", "cream_mouth.png", 1},
    };
    for (const BrushCase& c : cases) {
        SCOPED_TRACE(c.scene);
        run(SceneRegistry::buildForLaunch(c.scene));
        JamOrnamentSceneBase* layer = food();
        ASSERT_NE(layer, nullptr);
        Sprite* brush = layer->getJam().brush();
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->shownImageName(), c.picture);
        EXPECT_FLOAT_EQ(brush->getScale(), c.scale);
        EXPECT_EQ(brush->getBlendFunc(), kBlendErase);
        EXPECT_EQ(brush->getParent(), nullptr);
        // The shown top target spans the box; the scratch one comes with
        // the first fix (ASecondJamGoesUnderWhatTheFirstShowed).
        RenderTexture* top = layer->getJam().top();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getContentSize(), Size(320, 480));
        EXPECT_EQ(top->getPosition(), Vec2(160, 240));
        EXPECT_NE(top->getParent(), nullptr);
        EXPECT_EQ(layer->getJam().scratch(), nullptr);
        EXPECT_FALSE(layer->getJam().jamFile.has_value());
        EXPECT_FALSE(layer->getJam().jamBrushEnabled);
        Director::instance().end();
    }
}
