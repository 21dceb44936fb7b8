#pragma once

#include "engine/ui/ScrollView.h"

class RVMenu;
namespace eng {
class MenuItem;
}
class RVScrollViewDelegate;
namespace RVUI {
class RVPopLayer;
}

// The pop-up choice grid: a vertical list of square cells asked from a
// delegate, laid out row by row under a close button. A finger that drags
// the list does not also pick the cell it started on.
class RVScrollView : public eng::ScrollView, public eng::ScrollViewDelegate {
public:
    static RVScrollView* createWithSize(eng::Size size, eng::Node* container = nullptr);
    ~RVScrollView() override;
    bool initWithViewSize(eng::Size size, eng::Node* container) override;

    // Dims the running scene and opens the grid over it; returns the pop-up.
    static RVUI::RVPopLayer* showPopupScrollViewWithDelegate(RVScrollViewDelegate* delegate);
    // Closes the grid's pop-up opened last, if it is still open (gone 0.3 s
    // later); any other pop-up stays.
    static void removePopScrollView();
    void removeScrollView(eng::MenuItem* sender);

    void reloadData();

    RVScrollViewDelegate* getRVDelegate() const { return delegate; }
    void setRVDelegate(RVScrollViewDelegate* d) { delegate = d; }
    RVMenu* getItemsMenu() const { return itemsMenu; }
    int getCellCount() const { return cellCount; }
    eng::Size getCellSize() const { return cellSize; }
    bool isGridTouchEnabled() const { return touchEnabled; }
    // Closing (fading out) or closed: its cells no longer answer.
    bool isClosing() const { return closing; }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    void scrollViewDidScroll(eng::ScrollView* view) override;

    static constexpr int kTouchPriority = -129;
    // More than this between two scroll notifications makes a touch a drag.
    static constexpr float kDragThreshold = 5;
    static constexpr float kAnimationSeconds = 0.3f;
    static constexpr float kCellStartScale = 0.1f;
    static constexpr const char* kCloseNormal = "ui_close1.png";
    static constexpr const char* kCloseSelected = "ui_close2.png";

protected:
    RVScrollView() = default;

private:
    void setCellsEnabled(bool on);

    RVScrollViewDelegate* delegate = nullptr; // not owned
    int cellCount = 0;
    eng::Size cellSize;
    bool touchEnabled = true; // false when every row fits: the grid ignores touches
    float lastOffsetY = 0;
    RVMenu* itemsMenu = nullptr; // owned by the container
    bool closing = false;
    RVUI::RVPopLayer* popup_ = nullptr; // our parent, once opened as a pop-up
};
