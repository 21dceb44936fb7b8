#pragma once

#include "draw/menus/DrawListLayerBase.h"
#include "engine/base/Ref.h"

#include <vector>

namespace eng {
class Sprite;
}

namespace ZarvelDraw {

// The stamps menu's grid: the 24 stamps in six rows of four.
class DrawStampsListLayer : public DrawListLayerBase {
public:
    static DrawStampsListLayer* create(float width, float height);
    void loadButtons();

    // Every cell's background first, then every stamp. Drawn cell by cell
    // the two picture sheets alternate, two draw calls a cell; since a
    // stamp lies inside its own cell's background and backgrounds do not
    // overlap, the order changes no pixel.
    void visit(eng::Renderer& renderer, const eng::Affine& parentTransform) override;

protected:
    DrawStampsListLayer() = default;
    bool initWithWidthAndHeight(float width, float height);

private:
    std::vector<eng::RefPtr<eng::Sprite>> stamps_; // the cells' stamp pictures (children of their backgrounds)
};

} // namespace ZarvelDraw
