// The pens and stamps menus, alone on a scene, as the studio uses them.
#include "tests/draw/DrawFixture.h"

#include "draw/menus/DrawPenTypeSegmentedControl.h"
#include "draw/menus/DrawPensListLayer.h"
#include "draw/menus/DrawPensMenu.h"
#include "draw/menus/DrawStampsListLayer.h"
#include "draw/menus/DrawStampsMenu.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "draw/widgets/CPSticker.h"
#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlSlider.h"
#include "shell/languages/RVLanguages.h"

#include <string>

using namespace eng;
using namespace ZarvelDraw;
using draw_test::DrawTest;

namespace {

// What the studio is told by a menu, in order.
struct Studio : Ref {
    // One list for both callbacks, so a test can check their order as well as their number.
    std::vector<std::string> calls;
    void changed(Ref*) { calls.push_back("changed"); }
    void closed(Ref*) { calls.push_back("closed"); }
};

std::string titleOf(DrawPensMenu* menu) {
    auto* label = dynamic_cast<Label*>(menu->getTitleSticker()->getSprite());
    // A title that is not a label reads as empty, so the comparison fails instead of crashing.
    return label ? label->getString() : std::string();
}

// The title's outline was drawn for the words it now shows.
void expectOutlineFitsTitle(DrawPensMenu* menu) {
    CPSticker* sticker = menu->getTitleSticker();
    ASSERT_TRUE(sticker->getBorderRenderTexture());
    // The border is added on both sides: a title 100 wide with a border of 2 needs an outline 104
    // wide.
    EXPECT_FLOAT_EQ(sticker->getBorderRenderTexture()->getContentSize().width,
                    sticker->getSprite()->getContentSize().width + 2 * sticker->getBorderWidth());
}

std::string localised(const std::string& key) { return RVSupports::RVLanguages::curLanguages()->valueForString(key); }

// The selected cell is recognised by being disabled. The result is its index, -1 when no cell is
// disabled and -2 when several are, so a selection that was not cleared cannot pass for a valid
// one: cells 5 and 9 both disabled give -2.
int disabledCell(const DrawListLayerBase* grid) {
    int found = -1, count = 0;
    for (std::size_t i = 0; i < grid->getAllButtons().size(); ++i)
        if (!grid->getAllButtons()[i]->isEnabled()) {
            found = static_cast<int>(i);
            ++count;
        }
    return count > 1 ? -2 : found;
}

class MenuTest : public DrawTest {
protected:
    // The base class takes its object count first, so the frames and the scene made here must be
    // gone again when it compares. The scene has to be running before openPens can add a menu to
    // it.
    void SetUp() override {
        DrawTest::SetUp();
        loadStudioFrames();
        run(Scene::create());
    }
    // Sets the listener and both selectors before the data, so a report made while the menu takes
    // its data would be recorded too. One frame is played before the menu is returned.
    DrawPensMenu* openPens(const DrawPensMenu::DataControl& data) {
        DrawPensMenu* menu = DrawPensMenu::create();
        menu->setListener(&studio);
        menu->setPenStyleChangedSelector(cpSelector(&Studio::changed));
        menu->setCloseSelector(cpSelector(&Studio::closed));
        menu->setDataControl(data);
        Director::instance().getRunningScene()->addChild(menu);
        frames(1);
        return menu;
    }
    // As a member of the fixture it is built before the base SetUp and destroyed after TearDown,
    // so it stands on both sides of the leak count.
    Studio studio;
};

} // namespace

// The slider shows the drawn width w = value * 2 + 0.5; the highlighter and
// the two-colour pen get half of it as their scale.
TEST_F(MenuTest, SliderSetsTheWidthAndTheKindsScale) {
    struct Case {
        int penType;
        float value, scale;
        // Names the scale field that belongs to the kind, so that one loop can check a different
        // field for each case.
        float DrawPensMenu::DataControl::*field;
    };
    using D = DrawPensMenu::DataControl;
    // Kind 1 at value 1 draws 1 * 2 + 0.5 = 2.5 wide and stores half, 1.25. Kind 3 at value 0.25
    // draws 1.0 wide and stores it whole.
    const Case cases[] = {
        {0, 0, 0.5f, &D::normalPenScale},          {0, 1, 2.5f, &D::normalPenScale},
        {1, 0, 0.25f, &D::lightPenScale},          {1, 1, 1.25f, &D::lightPenScale},
        {2, 0.5f, 0.75f, &D::doubleColorPenScale}, {3, 0.25f, 1.0f, &D::chalkPenScale},
        {4, 1, 2.5f, &D::randomColorPenScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.penType) + " value " + std::to_string(c.value));
        D data;
        data.penType = c.penType;
        DrawPensMenu* menu = openPens(data);
        menu->getPenWidthSlider()->setValue(c.value);
        EXPECT_FLOAT_EQ(menu->getDataControl().*c.field, c.scale);
        // The indicator shows the drawn width even for the halved kinds: kind 1 at value 1 shows
        // 2.5 while its stored scale is 1.25.
        EXPECT_FLOAT_EQ(menu->getPenWidthIndicator()->getScale(), c.value * 2 + 0.5f);
        // Opened again on that scale, the slider is where it was left.
        DrawPensMenu* again = openPens(menu->getDataControl());
        // Checks the way back from scale to slider. For kind 2 a scale of 0.75 is a width of 1.5,
        // and (1.5 - 0.5) / 2 gives the 0.5 it was left at.
        EXPECT_FLOAT_EQ(again->getPenWidthSlider()->getValue(), c.value);
        EXPECT_FLOAT_EQ(again->getDataControl().*c.field, c.scale);
        EXPECT_TRUE(studio.calls.empty()) << "the width reaches the studio only on close";
        // Both menus leave the scene, so the next case does not open on top of them.
        menu->removeFromParent();
        again->removeFromParent();
    }
}

TEST_F(MenuTest, OpensOnTheStudiosPenKindColourAndTitle) {
    DrawPensMenu::DataControl data;
    data.penType = 2;
    // Differs from the index 3 this kind starts with, so the check on cell 5 can only pass if the
    // menu reads the data it is given.
    data.doubleColorPenColorIndex = 5;
    DrawPensMenu* menu = openPens(data);
    EXPECT_EQ(menu->getPenTypeSegmentedControl()->getSelectedIndex(), 2);
    EXPECT_FALSE(menu->getPenTypeSegmentedControl()->getSegment(2)->isEnabled());
    EXPECT_EQ(menu->getDrawPensListLayer()->getAllButtons().size(), 24u);
    EXPECT_EQ(disabledCell(menu->getDrawPensListLayer()), 5);
    // The flag picks between two spellings of the key: false, for a menu just opened, has a small
    // p in "pen", and true, after a change of kind, has a capital. The words must match exactly,
    // as they are looked up by key.
    EXPECT_EQ(DrawPensMenu::titleKey(2, false), "Two-color pen");
    EXPECT_EQ(titleOf(menu), localised("Two-color pen"));
    EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->getValue(), 0.25f) << "scale 0.5 draws 1 point wide";
}

TEST_F(MenuTest, ChangingTheKindUpdatesTheMenuAndTellsTheStudioWithoutClosing) {
    DrawPensMenu* menu = openPens(DrawPensMenu::DataControl());
    DrawPenTypeSegmentedControl* kinds = menu->getPenTypeSegmentedControl();
    EXPECT_EQ(titleOf(menu), localised("Pencil"));
    // Opened on the kind it was made with, the title is drawn once.
    const RenderTexture* firstOutline = menu->getTitleSticker()->getBorderRenderTexture();
    // Giving the menu the same kind again must leave the outline alone, which is checked by
    // comparing the texture pointers.
    menu->setDataControl(DrawPensMenu::DataControl());
    EXPECT_EQ(menu->getTitleSticker()->getBorderRenderTexture(), firstOutline);
    struct Step {
        int segment;
        const char* key;
        std::size_t cells;
        int selectedCell; // -1: none
        float slider;
    };
    // The menu opens on kind 0 and each step goes to a different kind, so no tap lands on the
    // disabled segment. The cells are the starting colours of the kinds. The slider stays at 0.25
    // throughout because each kind starts at a drawn width of 1, stored as 0.5 for the halved
    // kinds.
    const Step steps[] = {
        {1, "Highlighter", 24, 6, 0.25f}, {2, "Two-color Pen", 24, 3, 0.25f}, {3, "Chalk", 24, 1, 0.25f},
        {4, "Color Pen", 1, -1, 0.25f},   {0, "Pencil", 24, 3, 0.25f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        studio.calls.clear();
        tap(centreOf(kinds->getSegment(s.segment)));
        EXPECT_EQ(menu->getDataControl().penType, s.segment);
        EXPECT_EQ(kinds->getSelectedIndex(), s.segment);
        EXPECT_EQ(DrawPensMenu::titleKey(s.segment, true), s.key);
        EXPECT_EQ(titleOf(menu), localised(s.key));
        expectOutlineFitsTitle(menu);
        EXPECT_EQ(menu->getDrawPensListLayer()->getAllButtons().size(), s.cells);
        EXPECT_EQ(disabledCell(menu->getDrawPensListLayer()), s.selectedCell);
        EXPECT_FLOAT_EQ(menu->getPenWidthSlider()->getValue(), s.slider);
        // Exactly one report for each change, and no "closed" among them.
        EXPECT_EQ(studio.calls, std::vector<std::string>{"changed"});
    }
    // The chosen segment is disabled: pressing it again does nothing.
    studio.calls.clear();
    // The last step chose segment 0, so this is the disabled one.
    tap(centreOf(kinds->getSegment(0)));
    EXPECT_TRUE(studio.calls.empty());
}

TEST_F(MenuTest, PickingASwatchAppliesItAndCloses) {
    DrawPensMenu::DataControl data;
    data.penType = 1;
    DrawPensMenu* menu = openPens(data);
    // Any cell but the selected one will do, since the selected cell is disabled; the highlighter
    // starts on 6.
    tap(centreOf(menu->getDrawPensListLayer()->getAllButtons()[18]));
    EXPECT_EQ(menu->getDataControl().lightPenColorIndex, 18);
    EXPECT_EQ(menu->getDataControl().normalPenColorIndex, 3) << "other kinds keep theirs";
    // The change has to come before the close, because the studio builds its brush when the menu
    // closes and needs the new colour by then.
    EXPECT_EQ(studio.calls, (std::vector<std::string>{"changed", "closed"}));
    EXPECT_EQ(disabledCell(menu->getDrawPensListLayer()), 18);
}

// This kind has no colour to choose, so its only cell stays enabled and can be tapped. It reports
// the same pair of calls as a swatch in the other kinds.
TEST_F(MenuTest, TheColourPensSingleCellClosesTheMenuToo) {
    DrawPensMenu::DataControl data;
    data.penType = 4;
    DrawPensMenu* menu = openPens(data);
    ASSERT_EQ(menu->getDrawPensListLayer()->getAllButtons().size(), 1u);
    tap(centreOf(menu->getDrawPensListLayer()->getAllButtons()[0]));
    EXPECT_EQ(studio.calls, (std::vector<std::string>{"changed", "closed"}));
}

// The menu reports a close but does not remove itself, so the back key still reaches it after the
// button and gives a second "closed". No "changed" may appear. The key is answered within the
// dispatch, as no frame is played before the check.
TEST_F(MenuTest, CloseButtonAndBackKeyOnlyClose) {
    DrawPensMenu* menu = openPens(DrawPensMenu::DataControl());
    tap(centreOf(menu->getCloseButton()));
    KeypadDispatcher::instance().dispatchBack();
    EXPECT_EQ(studio.calls, (std::vector<std::string>{"closed", "closed"}));
}

TEST_F(MenuTest, SwatchesSitInFourRowsOfSixTopRowFirst) {
    DrawPensListLayer* grid = DrawPensListLayer::create(250, 210);
    ASSERT_EQ(grid->getAllButtons().size(), 24u);
    EXPECT_EQ(grid->getLayout(), (std::vector<int>{6, 6, 6, 6}));
    // Each cell is 250 / 6 wide and 210 / 4 = 52.5 high. As y points up, the top row is centred at
    // 3.5 * 52.5 = 183.75 and the bottom row at 26.25.
    const float w = 250.0f / 6, h = 52.5f;
    EXPECT_EQ(grid->getAllButtons()[0]->getPosition(), Vec2(w / 2, 3.5f * h));
    EXPECT_EQ(grid->getAllButtons()[5]->getPosition(), Vec2(5.5f * w, 3.5f * h));
    EXPECT_EQ(grid->getAllButtons()[23]->getPosition(), Vec2(5.5f * w, h / 2));
    // Tags are the base plus the cell's index, counted along the rows from the top.
    EXPECT_EQ(grid->getAllButtons()[7]->getTag(), DrawListLayerBase::kCellTagBase + 7);
    DrawStampsListLayer* stamps = DrawStampsListLayer::create(260, 280);
    ASSERT_EQ(stamps->getAllButtons().size(), 24u);
    EXPECT_EQ(stamps->getLayout(), (std::vector<int>{4, 4, 4, 4, 4, 4}));
    // Cell 4 starts the second row of four. A column is 260 / 4 = 65 wide, so its centre is 32.5,
    // and the second of six rows from the top is centred 4.5 rows up, at about 210.
    EXPECT_EQ(stamps->getAllButtons()[4]->getPosition(), Vec2(32.5f, 280.0f / 6 * 4.5f));
}

TEST_F(MenuTest, StampsMenuShowsTheCurrentStampAndReportsAPick) {
    DrawStampsMenu* menu = DrawStampsMenu::create();
    menu->setListener(&studio);
    menu->setStampChangedSelector(cpSelector(&Studio::changed));
    menu->setCloseSelector(cpSelector(&Studio::closed));
    // The index counts from 0, so 0 is the first stamp. It is set before the menu joins the scene,
    // and the grid must still mark that cell.
    menu->setSelectedIndex(0);
    Director::instance().getRunningScene()->addChild(menu);
    frames(1);
    EXPECT_EQ(disabledCell(menu->getDrawStampsListLayer()), 0) << "stamp 1 on a first visit";
    tap(centreOf(menu->getDrawStampsListLayer()->getAllButtons()[6]));
    EXPECT_EQ(menu->getSelectedIndex(), 6);
    EXPECT_EQ(disabledCell(menu->getDrawStampsListLayer()), 6);
    EXPECT_EQ(studio.calls, (std::vector<std::string>{"changed", "closed"}));
    // Cleared so that the last check sees only the two closes. The menu is still on the scene
    // after the pick and answers both the button and the back key.
    studio.calls.clear();
    tap(centreOf(menu->getCloseButton()));
    KeypadDispatcher::instance().dispatchBack();
    EXPECT_EQ(studio.calls, (std::vector<std::string>{"closed", "closed"}));
}
