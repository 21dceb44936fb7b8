/*
 * Checks how the pop-up layer shares touches with the scene below it and what it removes when it
 * closes. A window-sized button counts the taps that get through, and the pop-up sits in a
 * separate holder layer, so that it or its parent can be hidden. Closing is recognised by the
 * pop-up having left the holder.
 */
#include "tests/choice/ChoiceFixture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

using namespace eng;
using choice_test::ChoiceTest;

class PopLayerTest : public ChoiceTest {
protected:
    // A scene whose whole window is one button, and a holder layer over it
    // that the pop-up goes into once the button's menu is registered.
    void SetUp() override {
        ChoiceTest::SetUp();
        run(Scene::create());
        MenuItem* under = MenuItem::create([this](MenuItem*) { ++sceneTaps; });
        under->setContentSize(Size(320, 480));
        under->setPosition(160, 240);
        Menu* menu = Menu::createWithItem(under);
        menu->setPosition(0, 0);
        stage()->addChild(menu, 1);
        holder = Layer::create();
        stage()->addChild(holder, 2);
        frames(1);
    }
    // The dismiss mode is set before the pop-up enters the scene, and one frame passes so that it
    // is ready for touches when the caller taps.
    RVUI::RVPopLayer* open(bool selfDismiss) {
        RVUI::RVPopLayer* pop = RVUI::RVPopLayer::create();
        pop->setIsSelfDismiss(selfDismiss);
        holder->addChild(pop);
        frames(1);
        return pop;
    }

    Layer* holder = nullptr;
    int sceneTaps = 0;
};

TEST_F(PopLayerTest, TakesEveryTouchWhileShownAndDismissesOnlyWhenAsked) {
    enum class Hidden { Nothing, Itself, Parent };
    struct Case {
        const char* name;
        bool selfDismiss;
        Hidden hidden;
        bool staysOpen;
        int sceneTaps;
    };
    // While visible, the pop-up swallows the tap whether or not it closes. Hidden by itself or
    // through its parent, it must let the tap reach the button and stay open, even with dismissal
    // switched on.
    const Case cases[] = {
        {"dismiss on touch", true, Hidden::Nothing, false, 0},
        {"stays until closed", false, Hidden::Nothing, true, 0},
        {"hidden itself", true, Hidden::Itself, true, 1},
        {"hidden parent", false, Hidden::Parent, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so the counter and the holder's visibility are put back
        // first.
        sceneTaps = 0;
        holder->setVisible(true);
        RVUI::RVPopLayer* pop = open(c.selfDismiss);
        RefPtr<RVUI::RVPopLayer> keep(pop); // still readable once dismissed
        if (c.hidden == Hidden::Itself) pop->setVisible(false);
        if (c.hidden == Hidden::Parent) holder->setVisible(false);
        tap(Vec2(40, 400));
        EXPECT_EQ(pop->getParent() == holder, c.staysOpen);
        EXPECT_EQ(sceneTaps, c.sceneTaps);
        // A pop-up that stayed open would take the next case's tap.
        if (pop->getParent()) pop->removeFromParent();
        frames(1);
    }
}

TEST_F(PopLayerTest, ClosingTakesTheBackgroundSpriteAlongFromWhereverItLives) {
    struct Case {
        const char* name;
        bool byTouch;
    };
    const Case cases[] = {{"self-dismissed by a touch", true}, {"closed by its content", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RVUI::RVPopLayer* pop = open(c.byTouch);
        Sprite* backdrop = Sprite::create();
        RefPtr<Sprite> keep(backdrop);
        // The backdrop is a child of the stage and not of the pop-up, so removing the pop-up alone
        // would leave it on screen. The extra reference keeps it readable after its removal.
        stage()->addChild(backdrop, 0);
        pop->setBackgroundSprite(backdrop);
        if (c.byTouch) tap(Vec2(160, 240));
        else pop->closeView(pop);
        frames(1);
        EXPECT_EQ(holder->getChildrenCount(), 0u);
        EXPECT_EQ(backdrop->getParent(), nullptr);
        EXPECT_EQ(sceneTaps, 0);
    }
}
