/*
 * Checks the node tree the two eating displays build from what they are handed: who is whose
 * parent, at which z-order and position. Two tests fill a HandOver and go through
 * SceneRegistry::build, as the decoration scenes do; the third calls CM_DisplayScene::scene
 * directly to pass a spare render texture. Each test casts eating() to the concrete scene first,
 * and the ASSERT on the cast ends the test before a null pointer is used.
 */
#include "tests/presentation/EatingFixture.h"

#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "presentation/eating/CM_DisplayScene.h"
#include "presentation/eating/IM_DisplayScene.h"
#include "shell/GameSharedService.h"
#include "shell/layout/RVBgLayer.h"
#include "shell/navigation/SceneRegistry.h"

using namespace eng;
using eating_test::EatingDisplayTest;

namespace {

// Adds 1 for each match, since the comparison converts to 0 or 1. Direct children only, so nodes
// deeper in the tree are not counted.
int childrenAt(Node* parent, int zOrder) {
    int n = 0;
    for (Node* child : parent->getChildren()) n += child->getZOrder() == zOrder;
    return n;
}

// The frame of every display: background, the scene's layer, the drink,
// the menus, the spare layer.
void expectTheFrame(EatingDisplayScene* d) {
    const std::vector<Node*>& order = d->getParent()->getChildren();
    // Must come before the indexing below, which would read past a shorter list. A failed ASSERT
    // here leaves this helper only; the calling test carries on with its own checks.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], d->getBackgroundHolder());
    EXPECT_EQ(order[1], d);
    EXPECT_EQ(order[2], d->getDrinkLayer());
    EXPECT_EQ(d->getDrinkNode()->getParent(), d->getDrinkLayer());
    EXPECT_EQ(d->getDrinkNode()->getPosition(), Vec2(160, 240));
    EXPECT_EQ(d->getDoodleNode()->getZOrder(), 100);
    EXPECT_EQ(childrenAt(d->getDrinkNode(), 7), 1) << "the empty node over the food";
    EXPECT_EQ(d->getBackgroundHolder()->getChildrenCount(), 1u);
}

} // namespace

// What the decoration scenes hand on, through the registry as the chain
// goes: the background, the stick and the pop picture; the background and
// the cream picture.
TEST_F(EatingDisplayTest, TheIcePopStandsOnItsStick) {
    HandOver h;
    h.background = RVBgLayer::layerWithFile("zl_bgt_bgt_1.png");
    h.stick = Sprite::create("ice_maker_zl_gzt_gzt_3.png");
    h.food = RenderTexture::create(320, 480);
    h.food->setPosition(10, 10); // wherever the decoration scene left it
    start(SceneRegistry::build("IM_DisplayScene", h));
    auto* d = dynamic_cast<IM_DisplayScene*>(eating());
    ASSERT_NE(d, nullptr);
    expectTheFrame(d);
    EXPECT_EQ(h.background->getParent(), d->getBackgroundHolder());
    EXPECT_EQ(d->getPopStick(), h.stick);
    EXPECT_EQ(h.stick->getParent(), d->getDrinkNode());
    EXPECT_EQ(h.stick->getZOrder(), 1);
    EXPECT_EQ(d->getPicture(), h.food);
    EXPECT_EQ(d->getBiteRenderTexture(), h.food);
    EXPECT_EQ(h.food->getParent(), d->getDrinkNode());
    EXPECT_EQ(h.food->getZOrder(), 5);
    // The picture came in at (10, 10), so the display has to move it to the middle of the 320 by
    // 480 design box itself.
    EXPECT_EQ(h.food->getPosition(), Vec2(160, 240));
}

TEST_F(EatingDisplayTest, TheCreamStaysInTheChosenContainer) {
    // The index counts from 0 and the picture files from 1, so 3 has to show the pictures ending
    // in _4. It is set before the scene is built.
    GameSharedService::getGameInstance()->creamContainerIndex = 3;
    HandOver h;
    h.background = RVBgLayer::layerWithFile("cm_ui_bgt.jpg");
    h.food = RenderTexture::create(320, 480);
    h.food->setPosition(160, 240);
    start(SceneRegistry::build("CM_DisplayScene", h));
    auto* d = dynamic_cast<CM_DisplayScene*>(eating());
    ASSERT_NE(d, nullptr);
    expectTheFrame(d);
    Sprite* back = d->getContainerBack();
    Sprite* front = d->getContainerFront();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(back->shownImageName(), "cm_zl_rq_rqh_4.png");
    EXPECT_EQ(front->shownImageName(), "cm_zl_rq_rqq_4.png");
    for (Sprite* part : {back, front}) {
        EXPECT_EQ(part->getParent(), d->getDrinkNode());
        // 0.35 of 480 is 168 points; back and front share the spot so that the cream can sit
        // between them.
        EXPECT_EQ(part->getPosition(), Vec2(160, 0.35f * 480));
    }
    EXPECT_EQ(back->getZOrder(), 4);
    EXPECT_EQ(front->getZOrder(), 9);
    // In the container back's space, where it was drawn.
    EXPECT_EQ(h.food->getParent(), back);
    EXPECT_EQ(h.food->getZOrder(), 5);
    EXPECT_EQ(h.food->getPosition(), Vec2(160, 240));
    // The hand-over named no spare target, so the display must report none.
    EXPECT_EQ(d->getSpareRenderTexture(), nullptr);
}

TEST_F(EatingDisplayTest, TheSpareTargetGoesOverThePicture) {
    RenderTexture* picture = RenderTexture::create(320, 480);
    RenderTexture* spare = RenderTexture::create(320, 480);
    Node* oldParent = Node::create();
    // The spare arrives with a parent, so the display has to take it away from that node before
    // adding it to the container back.
    oldParent->addChild(spare);
    spare->setPosition(160, 240);
    // The background is null here, and the frame check, which wants one child in the background
    // holder, is left out.
    start(CM_DisplayScene::scene(nullptr, picture, spare));
    auto* d = dynamic_cast<CM_DisplayScene*>(eating());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getSpareRenderTexture(), spare);
    EXPECT_EQ(spare->getParent(), d->getContainerBack());
    // One above the 5 that the cream picture has in the same parent.
    EXPECT_EQ(spare->getZOrder(), 6);
    EXPECT_EQ(spare->getPosition(), Vec2(160, 240));
}
