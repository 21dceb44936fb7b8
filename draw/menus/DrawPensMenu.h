#pragma once

#include "draw/widgets/CPSelector.h"
#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class ControlButton;
class ControlSlider;
class Sprite;
} // namespace eng

namespace ZarvelDraw {

class CPSticker;
class DrawPensListLayer;
class DrawPenTypeSegmentedControl;

// The pens menu: pen kind, colour and width. It works on a copy of the
// studio's pen settings and tells its listener of kind and colour changes
// at once; picking a colour, the close button and the back key close it
// (the listener's close selector), after which the studio copies the
// settings back.
class DrawPensMenu : public eng::Layer {
public:
    struct DataControl {
        int penType = 0;
        int normalPenColorIndex = 3;
        int lightPenColorIndex = 6;
        int doubleColorPenColorIndex = 3;
        int chalkPenColorIndex = 1;
        float normalPenScale = 1.0f;
        float lightPenScale = 0.5f;
        float doubleColorPenScale = 0.5f;
        float chalkPenScale = 1.0f;
        float randomColorPenScale = 1.0f;
    };

    static constexpr const char* kBackground = "DrawResources/ui/draw_uibg3.png";
    static constexpr const char* kTitleFont = "ChalkboardSE-Bold";
    static constexpr float kTitleFontSize = 22;

    static DrawPensMenu* create();
    bool init() override;

    // The width the slider shows for a value, w = value * 2 + 0.5, and the
    // brush scale of a kind for it: w, or w / 2 for the highlighter and
    // the two-colour pen, which draw at twice their scale.
    static float widthForSliderValue(float value) { return value * 2 + 0.5f; }
    static float scaleForWidth(int penType, float width);
    static float sliderValueForScale(int penType, float scale);
    // The title's string key for a kind; the kind selector's spelling of
    // the two-colour pen differs from the one used when the menu opens.
    static std::string titleKey(int penType, bool fromKindSelector);

    virtual eng::Ref* getListener() const { return listener_; }
    virtual void setListener(eng::Ref* listener) { listener_ = listener; }
    virtual CPSelector getPenStyleChangedSelector() const { return penStyleChangedSelector_; }
    virtual void setPenStyleChangedSelector(CPSelector s) { penStyleChangedSelector_ = s; }
    virtual CPSelector getCloseSelector() const { return closeSelector_; }
    virtual void setCloseSelector(CPSelector s) { closeSelector_ = s; }
    virtual eng::ControlButton* getCloseButton() const { return closeButton_; }
    virtual void setCloseButton(eng::ControlButton* b) { closeButton_ = b; }
    virtual DrawPenTypeSegmentedControl* getPenTypeSegmentedControl() const { return penTypeSegmentedControl_; }
    virtual void setPenTypeSegmentedControl(DrawPenTypeSegmentedControl* c) { penTypeSegmentedControl_ = c; }
    virtual eng::ControlSlider* getPenWidthSlider() const { return penWidthSlider_; }
    virtual void setPenWidthSlider(eng::ControlSlider* s) { penWidthSlider_ = s; }
    virtual eng::Sprite* getPenWidthIndicator() const { return penWidthIndicator_; }
    virtual void setPenWidthIndicator(eng::Sprite* s) { penWidthIndicator_ = s; }
    virtual DrawPensListLayer* getDrawPensListLayer() const { return drawPensListLayer_; }
    virtual void setDrawPensListLayer(DrawPensListLayer* l) { drawPensListLayer_ = l; }
    virtual CPSticker* getTitleSticker() const { return titleSticker_; }
    virtual void setTitleSticker(CPSticker* s) { titleSticker_ = s; }

    const DataControl& getDataControl() const { return dataControl_; }
    void setDataControl(const DataControl& record);

    void penTypeSegmentedControlValueChangedCallback(eng::Ref* sender);
    void drawPensListLayerValueChangedCallback(eng::Ref* sender);
    void penWidthSliderValueChangedCallback(eng::Ref* sender);
    void closeButtonPressedCallback(eng::Ref* sender);
    void keyBackClicked() override;

protected:
    DrawPensMenu() = default;

private:
    int colorIndexOfKind(int penType) const;
    float scaleOfKind(int penType) const;
    // Grid, slider, indicator and title for the current kind.
    void showKind(bool fromKindSelector);
    void setTitle(const std::string& key);

    eng::Ref* listener_ = nullptr; // not owned
    CPSelector penStyleChangedSelector_ = nullptr;
    CPSelector closeSelector_ = nullptr;
    eng::ControlButton* closeButton_ = nullptr; // children, or the background's
    DrawPenTypeSegmentedControl* penTypeSegmentedControl_ = nullptr;
    eng::ControlSlider* penWidthSlider_ = nullptr;
    eng::Sprite* penWidthIndicator_ = nullptr;
    DrawPensListLayer* drawPensListLayer_ = nullptr;
    CPSticker* titleSticker_ = nullptr;
    DataControl dataControl_;
};

} // namespace ZarvelDraw
