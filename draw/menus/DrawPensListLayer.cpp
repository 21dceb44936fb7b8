/*
 * Fills the grid with the swatches of one pen kind. setPenType reads the kind's colours from
 * ResourcesLoader, makes a normal and a selected background for each colour with its own icon on
 * it, and passes the cells and their layout to the base class. The base class then handles touches
 * and selection. Changing the kind does not reset the selected index, so the caller sets it
 * afterwards.
 */
#include "draw/menus/DrawPensListLayer.h"

#include "draw/resources/ResourcesLoader.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"

using namespace eng;

namespace ZarvelDraw {

namespace {

// Null when the frame gives no sprite; cellBackground accepts that and leaves the swatch without
// an icon.
Sprite* tinted(const char* frame, Color3B color, float scale = 1.0f) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    if (!s) return nullptr;
    s->setColor(color);
    s->setScale(scale);
    return s;
}

// The swatch icon of a kind in a colour pair (first, second), centred on a
// node of the first layer's size.
Node* swatchIcon(int kind, Color3B first, Color3B second) {
    // Kinds with a single colour ignore the second one. Kinds without a swatch icon give null.
    switch (kind) {
    case DrawPensListLayer::kNormalPen: return tinted("draw_qbbc.png", first);
    case DrawPensListLayer::kLightPen: return tinted("draw_scb.png", first, 0.6f);
    case DrawPensListLayer::kChalkPen: return tinted("draw_fbbc.png", first);
    case DrawPensListLayer::kDoubleColorPen: {
        // The pair's second colour under, its first over it.
        Sprite* under = tinted("draw_sscb1.png", second);
        // The lower layer carries the upper one, so without it there is no icon at all; without
        // the upper one the lower still shows.
        if (!under) return nullptr;
        if (Sprite* over = tinted("draw_sscb2.png", first)) {
            // A child's position is in its parent's coordinates, so half the parent's size centres
            // it.
            over->setPosition(under->getContentSize().width / 2, under->getContentSize().height / 2);
            under->addChild(over);
        }
        return under;
    }
    default: return nullptr;
    }
}

// Points by which the icon sits below the centre of the selected background, passed to
// cellBackground; on the normal background it is not lowered.
float loweredWhenSelected(int kind) {
    switch (kind) {
    case DrawPensListLayer::kDoubleColorPen: return 2;
    case DrawPensListLayer::kChalkPen: return 4;
    default: return 1;
    }
}

} // namespace

DrawPensListLayer* DrawPensListLayer::create(float width, float height) {
    return createWithInit(new DrawPensListLayer(),
                          [&](DrawPensListLayer* l) { return l->initWithWidthAndHeight(width, height); });
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    if (!initWithSize(width, height)) return false;
    // setPenType ignores the kind it already has, so the stored kind must differ from the pencil
    // for the first cells to be built.
    penType_ = kNone;
    setPenType(kNormalPen);
    return true;
}

void DrawPensListLayer::setPenType(int type) {
    if (type == penType_) return;
    penType_ = type;
    std::vector<CPPlusControlButton*> cells;
    if (type == kRandomColorPen) {
        // This cell has no selected background. Its index 0 is a position in the grid and not a
        // colour.
        if (CPPlusControlButton* cell = makeCell(cellBackground("draw_cbd.png", nullptr, 0), nullptr, 0))
            cells.push_back(cell);
        setAllButtons(cells);
        setLayout({1});
        return;
    }
    ResourcesLoader* r = resources();
    // The loop index becomes the cell's tag and later comes back as the colour index, so cells
    // must be made in the order of the colour tables.
    for (int k = 0; k < ResourcesLoader::kColorCount; ++k) {
        Color3B first, second;
        switch (type) {
        case kNormalPen: first = second = r->getNormalPenFiles()[k]; break;
        case kLightPen: first = second = r->getLightPenFiles()[k]; break;
        case kDoubleColorPen:
            first = r->getDoubleColorPenFiles()[k].first;
            second = r->getDoubleColorPenFiles()[k].second;
            break;
        case kChalkPen: first = second = r->getChalkPenFiles()[k]; break;
        // An unknown kind makes no cells, and the grid ends up empty.
        default: continue;
        }
        // The icon is built once per background because a node can have just one parent.
        Scale9Sprite* normal = cellBackground("draw_xzd1.png", swatchIcon(type, first, second), 0);
        Scale9Sprite* selected =
            cellBackground("draw_xzd.png", swatchIcon(type, first, second), loweredWhenSelected(type));
        if (CPPlusControlButton* cell = makeCell(normal, selected, k)) cells.push_back(cell);
    }
    setAllButtons(cells);
    setLayout({6, 6, 6, 6});
}

} // namespace ZarvelDraw
