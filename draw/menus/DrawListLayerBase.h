#pragma once

#include "draw/widgets/CPSelector.h"
#include "engine/scene/Node.h"

#include <vector>

namespace eng {
class Scale9Sprite;
}

namespace ZarvelDraw {

class CPPlusControlButton;

// A grid of cells (the pens menu's swatches, the stamps menu's stamps):
// rows of given lengths spread over the grid's box, top row first; the
// selected cell is disabled and so shows its selected background. Cells
// act on touch-down: the touched one becomes the selected one and the
// listener is told.
class DrawListLayerBase : public eng::Node {
public:
    static constexpr int kCellTagBase = 10086;

    ~DrawListLayerBase() override;

    virtual eng::Ref* getListener() const { return listener_; }
    virtual void setListener(eng::Ref* listener) { listener_ = listener; }
    virtual CPSelector getValueChangedSelector() const { return valueChangedSelector_; }
    virtual void setValueChangedSelector(CPSelector selector) { valueChangedSelector_ = selector; }
    virtual int getSelectedIndex() const { return selectedIndex_; }
    // Every cell enabled, then the one at index disabled (none when out of range).
    virtual void setSelectedIndex(int index);
    virtual const std::vector<CPPlusControlButton*>& getAllButtons() const { return allButtons_; }
    // The old cells leave the grid, the new ones are kept and added.
    virtual void setAllButtons(const std::vector<CPPlusControlButton*>& buttons);
    virtual const std::vector<int>& getLayout() const { return layout_; }
    // Cells per row, top row first; places the cells in array order.
    virtual void setLayout(const std::vector<int>& rows);

    void penCellSelectedCallback(eng::Ref* sender);

protected:
    DrawListLayerBase() = default;
    bool initWithSize(float width, float height);
    // A cell: normal and selected (disabled) backgrounds, tagged by index.
    CPPlusControlButton* makeCell(eng::Scale9Sprite* normal, eng::Scale9Sprite* selected, int index);

private:
    eng::Ref* listener_ = nullptr; // not owned
    CPSelector valueChangedSelector_ = nullptr;
    std::vector<int> layout_;
    std::vector<CPPlusControlButton*> allButtons_; // retained, children
    int selectedIndex_ = -1;
};

// A cell background from a frame with a child centred on it, `lowered`
// points below the centre; the child may be null.
eng::Scale9Sprite* cellBackground(const char* frame, eng::Node* content, float lowered);

} // namespace ZarvelDraw
