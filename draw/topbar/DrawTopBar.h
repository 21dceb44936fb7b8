#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace eng {
class ControlButton;
}

namespace ZarvelDraw {

class DrawTopBarButton;

// The studio's tool bar: back, pen, stamp and eraser, left to right. The
// pen button shows the current pen in its colour, the stamp button the
// current stamp, and the current tool's button its selected look. The bar
// only shows; the studio hooks the buttons and says what to show (the
// index setters only store: a reload builds the button anew).
class DrawTopBar : public eng::Layer {
public:
    enum SelectedButtonType { kNone = -1, kPen = 0, kStamp = 1, kEraser = 2 };

    static constexpr const char* kBackground = "DrawResources/ui/draw_xdt.png";

    static DrawTopBar* create(float width, float height);
    virtual bool initWithWidthAndHeight(float width, float height);

    virtual eng::ControlButton* getBackButton() const { return backButton_; }
    virtual void setBackButton(eng::ControlButton* button) { backButton_ = button; }
    virtual DrawTopBarButton* getPenButton() const { return penButton_; }
    virtual void setPenButton(DrawTopBarButton* button) { penButton_ = button; }
    virtual DrawTopBarButton* getStampButton() const { return stampButton_; }
    virtual void setStampButton(DrawTopBarButton* button) { stampButton_ = button; }
    virtual DrawTopBarButton* getEraserButton() const { return eraserButton_; }
    virtual void setEraserButton(DrawTopBarButton* button) { eraserButton_ = button; }
    virtual int getSelectedButtonType() const { return selectedButtonType_; }
    // Moves the selected look to the tool's button; the same tool again does nothing.
    virtual void setSelectedButtonType(int type);
    virtual int getPenTypeSelectedIndex() const { return penTypeSelectedIndex_; }
    virtual void setPenTypeSelectedIndex(int index) { penTypeSelectedIndex_ = index; }
    virtual int getPenColorSelectedIndex() const { return penColorSelectedIndex_; }
    virtual void setPenColorSelectedIndex(int index) { penColorSelectedIndex_ = index; }
    virtual int getStampSelectedIndex() const { return stampSelectedIndex_; }
    virtual void setStampSelectedIndex(int index) { stampSelectedIndex_ = index; }

    void reloadBackButton();
    void reloadPenButton();
    void reloadStampButton();
    void reloadEraserButton();

protected:
    DrawTopBar() = default;

private:
    DrawTopBarButton* toolButton(int type) const;
    // A tool button whose icon `addIcon(background, scale)` puts on its
    // normal and selected backgrounds at the two scales.
    DrawTopBarButton* buildToolButton(const std::function<void(eng::Node*, float)>& addIcon, float normalScale,
                                      float selectedScale, float x, int type);

    eng::ControlButton* backButton_ = nullptr; // children
    DrawTopBarButton* penButton_ = nullptr;
    DrawTopBarButton* stampButton_ = nullptr;
    DrawTopBarButton* eraserButton_ = nullptr;
    int selectedButtonType_ = kNone;
    int penTypeSelectedIndex_ = 0;
    int penColorSelectedIndex_ = 0;
    int stampSelectedIndex_ = 0;
};

} // namespace ZarvelDraw
