/*
 * Builds ready-filled drinks and stand-alone decoration layers, so that a straw scene can open
 * without the scenes before it. Cola and juice share glass(), which picks pictures by glass number
 * and mask by glass group; the smoothie cup is set up on its own. A drink that cannot be created
 * comes back as null.
 */
#include "choice/straw/PreparedDrinks.h"

#include "choice/kit/ChoiceKit.h"
#include "engine/scene/Layer.h"
#include "props/beverage/BeverageContainerSprite.h"
#include "shell/layout/RVBgLayer.h"

#include <string>

using namespace eng;

namespace PreparedDrinks {

namespace {

// The glass as its pouring scene leaves it: the liquid risen its whole way.
BeverageContainerSprite* glass(const std::string& container, const std::string& stencil, float startY,
                               const std::string& liquid, float fraction) {
    BeverageContainerSprite* g = BeverageContainerSprite::createBeverage();
    if (!g) return nullptr;
    g->setAnchorPoint(Vec2(0.5f, 0.5f));
    g->hasSecondBeverage = false;
    g->setContainer(container.c_str());
    g->setStencil(stencil.c_str());
    g->setBeverage(startY, liquid.c_str(), false);
    g->fillHeight = fraction * g->getContentSize().height;
    // The liquid is set at startY first, then moved up by the fill distance, so no pouring
    // animation has to run.
    g->changeStartPosition(startY + g->fillDistance());
    return g;
}

// Three consecutive glasses share one mask: 1 to 3 give group 1, 4 to 6 give group 2, and 7 gives
// (7 - 1) / 3 + 1 = 3.
int glassGroup(int glassIndex) { return (glassIndex - 1) / 3 + 1; }

} // namespace

// Group 2 starts its liquid higher than the others: glass 5 uses mask 2 and starts at -30, glass 7
// uses mask 3 and starts at -95.
BeverageContainerSprite* fullColaGlass(int n) {
    const int group = glassGroup(n);
    return glass(ChoiceKit::numbered("zl_bz_bz_%d.png", n), ChoiceKit::numbered("bz_mask_mask_%d.png", group),
                 group == 2 ? -30.0f : -95.0f, "bz_yl_yl1.png", 0.35f);
}

BeverageContainerSprite* fullJuiceGlass(int n) {
    return glass(ChoiceKit::numbered("zl_bz_bz_%d.png", n), ChoiceKit::numbered("bz_mask_mask_%d.png", glassGroup(n)),
                 -56, "yl_yl_1.png", 0.4f);
}

// Unlike the glasses, the cups share one mask, and the liquid starts at 85% of the content height
// with no later shift.
BeverageContainerSprite* smoothieCup(int cup, int flavour) {
    BeverageContainerSprite* g = BeverageContainerSprite::createBeverage();
    if (!g) return nullptr;
    g->setAnchorPoint(Vec2(0.5f, 0.5f));
    g->setContainer(ChoiceKit::numbered("bz_bz_bl_%d.png", cup).c_str());
    g->setStencil("bz_mask_1.png");
    g->setBeverage(0.85f * g->getContentSize().height, ChoiceKit::numbered("bz_bs_sm_%d.png", flavour).c_str(), false);
    g->fillHeight = 0.4f * g->getContentSize().height;
    return g;
}

Layers decorationLayers(const char* background) {
    Layers l;
    l.background = RVBgLayer::layerWithFile(background);
    l.lower = Layer::create();
    l.upper = Layer::create();
    return l;
}

} // namespace PreparedDrinks
