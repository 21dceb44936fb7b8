#pragma once

#include "draw/widgets/CPSelector.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

namespace ZarvelDraw {

class CPPlusControlButton;

// The pens menu's five pen kinds side by side. The chosen segment is
// disabled, which shows its selected background (with a larger icon) and
// keeps it from being pressed again; a segment acts on touch-down.
class DrawPenTypeSegmentedControl : public eng::Node {
public:
    static constexpr int kSegmentCount = 5;

    static DrawPenTypeSegmentedControl* create();
    bool init() override;

    eng::Ref* getListener() const { return listener_; }
    void setListener(eng::Ref* listener) { listener_ = listener; }
    CPSelector getValueChangedSelector() const { return valueChangedSelector_; }
    void setValueChangedSelector(CPSelector selector) { valueChangedSelector_ = selector; }

    int getSelectedIndex() const { return selectedIndex_; }
    // Tells no one; the same index again does nothing.
    void setSelectedIndex(int index);
    CPPlusControlButton* getSegment(int index) const;

    // The icons' colours, on both backgrounds of the segment.
    void setNormalPenColor(eng::Color3B c);
    void setLightPenColor(eng::Color3B c);
    void setDoubleColorPenColor(eng::Color3B first, eng::Color3B second);
    void setChalkPenColor(eng::Color3B c);

    void segButtonPressedCallback(eng::Ref* sender);

protected:
    DrawPenTypeSegmentedControl() = default;

private:
    eng::Ref* listener_ = nullptr; // not owned
    CPSelector valueChangedSelector_ = nullptr;
    int selectedIndex_ = -1;
    CPPlusControlButton* normalPenButton_ = nullptr; // children
    CPPlusControlButton* lightPenButton_ = nullptr;
    CPPlusControlButton* doubleColorPenButton_ = nullptr;
    CPPlusControlButton* chalkPenButton_ = nullptr;
    CPPlusControlButton* randomColorPenButton_ = nullptr;
    // Tinted icon layers, on the normal (N) and selected (D) backgrounds.
    eng::Sprite *normalPenColorSprN_ = nullptr, *lightPenColorSprN_ = nullptr, *lightPenLightSprN_ = nullptr,
                *doubleColorPenColor1SprN_ = nullptr, *doubleColorPenColor2SprN_ = nullptr,
                *chalkPenColorSprN_ = nullptr;
    eng::Sprite *normalPenColorSprD_ = nullptr, *lightPenColorSprD_ = nullptr, *lightPenLightSprD_ = nullptr,
                *doubleColorPenColor1SprD_ = nullptr, *doubleColorPenColor2SprD_ = nullptr,
                *chalkPenColorSprD_ = nullptr;
};

} // namespace ZarvelDraw
