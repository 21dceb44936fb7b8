#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <vector>

namespace eng {
class RenderTexture;
}

namespace ZarvelDraw {

class Brush;

// The studio's drawing surface: two render targets of its size, the main
// one holding everything drawn and the auxiliary one over it holding the
// inner layer of the stroke under way. Every touch event places brush
// sprites ("dabs") along the finger's path into them; lifting the finger
// bakes the auxiliary target into the main one. Nothing is kept but the
// pixels.
//
// The studio registers it for multi-touch; only the first touch of each
// event draws.
class DrawPenCanvas : public eng::Sprite, public eng::StandardTouchDelegate {
public:
    // Brush pictures: P1 pencil and most pens, P2 chalk, P3 halo, P4 core.
    static constexpr const char* kBrushPicture1 = "DrawResources/brush/pen_brush_1.png";
    static constexpr const char* kBrushPicture2 = "DrawResources/brush/pen_brush_2.png";
    static constexpr const char* kBrushPicture3 = "DrawResources/brush/pen_brush_3.png";
    static constexpr const char* kBrushPicture4 = "DrawResources/brush/pen_brush_4.png";
    static constexpr std::uint8_t kHaloOpacity = 8;

    static DrawPenCanvas* create(int width, int height);
    ~DrawPenCanvas() override;

    virtual Brush* getBrush() const { return brush_; }
    // Builds the dab sprites for the brush's kind; the same brush again
    // does nothing.
    virtual void setBrush(Brush* brush);

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A cancelled stroke is left as it is: its inner layer stays in the
    // auxiliary target until the next touch ends.

    virtual eng::Sprite* getBrushSprite1() const { return brushSprite1_; }
    virtual void setBrushSprite1(eng::Sprite* sprite);
    virtual eng::Sprite* getBrushSprite2() const { return brushSprite2_; }
    virtual void setBrushSprite2(eng::Sprite* sprite);
    virtual eng::Sprite* getBrushSprite3() const { return brushSprite3_; }
    virtual void setBrushSprite3(eng::Sprite* sprite);
    virtual eng::RenderTexture* getRenderTexture() const { return renderTexture_; }
    virtual void setRenderTexture(eng::RenderTexture* target);
    virtual eng::RenderTexture* getAuxRenderTexture() const { return auxRenderTexture_; }
    virtual void setAuxRenderTexture(eng::RenderTexture* target);
    virtual bool initWithSize(int width, int height);

    // Paints an earlier picture into the main target, centred on `centre`
    // (canvas points; the canvas's centre when not given); null does nothing.
    void setStartNode(eng::Node* node);
    void setStartNode(eng::Node* node, eng::Vec2 centre);

    // One dab where a stroke starts, one segment per move (canvas points).
    void touchBeganAtPoint(eng::Vec2 point);
    void touchMovedAtPoint(eng::Vec2 from, eng::Vec2 to);
    // Bakes the inner layer into the main target and ends the stroke.
    void finishStroke();
    // Dabs from `from` towards `to`, `step` points apart; `to` itself is
    // left for the next segment. Draws into the target the caller opened.
    void drawLine(eng::Vec2 from, eng::Vec2 to, eng::Sprite* sprite, int step, bool randomRotation);

    eng::Vec2 getLastPoint() const { return lastPoint_; }

protected:
    DrawPenCanvas() = default;

private:
    // Opens the target around `paint`; dabs go into the open target.
    template <class Paint>
    void paintInto(eng::RenderTexture* target, Paint&& paint);
    void dab(eng::Sprite* sprite, eng::Vec2 at);
    // The sprite's quad placed at `at`, kept for sendDabs.
    void addDab(eng::Sprite* sprite, eng::Vec2 at);
    // The kept quads in one run into the open target: a stroke segment is
    // one upload and at most one draw call per sprite.
    void sendDabs(eng::Sprite* sprite);
    eng::Vec2 canvasPoint(eng::Vec2 location) const;
    // Copies what the stroke left in the auxiliary target into the main
    // one and clears it: only the part it drew, unless someone else opened
    // the auxiliary target, in which case the whole of it.
    void bakeAuxiliary();
    void forgetAuxiliaryStroke();

    eng::RenderTexture* renderTexture_ = nullptr;    // retained, child
    eng::RenderTexture* auxRenderTexture_ = nullptr; // retained, child
    Brush* brush_ = nullptr;                         // retained
    eng::Sprite* brushSprite1_ = nullptr;            // retained
    eng::Sprite* brushSprite2_ = nullptr;            // retained
    eng::Sprite* brushSprite3_ = nullptr;            // retained
    eng::Vec2 lastPoint_;                            // (0, 0): no stroke under way
    std::vector<eng::Quad> dabQuads_;                // reused for every segment
    // What the dabs covered in the auxiliary target since it was last
    // cleared (target points; empty when none), and the target's open count
    // after the canvas last drew into it.
    eng::QuadBox auxBox_;
    std::uint64_t auxOpenCount_ = 0;
    bool auxKnown_ = false;
    bool paintingAux_ = false; // inside paintInto(auxRenderTexture_)
};

} // namespace ZarvelDraw
