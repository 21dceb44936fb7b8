/*
 * Fills the stamps grid. Each stamp frame name from the resources becomes one cell with two
 * backgrounds, and the finished cells go to the base class with the row lengths. The base is
 * initialised with its size first, and the cells are loaded only if that succeeds.
 */
#include "draw/menus/DrawStampsListLayer.h"

#include "draw/resources/ResourcesLoader.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {
constexpr float kStampScale = 0.45f;

// A missing frame gives null, which is passed on to cellBackground as it is.
Sprite* stampPicture(const std::string& frame) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (s) s->setScale(kStampScale);
    return s;
}
} // namespace

DrawStampsListLayer* DrawStampsListLayer::create(float width, float height) {
    return createWithInit(new DrawStampsListLayer(),
                          [&](DrawStampsListLayer* l) { return l->initWithWidthAndHeight(width, height); });
}

bool DrawStampsListLayer::initWithWidthAndHeight(float width, float height) {
    if (!initWithSize(width, height)) return false;
    loadButtons();
    return true;
}

void DrawStampsListLayer::loadButtons() {
    const auto& stamps = resources()->getStampFiles();
    std::vector<CPPlusControlButton*> cells;
    for (int k = 0; k < static_cast<int>(stamps.size()); ++k) {
        // The two backgrounds are separate nodes, so each gets a picture of its own.
        Scale9Sprite* normal = cellBackground("draw_xkd.png", stampPicture(stamps[k]), 0);
        Scale9Sprite* selected = cellBackground("draw_xjd.png", stampPicture(stamps[k]), 1);
        if (CPPlusControlButton* cell = makeCell(normal, selected, k)) cells.push_back(cell);
    }
    setAllButtons(cells);
    // Six rows of four hold 24 cells, matching kStampCount; change both together.
    setLayout({4, 4, 4, 4, 4, 4});
}

} // namespace ZarvelDraw
