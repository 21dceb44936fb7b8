#pragma once

#include "draw/menus/DrawListLayerBase.h"

namespace ZarvelDraw {

// The pens menu's swatches: 24 colours (or colour pairs) of one pen kind in
// four rows of six, or the colour pen's single cell.
class DrawPensListLayer : public DrawListLayerBase {
public:
    enum PenType { kNone = -1, kNormalPen = 0, kLightPen, kDoubleColorPen, kChalkPen, kRandomColorPen };

    static DrawPensListLayer* create(float width, float height);

    virtual int getPenType() const { return penType_; }
    // Builds the kind's cells; the same kind again does nothing.
    virtual void setPenType(int type);

protected:
    DrawPensListLayer() = default;
    bool initWithWidthAndHeight(float width, float height);

private:
    int penType_ = kNone;
};

} // namespace ZarvelDraw
