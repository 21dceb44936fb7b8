#include "draw/menus/DrawStampsListLayer.h"

#include "draw/resources/ResourcesLoader.h"
#include "draw/widgets/CPPlusControlButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/nineslice/Scale9Sprite.h"

#include <utility>

using namespace eng;

namespace ZarvelDraw {

namespace {
constexpr float kStampScale = 0.45f;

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
    stamps_.clear();
    for (int k = 0; k < static_cast<int>(stamps.size()); ++k) {
        Sprite* onNormal = stampPicture(stamps[k]);
        Sprite* onSelected = stampPicture(stamps[k]);
        Scale9Sprite* normal = cellBackground("draw_xkd.png", onNormal, 0);
        Scale9Sprite* selected = cellBackground("draw_xjd.png", onSelected, 1);
        for (Sprite* s : {onNormal, onSelected})
            if (s && s->getParent()) stamps_.emplace_back(s);
        if (CPPlusControlButton* cell = makeCell(normal, selected, k)) cells.push_back(cell);
    }
    setAllButtons(cells);
    setLayout({4, 4, 4, 4, 4, 4});
}

void DrawStampsListLayer::visit(Renderer& renderer, const Affine& parentTransform) {
    if (!isVisible()) return;
    const Affine grid = nodeToParentTransform().concat(parentTransform);
    // Each shown stamp of a cell of this grid, with its parent's transform
    // composed as the visit would compose it; one moved elsewhere is left
    // to be drawn where it is.
    std::vector<std::pair<Sprite*, Affine>> later;
    std::vector<Sprite*> hidden;
    std::vector<Node*> chain;
    for (const RefPtr<Sprite>& stamp : stamps_) {
        if (!stamp->isVisible()) continue;
        chain.clear();
        bool shown = true;
        Node* n = stamp->getParent();
        for (; n && n != this; n = n->getParent()) {
            shown = shown && n->isVisible();
            chain.push_back(n);
        }
        if (n != this) continue;
        stamp->setVisible(false);
        hidden.push_back(stamp.get());
        if (!shown) continue;
        Affine world = grid;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) world = (*it)->nodeToParentTransform().concat(world);
        later.emplace_back(stamp.get(), world);
    }
    Node::visit(renderer, parentTransform);
    for (Sprite* stamp : hidden) stamp->setVisible(true);
    for (auto& [stamp, parentWorld] : later) stamp->visit(renderer, parentWorld);
}

} // namespace ZarvelDraw
