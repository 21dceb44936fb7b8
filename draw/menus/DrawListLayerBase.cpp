/*
 * Builds, places and selects the cells of a menu grid. A derived class makes cells with makeCell,
 * hands them to setAllButtons and then calls setLayout, which places the cells held at that
 * moment. A touch runs penCellSelectedCallback, which turns the cell's tag back into an index,
 * selects it and then notifies the listener.
 */
#include "draw/menus/DrawListLayerBase.h"

#include "draw/widgets/CPPlusControlButton.h"
#include "engine/render/nineslice/Scale9Sprite.h"

#include <algorithm>

using namespace eng;

namespace ZarvelDraw {

Scale9Sprite* cellBackground(const char* frame, Node* content, float lowered) {
    Scale9Sprite* bg = Scale9Sprite::createWithSpriteFrameName(frame);
    if (bg && content) {
        content->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2 - lowered);
        bg->addChild(content);
    }
    return bg;
}

bool DrawListLayerBase::initWithSize(float width, float height) {
    if (!Node::init()) return false;
    setContentSize(Size(width, height));
    setAllButtons({});
    listener_ = nullptr;
    valueChangedSelector_ = nullptr;
    return true;
}

DrawListLayerBase::~DrawListLayerBase() {
    for (CPPlusControlButton* b : allButtons_) b->release();
}

CPPlusControlButton* DrawListLayerBase::makeCell(Scale9Sprite* normal, Scale9Sprite* selected, int index) {
    CPPlusControlButton* cell = CPPlusControlButton::create(normal);
    if (!cell) return nullptr;
    if (selected) cell->setBackgroundSpriteForState(selected, ControlState::Disabled);
    if (normal) cell->setPreferredSize(normal->getOriginalSize());
    cell->setZoomOnTouchDown(false);
    // Index 2 gets tag 10088; penCellSelectedCallback subtracts the base to get 2 back.
    cell->setTag(kCellTagBase + index);
    cell->addTargetWithActionForControlEvents(
        this, [this](Control* sender, ControlEvent) { penCellSelectedCallback(sender); }, ControlEvent::TouchDown);
    return cell;
}

// Null entries are dropped. selectedIndex_ and layout_ keep their old values and the new cells get
// no position, so setLayout and setSelectedIndex have to follow.
void DrawListLayerBase::setAllButtons(const std::vector<CPPlusControlButton*>& buttons) {
    for (CPPlusControlButton* b : allButtons_) {
        // A button that has since moved to another parent stays there; just the grid's own
        // reference is given up.
        if (b->getParent() == this) removeChild(b, true);
        b->release();
    }
    allButtons_.clear();
    for (CPPlusControlButton* b : buttons) {
        if (!b) continue;
        b->retain();
        allButtons_.push_back(b);
        addChild(b);
    }
}

void DrawListLayerBase::setLayout(const std::vector<int>& rows) {
    layout_ = rows;
    if (rows.empty()) return;
    const int widest = *std::max_element(rows.begin(), rows.end());
    if (widest <= 0) return;
    const Size size = getContentSize();
    const float cellWidth = size.width / widest;
    const float rowHeight = size.height / rows.size();
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int j = 0; j < rows[r] && next < allButtons_.size(); ++j, ++next) {
            // Row 0 gets the largest y. In a 250 by 210 box with rows {6, 6, 6, 6}, cell 7 is row
            // 1, column 1: x = 41.67 * 1.5 = 62.5, y = 52.5 * 2.5 = 131.25.
            allButtons_[next]->setPosition(cellWidth * (j + 0.5f), rowHeight * (rows.size() - r - 0.5f));
        }
    }
}

void DrawListLayerBase::setSelectedIndex(int index) {
    selectedIndex_ = index;
    for (CPPlusControlButton* b : allButtons_) b->setEnabled(true);
    if (index >= 0 && index < static_cast<int>(allButtons_.size())) allButtons_[index]->setEnabled(false);
}

void DrawListLayerBase::penCellSelectedCallback(Ref* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    if (!cell) return;
    // Selecting comes before the notice, so the listener reads the new index.
    setSelectedIndex(cell->getTag() - kCellTagBase);
    cpNotify(listener_, valueChangedSelector_, this);
}

} // namespace ZarvelDraw
