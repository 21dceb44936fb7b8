// The ice-cream decoration scene: the balls from the scoop scene in the
// container, a jam over each ball, lists counted by 6000, decorations in
// the container back's space that move only when touched on themselves,
// undo, and the one picture handed to the eating display.
#include "tests/decoration/FoodDecorationFixture.h"

#include "decoration/icecream/CM_OrnamentCreamScene.h"
#include "engine/input/Touch.h"
#include "props/touchable/KWTouchableSprite.h"
#include "shell/layout/RVBgLayer.h"

#include <algorithm>
#include <string>

using namespace eng;
using decoration_test::FoodDecorationTest;
using decoration_test::Rgba;

namespace {

// Balls as the scoop scene leaves them: in a container back's space.
std::vector<Node*> balls(const std::vector<std::pair<int, Vec2>>& flavoursAt) {
    // The result keeps the order of the list, and that order matters: the tests expect ball i
    // under the tag kScoopTagBase + i and its jam under kScoopJamTagBase + i.
    std::vector<Node*> out;
    for (const auto& [flavour, at] : flavoursAt) {
        Sprite* ball = Sprite::create("cm_zl_bjl_bjl_" + std::to_string(flavour) + ".png");
        // A picture that can't be made is left out, so the result may be shorter than the list.
        // Tests that index the scoops therefore check their number first.
        if (!ball) continue;
        ball->setPosition(at);
        out.push_back(ball);
    }
    return out;
}

// The first and third ball share flavour 7, and so one picture, which means a jam can be matched
// to its ball by tag and place but not by the ball's file name.
const std::vector<std::pair<int, Vec2>> kThreeBalls{{7, Vec2(50, 150)}, {3, Vec2(110, 150)}, {7, Vec2(80, 200)}};

// Opens the scene with chosen balls and translates between two spaces: balls, jams and decorations
// are placed in the container back's space, while fingers arrive in window points.
class IceCreamTest : public FoodDecorationTest {
protected:
    CM_OrnamentCreamScene* open(const std::vector<Node*>& scoops) {
        run(CM_OrnamentCreamScene::scene(scoops));
        // The cast gives null if the running food scene is of another type, so each test asserts
        // the result before using it.
        return dynamic_cast<CM_OrnamentCreamScene*>(food());
    }
    // A point of the container back in the window.
    static Vec2 window(CM_OrnamentCreamScene* layer, Vec2 inBack) {
        return layer->getContainerBack()->convertToWorldSpace(inBack);
    }
    static void rubOver(CM_OrnamentCreamScene* layer, Vec2 inBack) {
        // The stroke is level and 12 points long, centred on the point: around (38, 170) it runs
        // from (32, 170) to (44, 170).
        rub(window(layer, inBack - Vec2(6, 0)), window(layer, inBack + Vec2(6, 0)), 4);
    }
    // What the container back shows at a point of its own space.
    static Rgba shownInBack(CM_OrnamentCreamScene* layer, Vec2 inBack) {
        Sprite* back = layer->getContainerBack();
        // The point goes through world space into the space of the back's parent, because the back
        // is handed over as the node to look at and its own points differ from its parent's.
        return shownAt(back, back->getParent()->convertToNodeSpace(back->convertToWorldSpace(inBack)));
    }
};

} // namespace

TEST_F(IceCreamTest, ToolsAndCellsCountBySixThousandAndDecorationsStartInTheContainersSpace) {
    // The index counts from 0 and the pictures from 1, so index 4 must show the container pictures
    // ending in _5. It has to be set before the scene is opened.
    GameSharedService::getGameInstance()->creamContainerIndex = 4;
    CM_OrnamentCreamScene* layer = open(balls(kThreeBalls));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContainerBack()->shownImageName(), "cm_zl_rq_rqh_5.png");
    EXPECT_EQ(layer->getContainerFront()->shownImageName(), "cm_zl_rq_rqq_5.png");
    EXPECT_EQ(layer->getContainerBack()->getPosition(), Vec2(160, 168));
    EXPECT_EQ(layer->getContainerFront()->getZOrder(), 9);
    // Being a child of the container back is what makes a decoration's position a point of the
    // back's space.
    EXPECT_EQ(layer->getOrnamentLayer()->getParent(), layer->getContainerBack());
    EXPECT_EQ(layer->getOrnamentLayer()->getZOrder(), 8);
    EXPECT_EQ(layer->getOrnamentRenderTexture(), nullptr); // made with the first stamp
    EXPECT_EQ(layer->getJam().top()->getTag(), CM_OrnamentCreamScene::kScoopTopTag);
    // The z-orders build up the food: balls and their jams at 6, this top picture at 7, the
    // decorations at 8.
    EXPECT_EQ(layer->getJam().top()->getZOrder(), 7);
    // The scene's own background, the shop.
    ASSERT_NE(layer->getBackgroundLayer(), nullptr);
    EXPECT_EQ(layer->getBackgroundLayer()->getParent(), stage());
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "cm_ui_bgt.jpg");

    const char* icons[] = {"slx_jl.png", "slx_sgt.png", "slx_zs.png", "slx_bg.png"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(toolButton(layer, i), nullptr);
        EXPECT_EQ(toolButton(layer, i)->getTag(), 8000 + i);
        EXPECT_EQ(pictureOf(toolButton(layer, i)->getChildren().back()), icons[i]);
    }
    EXPECT_FALSE(layer->getUndoMenu()->isVisible());

    struct ListCase {
        int tool, cells, lastTag;
        const char* lastIcon;
    };
    // The last tag is 6000 * (tool + 1) + cells. For tool 2 with 60 cells that is 3 * 6000 + 60 =
    // 18060, and the icon's number is again the remainder, 60.
    for (const ListCase& c : {ListCase{0, 20, 6020, "sl_jzt_jzt_20.png"}, ListCase{1, 20, 12020, "sl_sgt_sgt_20.png"},
                              ListCase{2, 60, 18060, "sl_tgt_tgt_60.png"}, ListCase{3, 4, 24004, "sl_bgt_bgt_4.png"}}) {
        SCOPED_TRACE(c.lastTag);
        pressTool(layer, c.tool);
        EXPECT_TRUE(layer->getUndoMenu()->isVisible());
        auto cells = choice_test::cellsOf(choice_test::viewOf(openList()));
        ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
        EXPECT_EQ(cells.back()->getTag(), c.lastTag);
        EXPECT_EQ(pictureOf(cells.back()->getChildren().back()), c.lastIcon);
        RVScrollView::removePopScrollView();
        seconds(0.4f);
        // Undo hides its own menu again, so the visibility check in the next round depends on that
        // round's tool press and not on an earlier one.
        layer->unDoToClearRenderTexture(nullptr);
    }

    // category = tag / 6000: fruit 3, then sprinkles 60.
    choose(1, 12003);
    EXPECT_EQ(layer->getSelectedCategory(), 2);
    KWTouchableSprite* fruit = layer->getPendingOrnament();
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->shownImageName(), "zl_sgt_sgt_3.png");
    EXPECT_EQ(fruit->getParent(), layer->getOrnamentLayer());
    // A new decoration starts at a fixed fraction of the 320 x 480 box, here (134.4, 254.4). The
    // sprinkles below use their own fractions, which give (153.6, 249.6).
    EXPECT_EQ(fruit->getPosition(), Vec2(0.42f * 320, 0.53f * 480));
    choose(2, 18060);
    EXPECT_EQ(layer->getSelectedCategory(), 3);
    // The fruit is stamped into a target beside the decorations' layer.
    ASSERT_NE(layer->getOrnamentRenderTexture(), nullptr);
    EXPECT_EQ(layer->getOrnamentRenderTexture()->getParent(), layer->getContainerBack());
    // With the same parent and z-order as the decorations' layer, stamped decorations lie at the
    // same depth as the pending one and share its coordinates.
    EXPECT_EQ(layer->getOrnamentRenderTexture()->getZOrder(), layer->getOrnamentLayer()->getZOrder());
    EXPECT_TRUE(layer->getOrnamentRenderTexture()->isVisible());
    ASSERT_NE(layer->getPendingOrnament(), nullptr);
    EXPECT_EQ(layer->getPendingOrnament()->shownImageName(), "zl_tgt_tgt_60.png");
    EXPECT_EQ(layer->getPendingOrnament()->getPosition(), Vec2(0.48f * 320, 0.52f * 480));
    // Backgrounds change the shop's picture.
    choose(3, 24002);
    EXPECT_EQ(layer->getSelectedCategory(), 4);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "zl_bgt_bgt_2.png");
}

TEST_F(IceCreamTest, ADecorationMovesOnlyWhenTouchedOnItself) {
    CM_OrnamentCreamScene* layer = open(balls(kThreeBalls));
    ASSERT_NE(layer, nullptr);
    choose(1, 12001);
    KWTouchableSprite* fruit = layer->getPendingOrnament();
    ASSERT_NE(fruit, nullptr);
    const Vec2 start = fruit->getPosition();
    const Size s = fruit->getContentSize();

    // Beside it: nothing moves.
    const Vec2 beside = start + Vec2(s.width / 2 + 4, 0);
    gesture({window(layer, beside), window(layer, beside + Vec2(-30, -30))});
    EXPECT_EQ(fruit->getPosition(), start);
    // On it: it follows the finger.
    gesture({window(layer, start), window(layer, start + Vec2(-30, -40))});
    EXPECT_EQ(fruit->getPosition(), start + Vec2(-30, -40));

    // Its rectangle, edges included, in the container back's space.
    fruit->setPosition(Vec2(100, 200));
    const Vec2 c = fruit->getPosition();
    struct TouchCase {
        Vec2 at;
        bool drags;
    };
    // The centre and two opposite corners count as inside, while one point past the right or the
    // lower edge counts as outside. Each point is turned into window points first, as a real touch
    // would be.
    for (const TouchCase& t :
         {TouchCase{c, true}, TouchCase{c + Vec2(s.width / 2, s.height / 2), true},
          TouchCase{c - Vec2(s.width / 2, s.height / 2), true}, TouchCase{c + Vec2(s.width / 2 + 1, 0), false},
          TouchCase{c - Vec2(0, s.height / 2 + 1), false}}) {
        // The RefPtr adopts the new touch and holds it through the call, which is handed a bare
        // pointer.
        RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch(0, window(layer, t.at)));
        EXPECT_EQ(layer->shouldSpriteMove(fruit, touch.get()), t.drags) << t.at.x << "," << t.at.y;
    }
}

TEST_F(IceCreamTest, EachBallGetsTheJamAtItsOwnPlace) {
    CM_OrnamentCreamScene* layer = open(balls(kThreeBalls));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getScoops().size(), 3u);
    Sprite* back = layer->getContainerBack();
    // Two jams in a row show that the second choice replaces the first one's pictures: if the old
    // ones stayed, the count below would be 6 in the second round.
    for (int jam : {4, 2}) {
        SCOPED_TRACE(jam);
        choose(0, 6000 + jam);
        EXPECT_EQ(layer->getJamIndex(), jam);
        EXPECT_TRUE(layer->getJam().jamBrushEnabled);
        const std::string file = "zl_bjl_bjl_" + std::to_string(jam) + ".png";
        for (int i = 0; i < 3; ++i) {
            Node* scoop = back->getChildByTag(CM_OrnamentCreamScene::kScoopTagBase + i);
            Node* over = back->getChildByTag(CM_OrnamentCreamScene::kScoopJamTagBase + i);
            ASSERT_EQ(scoop, layer->getScoops()[i].get()) << i;
            ASSERT_NE(over, nullptr) << i;
            EXPECT_EQ(over->shownImageName(), file);
            EXPECT_EQ(over->getPosition(), kThreeBalls[i].second);
            EXPECT_EQ(scoop->getPosition(), kThreeBalls[i].second);
            EXPECT_EQ(scoop->getZOrder(), 6);
            EXPECT_EQ(over->getZOrder(), 6);
        }
        // One jam a ball, each over its own ball.
        int jams = 0;
        // Searching backwards from position 0 can match only at the start of the name. That
        // matters because a ball's name, such as cm_zl_bjl_bjl_7.png, contains the jam's prefix
        // further in.
        for (Node* n : back->getChildren())
            if (n->shownImageName().rfind("zl_bjl_bjl_", 0) == 0) ++jams;
        EXPECT_EQ(jams, 3);
        const auto& children = back->getChildren();
        for (int i = 0; i < 3; ++i) {
            // Ball and jam share z-order 6, so their order among the children decides which is
            // drawn on top, and the jam has to come later. A missing child would be found at end()
            // and still compare as later, so this relies on the null checks above.
            auto scoopAt = std::find(children.begin(), children.end(), layer->getScoops()[i].get());
            auto jamAt = std::find(children.begin(), children.end(),
                                   back->getChildByTag(CM_OrnamentCreamScene::kScoopJamTagBase + i));
            EXPECT_LT(scoopAt - children.begin(), jamAt - children.begin());
        }
    }
}

TEST_F(IceCreamTest, NextHandsOnePictureInTheContainersSpace) {
    REQUIRE_PIXELS();
    CapturedNext display("CM_DisplayScene");
    CM_OrnamentCreamScene* layer = open(balls(kThreeBalls));
    ASSERT_NE(layer, nullptr);
    // The tops of the two lower balls; the third lies over both their middles.
    // The container stands in the middle of its picture's 320 points.
    const Vec2 rubbed(38, 170), plain(122, 170), stampAt(0.42f * 320, 0.53f * 480), coneOnly(160, 40);
    // Read before a jam is chosen, this is the colour the unrubbed ball must still have in the
    // handed-over picture.
    const Rgba plainBall = shownInBack(layer, plain);
    choose(0, 6003);
    rubOver(layer, rubbed);
    const Rgba jammed = shownInBack(layer, rubbed);
    ASSERT_FALSE(jammed.near(shownInBack(layer, plain), 20));
    choose(1, 12005);
    choose(0, 6003); // stamps the fruit; the same jam again
    const Rgba stamp = pixelAt(layer->getOrnamentRenderTexture(), stampAt);
    // An opaque stamp hides whatever lies beneath it, so the final picture can be compared with
    // the stamp's own colour at this point.
    ASSERT_EQ(stamp.alpha(), 255);
    // The container must show something here, or the check for an empty pixel at the end would
    // prove nothing about it being left out.
    ASSERT_GT(shownInBack(layer, coneOnly).alpha(), 0);

    layer->swapToNextScene(layer->getNextItem());
    EXPECT_EQ(display.builds, 1);
    EXPECT_EQ(display.background.get(), layer->getBackgroundLayer());
    auto* picture = dynamic_cast<RenderTexture*>(display.food.get());
    ASSERT_NE(picture, nullptr);
    // Centred in a 320 x 480 box at full size, the picture has the same points as the container
    // back, so the positions used before can be read from it without conversion.
    EXPECT_EQ(picture->getPosition(), Vec2(160, 240));
    EXPECT_EQ(picture->getContentSize(), Size(320, 480));
    EXPECT_TRUE(pixelAt(picture, rubbed).near(jammed)) << pixelAt(picture, rubbed) << " want " << jammed;
    EXPECT_TRUE(pixelAt(picture, plain).near(plainBall)) << pixelAt(picture, plain);
    EXPECT_TRUE(pixelAt(picture, stampAt).near(stamp)) << pixelAt(picture, stampAt);
    // The container itself stays with the display scene's own.
    EXPECT_EQ(pixelAt(picture, coneOnly).alpha(), 0);
    seconds(0.6f);
}

TEST_F(IceCreamTest, UndoMakesTheBallsPlainAndBringsTheShopBack) {
    REQUIRE_PIXELS();
    CM_OrnamentCreamScene* layer = open(balls(kThreeBalls));
    ASSERT_NE(layer, nullptr);
    const Vec2 rubbed(38, 170);
    const Rgba plain = shownInBack(layer, rubbed);
    choose(0, 6001);
    rubOver(layer, rubbed);
    ASSERT_FALSE(shownInBack(layer, rubbed).near(plain, 20));
    // The background, a stamped fruit and pending sprinkles give undo one change of each kind to
    // take back, besides the rubbed jam.
    choose(3, 24003);
    choose(1, 12002);
    choose(2, 18002); // the fruit stamped
    ASSERT_TRUE(layer->getOrnamentRenderTexture()->isVisible());

    layer->unDoToClearRenderTexture(nullptr);
    EXPECT_EQ(layer->getJamIndex(), 0);
    EXPECT_FALSE(layer->getJam().jamBrushEnabled);
    EXPECT_EQ(layer->getPendingOrnament(), nullptr);
    EXPECT_EQ(pictureOf(layer->getBackgroundLayer()), "cm_ui_bgt.jpg");
    EXPECT_FALSE(layer->getUndoMenu()->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layer->getContainerBack()->getChildByTag(CM_OrnamentCreamScene::kScoopJamTagBase + i), nullptr);
    EXPECT_TRUE(shownInBack(layer, rubbed).near(plain)) << shownInBack(layer, rubbed);
    // Undo empties the stamp target but keeps the object, which is why it can still be read here
    // at the place where the fruit was stamped.
    EXPECT_EQ(pixelAt(layer->getOrnamentRenderTexture(), Vec2(0.42f * 320, 0.53f * 480)).alpha(), 0);
    // The remembered jams stay: the next choice composes as before.
    EXPECT_EQ(layer->getJam().jamFile, "zl_bjl_bjl_1.png");
    choose(0, 6002);
    rubOver(layer, rubbed);
    EXPECT_FALSE(shownInBack(layer, rubbed).near(plain, 20));
}

TEST_F(IceCreamTest, ABallTheScoopLeftOutsideThePictureIsKeptInside) {
    // The first ball is outside only to the left, so its x changes and its y of 60 stays. The
    // second is past the right and upper edges, so both its values are pulled in.
    CM_OrnamentCreamScene* layer = open(balls({{1, Vec2(-40, 60)}, {2, Vec2(400, 520)}, {3, Vec2(80, 150)}}));
    ASSERT_NE(layer, nullptr);
    const auto& scoops = layer->getScoops();
    ASSERT_EQ(scoops.size(), 3u);
    // The size of ball 0 also serves for the limits of ball 1, which takes the pictures of
    // flavours 1 and 2 to be equally large.
    const Size s = scoops[0]->getContentSize();
    EXPECT_EQ(scoops[0]->getPosition(), Vec2(s.width / 2, 60));
    EXPECT_EQ(scoops[1]->getPosition(), Vec2(320 - s.width / 2, 480 - s.height / 2));
    EXPECT_EQ(scoops[2]->getPosition(), Vec2(80, 150)); // inside already
    // Just this check needs real pixels, so the positions above are tested without them too. An
    // opaque pixel at the corrected centre shows that the ball was drawn into the top picture
    // there.
    if (hasPixels()) {
        EXPECT_EQ(pixelAt(layer->getJam().top(), scoops[0]->getPosition()).alpha(), 255);
    }
}

TEST_F(IceCreamTest, WithoutBallsAJamOnlyChangesTheNamesAndNextStillHandsOn) {
    CapturedNext display("CM_DisplayScene");
    CM_OrnamentCreamScene* layer = open({});
    ASSERT_NE(layer, nullptr);
    // Counted after the scene has opened, so a difference later can come only from choosing the
    // jams.
    const std::size_t children = layer->getContainerBack()->getChildrenCount();
    choose(0, 6002);
    choose(0, 6004);
    EXPECT_EQ(layer->getJam().jamFile, "zl_bjl_bjl_4.png");
    // After the second choice both names are that of jam 4: the previous name is brought up to
    // date within the same choice and does not stay at jam 2.
    EXPECT_EQ(layer->getJam().previousJamFile, "zl_bjl_bjl_4.png");
    EXPECT_EQ(layer->getContainerBack()->getChildrenCount(), children);
    // With no ball to rub, the stroke and the undo after it have no result to check; they must
    // simply get through before the next scene is asked for.
    rub(Vec2(100, 200), Vec2(200, 200));
    layer->unDoToClearRenderTexture(nullptr);
    layer->swapToNextScene(layer->getNextItem());
    EXPECT_EQ(display.builds, 1);
    // Even with nothing scooped, the display scene is handed a food node and not null.
    EXPECT_NE(display.food.get(), nullptr);
    seconds(0.6f);
}
