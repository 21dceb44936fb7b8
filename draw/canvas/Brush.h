#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace ZarvelDraw {

// What the canvas paints with. The studio makes one for the current tool,
// sets its colours and scale and hands it to the canvas, which builds its
// dab sprites from it (DrawPenCanvas::setBrush).
class Brush : public eng::Ref {
public:
    enum Type { kNormalPen = 0, kLightPen, kDoubleColorPen, kChalkPen, kRandomColorPen, kStamp, kEraser };

    virtual float getScale() const { return scale_; }
    virtual void setScale(float scale) { scale_ = scale; }
    virtual int getBrushType() const { return brushType_; }

protected:
    explicit Brush(int type) : brushType_(type) {}

    template <class T>
    static T* make() {
        return eng::createWithInit(new T(), [](T*) { return true; });
    }

private:
    float scale_ = 1.0f;
    const int brushType_;
};

// The pencil: one line in one colour.
class NormalPen : public Brush {
public:
    static NormalPen* create() { return make<NormalPen>(); }
    virtual eng::Color3B getColor() const { return color_; }
    virtual void setColor(eng::Color3B c) { color_ = c; }

private:
    friend class Brush;
    NormalPen() : Brush(kNormalPen) {}
    eng::Color3B color_ = eng::kWhite;
};

// The highlighter: a core line, a faint wide halo and a centre line on top.
class LightPen : public Brush {
public:
    static LightPen* create() { return make<LightPen>(); }
    virtual eng::Color3B getMainColor() const { return mainColor_; }
    virtual void setMainColor(eng::Color3B c) { mainColor_ = c; }
    virtual eng::Color3B getShadowColor() const { return shadowColor_; }
    virtual void setShadowColor(eng::Color3B c) { shadowColor_ = c; }
    virtual eng::Color3B getCenterColor() const { return centerColor_; }
    virtual void setCenterColor(eng::Color3B c) { centerColor_ = c; }

private:
    friend class Brush;
    LightPen() : Brush(kLightPen) {}
    eng::Color3B mainColor_ = eng::kWhite, shadowColor_ = eng::kWhite, centerColor_ = eng::kWhite;
};

// The two-colour pen: a wide outer line with a narrow inner line on top.
class DoubleColorPen : public Brush {
public:
    static DoubleColorPen* create() { return make<DoubleColorPen>(); }
    virtual eng::Color3B getOutsideColor() const { return outsideColor_; }
    virtual void setOutsideColor(eng::Color3B c) { outsideColor_ = c; }
    virtual eng::Color3B getInsideColor() const { return insideColor_; }
    virtual void setInsideColor(eng::Color3B c) { insideColor_ = c; }

private:
    friend class Brush;
    DoubleColorPen() : Brush(kDoubleColorPen) {}
    eng::Color3B outsideColor_ = eng::kWhite, insideColor_ = eng::kWhite;
};

// Chalk: grainy dabs, spaced out, each turned at random.
class ChalkPen : public Brush {
public:
    static ChalkPen* create() { return make<ChalkPen>(); }
    virtual eng::Color3B getColor() const { return color_; }
    virtual void setColor(eng::Color3B c) { color_ = c; }

private:
    friend class Brush;
    ChalkPen() : Brush(kChalkPen) {}
    eng::Color3B color_ = eng::kWhite;
};

// The colour pen: a new colour of the wheel for every touch event.
class RandomColorPen : public Brush {
public:
    static RandomColorPen* create() { return make<RandomColorPen>(); }

private:
    friend class Brush;
    RandomColorPen() : Brush(kRandomColorPen) {}
};

// One stamp picture (a sprite-frame name) per touch.
class Stamp : public Brush {
public:
    static Stamp* create() { return make<Stamp>(); }
    virtual const std::string& getFileName() const { return fileName_; }
    virtual void setFileName(const std::string& name) { fileName_ = name; }

private:
    friend class Brush;
    Stamp() : Brush(kStamp) {}
    std::string fileName_;
};

// Cuts the picture back to transparency.
class Eraser : public Brush {
public:
    static Eraser* create() { return make<Eraser>(); }

private:
    friend class Brush;
    Eraser() : Brush(kEraser) {}
};

} // namespace ZarvelDraw
