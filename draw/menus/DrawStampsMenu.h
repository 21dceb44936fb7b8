#pragma once

#include "draw/widgets/CPSelector.h"
#include "engine/scene/Layer.h"

namespace eng {
class ControlButton;
}

namespace ZarvelDraw {

class DrawStampsListLayer;

// The stamps menu: the 24 stamps in a grid. Picking one tells the listener
// (stamp changed, then close); the close button and the back key only
// close it.
class DrawStampsMenu : public eng::Layer {
public:
    static constexpr const char* kBackground = "DrawResources/ui/draw_uibg2.png";

    static DrawStampsMenu* create();
    bool init() override;

    void keyBackClicked() override;
    virtual eng::Ref* getListener() const { return listener_; }
    virtual void setListener(eng::Ref* listener) { listener_ = listener; }
    virtual CPSelector getStampChangedSelector() const { return stampChangedSelector_; }
    virtual void setStampChangedSelector(CPSelector s) { stampChangedSelector_ = s; }
    virtual CPSelector getCloseSelector() const { return closeSelector_; }
    virtual void setCloseSelector(CPSelector s) { closeSelector_ = s; }
    virtual int getSelectedIndex() const { return selectedIndex_; }
    // Also shows it selected in the grid.
    virtual void setSelectedIndex(int index);
    virtual eng::ControlButton* getCloseButton() const { return closeButton_; }
    virtual void setCloseButton(eng::ControlButton* b) { closeButton_ = b; }
    virtual DrawStampsListLayer* getDrawStampsListLayer() const { return drawStampsListLayer_; }
    virtual void setDrawStampsListLayer(DrawStampsListLayer* l) { drawStampsListLayer_ = l; }

    void drawStampsListLayerValueChangedCallback(eng::Ref* sender);
    void closeButtonPressedCallback(eng::Ref* sender);

protected:
    DrawStampsMenu() = default;

private:
    eng::Ref* listener_ = nullptr; // not owned
    CPSelector stampChangedSelector_ = nullptr;
    CPSelector closeSelector_ = nullptr;
    int selectedIndex_ = 0;
    eng::ControlButton* closeButton_ = nullptr;          // child
    DrawStampsListLayer* drawStampsListLayer_ = nullptr; // the background's child
};

} // namespace ZarvelDraw
