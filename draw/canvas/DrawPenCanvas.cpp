/*
 * Paints touches as sprite dabs into two off-screen targets. setBrush prepares up to three dab
 * sprites, the touch methods turn positions into dabs, and paintInto opens and closes the target
 * they go to. Pens with a line on top lay it in an auxiliary target, shown above the main one, and
 * finishStroke bakes it down when the touch ends. The canvas keeps a box around the auxiliary dabs
 * and the target's open count; with both in order the bake copies just that box, otherwise the
 * whole target.
 */
#include "draw/canvas/DrawPenCanvas.h"

#include "draw/canvas/Brush.h"
#include "draw/resources/ResourcesLoader.h"
#include "engine/base/ContentScale.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace eng;

namespace ZarvelDraw {

namespace {

// The canvas's owned pointers change through here. The new value is retained before the old one is
// released, so a value kept alive by the old one survives the swap; passing null empties the slot.
template <class T>
void replaceRetained(T*& slot, T* value) {
    if (value == slot) return;
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// A dab sprite: pen blending, scale, tint, upright.
Sprite* dabSprite(Sprite* sprite, float scale, Color3B color) {
    if (!sprite) return nullptr;
    sprite->setBlendFunc(kBlendPremultiplied);
    sprite->setScale(scale);
    sprite->setColor(color);
    sprite->setRotation(0);
    return sprite;
}

// A rotation repeats every 360 degrees, so any whole number will do as an angle: 725 turns the dab
// by 5.
float randomDegrees() { return static_cast<float>(lrand48()); }

// The renderer, when a target is open to draw into (never the screen).
Renderer* openRenderer() {
    Renderer* renderer = Director::instance().getRenderer();
    return renderer && renderer->targetDepth() > 0 ? renderer : nullptr;
}

// A quad over x0..x1, y0..y1 with the given texture corners and colour.
Quad rectQuad(const Affine& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              Color4B color) {
    Quad q;
    const auto corner = [&](Vertex& v, float x, float y, float u, float tv) {
        // Only the position goes through the matrix; the texture corners are taken as they are
        // given.
        const Vec2 p = m.apply(Vec2(x, y));
        v = Vertex{p.x, p.y, color, u, tv};
    };
    corner(q.bl, x0, y0, u0, v0);
    corner(q.br, x1, y0, u1, v0);
    corner(q.tl, x0, y1, u0, v1);
    corner(q.tr, x1, y1, u1, v1);
    return q;
}

} // namespace

DrawPenCanvas* DrawPenCanvas::create(int width, int height) {
    return createWithInit(new DrawPenCanvas(), [&](DrawPenCanvas* c) { return c->initWithSize(width, height); });
}

bool DrawPenCanvas::initWithSize(int width, int height) {
    if (!Sprite::init()) return false;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    setContentSize(Size(w, h));
    // The main target is added first and the auxiliary second, so the auxiliary is drawn above it.
    // That shows the top line in its right place before the stroke is baked.
    for (bool main : {true, false}) {
        RenderTexture* target = RenderTexture::create(w, h);
        if (!target) return false;
        target->setPosition(w / 2, h / 2);
        addChild(target);
        if (main) setRenderTexture(target);
        else setAuxRenderTexture(target);
    }
    // A brush from the start, so the canvas can paint before its owner hands it one.
    NormalPen* pen = NormalPen::create();
    pen->setColor(Color3B{166, 166, 166});
    pen->setScale(1.0f);
    setBrush(pen);
    lastPoint_ = Vec2();
    // A swipe of a few hundred points without growing the buffer.
    dabQuads_.reserve(1024);
    forgetAuxiliaryStroke(); // a new target is transparent
    return true;
}

DrawPenCanvas::~DrawPenCanvas() {
    // The two targets are children too; this gives up the canvas's extra hold on them.
    replaceRetained(brush_, static_cast<Brush*>(nullptr));
    replaceRetained(brushSprite1_, static_cast<Sprite*>(nullptr));
    replaceRetained(brushSprite2_, static_cast<Sprite*>(nullptr));
    replaceRetained(brushSprite3_, static_cast<Sprite*>(nullptr));
    replaceRetained(renderTexture_, static_cast<RenderTexture*>(nullptr));
    replaceRetained(auxRenderTexture_, static_cast<RenderTexture*>(nullptr));
}

void DrawPenCanvas::setBrushSprite1(Sprite* sprite) { replaceRetained(brushSprite1_, sprite); }
void DrawPenCanvas::setBrushSprite2(Sprite* sprite) { replaceRetained(brushSprite2_, sprite); }
void DrawPenCanvas::setBrushSprite3(Sprite* sprite) { replaceRetained(brushSprite3_, sprite); }
void DrawPenCanvas::setRenderTexture(RenderTexture* target) { replaceRetained(renderTexture_, target); }
void DrawPenCanvas::setAuxRenderTexture(RenderTexture* target) {
    if (target != auxRenderTexture_) auxKnown_ = false; // what it holds is not the canvas's to know
    replaceRetained(auxRenderTexture_, target);
}

void DrawPenCanvas::setBrush(Brush* brush) {
    // A brush already held is ignored even if its colour or scale has changed since, so a change
    // takes a new brush object. Null leaves the present brush in place.
    if (brush == brush_ || !brush) return;
    replaceRetained(brush_, brush);
    // The scale and colours are copied into the sprites here. Slots that a brush does not use may
    // keep sprites of an earlier one; they are not drawn, because the touch methods pick slots by
    // brush type.
    const float s = brush->getScale();
    // A missing picture leaves its slot empty, so the brush draws nothing
    // rather than the previous brush's dab.
    switch (brush->getBrushType()) {
    case Brush::kNormalPen:
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), s, static_cast<NormalPen*>(brush)->getColor()));
        break;
    case Brush::kLightPen: {
        auto* pen = static_cast<LightPen*>(brush);
        // Slot 1 is the core and slot 2 the halo, both for the main target; slot 3 is the centre
        // line for the auxiliary.
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture4), s, pen->getMainColor()));
        Sprite* halo = dabSprite(Sprite::create(kBrushPicture3), s, pen->getShadowColor());
        if (halo) halo->setOpacity(kHaloOpacity);
        setBrushSprite2(halo);
        setBrushSprite3(dabSprite(Sprite::create(kBrushPicture1), s, pen->getCenterColor()));
        break;
    }
    case Brush::kDoubleColorPen: {
        auto* pen = static_cast<DoubleColorPen*>(brush);
        // The outer dab is twice as wide as the inner. At scale 0.5 they are drawn at 1.0 and 0.5,
        // which leaves a rim of a quarter of the outer width on either side.
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), 2 * s, pen->getOutsideColor()));
        setBrushSprite2(dabSprite(Sprite::create(kBrushPicture1), s, pen->getInsideColor()));
        break;
    }
    case Brush::kChalkPen: {
        // No rotation is set here, since the touch methods turn the chalk before its dabs are
        // laid.
        Sprite* chalk = Sprite::create(kBrushPicture2);
        if (chalk) {
            chalk->setBlendFunc(kBlendPremultiplied);
            chalk->setScale(s);
            chalk->setColor(static_cast<ChalkPen*>(brush)->getColor());
        }
        setBrushSprite1(chalk);
        break;
    }
    // White is a starting tint; the touch methods give the sprite a colour before they paint with
    // it.
    case Brush::kRandomColorPen: setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), s, kWhite)); break;
    case Brush::kStamp:
        setBrushSprite1(
            dabSprite(Sprite::createWithSpriteFrameName(static_cast<Stamp*>(brush)->getFileName()), s, kWhite));
        break;
    case Brush::kEraser: {
        Sprite* eraser = dabSprite(Sprite::create(kBrushPicture1), s, kWhite);
        // Comes after dabSprite, which has just set the blending of the pens.
        if (eraser) eraser->setBlendFunc(kBlendErase);
        setBrushSprite1(eraser);
        break;
    }
    default: break;
    }
}

// Opens a target, runs `paint` and closes it, while keeping track of whether the auxiliary's
// content is still known. If the last paint left the open count at 4 and it now reads 5, someone
// else has opened the target and may have drawn outside the box. auxKnown_ then turns false, and
// the next bake takes the whole target.
template <class Paint>
void DrawPenCanvas::paintInto(RenderTexture* target, Paint&& paint) {
    if (!target) return;
    RefPtr<RenderTexture> keep(target);
    const bool aux = target == auxRenderTexture_;
    const bool known = aux && auxKnown_ && target->getOpenCount() == auxOpenCount_;
    target->begin();
    // Painting is skipped if the target did not open, but end is called either way.
    if (target->isDrawing()) {
        // While this is set, sendDabs adds what it draws to the auxiliary's box.
        paintingAux_ = aux;
        paint();
        paintingAux_ = false;
    }
    target->end();
    if (aux) {
        auxKnown_ = known;
        // Read after end, so that our own opening is not taken for someone else's next time.
        auxOpenCount_ = target->getOpenCount();
    }
}

void DrawPenCanvas::addDab(Sprite* sprite, Vec2 at) {
    // Position and rotation are frozen into the quad, so one sprite can serve a whole line and be
    // moved on at once.
    sprite->setPosition(at);
    Quad q;
    // As visiting the sprite at the target's origin would draw it.
    if (sprite->isVisible() && sprite->buildQuad(sprite->nodeToParentTransform().concat(Affine::identity()), q))
        dabQuads_.push_back(q);
}

void DrawPenCanvas::sendDabs(Sprite* sprite) {
    Renderer* renderer = openRenderer();
    if (renderer && !dabQuads_.empty()) {
        // One draw call sends the whole buffer with one texture and one blending, so the quads in
        // it must come from the same sprite.
        renderer->drawQuads(sprite->getTexture(), dabQuads_.data(), dabQuads_.size(), sprite->getBlendFunc());
        if (paintingAux_)
            for (const Quad& q : dabQuads_) auxBox_.add(q);
    }
    // Emptied even when nothing could be drawn, or these dabs would go out later with another
    // sprite's texture.
    dabQuads_.clear();
}

void DrawPenCanvas::dab(Sprite* sprite, Vec2 at) {
    // Only into a target someone opened, never onto the screen.
    if (!sprite || !openRenderer()) return;
    addDab(sprite, at);
    sendDabs(sprite);
}

// Lays dabs from `from` towards `to`, leaving out the end, where the next segment begins. From (0,
// 0) to (10, 0) with a step of 4 the dabs stand at x = 0, 4 and 8. The dabs are collected first
// and sent in one draw.
void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite* sprite, int step, bool randomRotation) {
    if (!sprite) return;
    // A step below one would never get past the first dab.
    if (step < 1) step = 1;
    const float dx = to.x - from.x, dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    int count;
    // Points less than one apart get a single dab at `from`; setting d to 1 also keeps the
    // division below from dividing by zero.
    if (d < 1) {
        count = 1;
        d = 1;
    } else {
        count = static_cast<int>(d);
    }
    const bool drawing = openRenderer() != nullptr;
    for (int i = 0; i < count; i += step) {
        const float t = static_cast<float>(i) / d;
        if (randomRotation) sprite->setRotation(randomDegrees());
        if (drawing) addDab(sprite, Vec2(from.x + t * dx, from.y + t * dy));
    }
    sendDabs(sprite);
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 p) {
    lastPoint_ = p;
    if (!brush_) return;
    switch (brush_->getBrushType()) {
    case Brush::kLightPen:
        // The centre dab goes to the other target because later core and halo dabs of the same
        // stroke overlap it and would cover it.
        paintInto(renderTexture_, [&] {
            dab(brushSprite1_, p);
            dab(brushSprite2_, p);
        });
        paintInto(auxRenderTexture_, [&] { dab(brushSprite3_, p); });
        break;
    case Brush::kDoubleColorPen:
        paintInto(renderTexture_, [&] { dab(brushSprite1_, p); });
        paintInto(auxRenderTexture_, [&] { dab(brushSprite2_, p); });
        break;
    case Brush::kChalkPen:
        if (brushSprite1_) brushSprite1_->setRotation(randomDegrees());
        paintInto(renderTexture_, [&] { dab(brushSprite1_, p); });
        break;
    case Brush::kRandomColorPen:
        if (brushSprite1_) brushSprite1_->setColor(resources()->randomColor());
        paintInto(renderTexture_, [&] { dab(brushSprite1_, p); });
        break;
    // Pencil, stamp and eraser: one dab of the first sprite into the main target.
    default: paintInto(renderTexture_, [&] { dab(brushSprite1_, p); }); break;
    }
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
    if (brush_) {
        switch (brush_->getBrushType()) {
        case Brush::kLightPen:
            paintInto(renderTexture_, [&] {
                // The whole core line is drawn before the halo line, as each call sends its own
                // dabs.
                drawLine(from, to, brushSprite1_, 1, false);
                drawLine(from, to, brushSprite2_, 1, false);
            });
            paintInto(auxRenderTexture_, [&] { drawLine(from, to, brushSprite3_, 1, false); });
            break;
        case Brush::kDoubleColorPen:
            paintInto(renderTexture_, [&] { drawLine(from, to, brushSprite1_, 1, false); });
            paintInto(auxRenderTexture_, [&] { drawLine(from, to, brushSprite2_, 1, false); });
            break;
        case Brush::kChalkPen:
            if (brushSprite1_) {
                // Dabs are two fifths of their width apart: a picture 20 wide at scale 1 gives a
                // step of 8. At scale 0.1 the result is cut to 0, which drawLine raises to 1.
                const int step =
                    static_cast<int>(brushSprite1_->getContentSize().width * brushSprite1_->getScale() / 2.5f);
                paintInto(renderTexture_, [&] { drawLine(from, to, brushSprite1_, step, true); });
            }
            break;
        case Brush::kRandomColorPen:
            if (brushSprite1_) brushSprite1_->setColor(resources()->randomColor());
            paintInto(renderTexture_, [&] { drawLine(from, to, brushSprite1_, 1, false); });
            break;
        case Brush::kStamp: break; // one stamp per touch
        default: paintInto(renderTexture_, [&] { drawLine(from, to, brushSprite1_, 1, false); }); break;
        }
    }
    // Kept even if no brush painted, so the next segment starts where this one ended.
    lastPoint_ = to;
}

void DrawPenCanvas::finishStroke() {
    // Runs for one-line pens as well. With a known auxiliary and an empty box, the bake draws
    // nothing.
    if (renderTexture_ && auxRenderTexture_) bakeAuxiliary();
    lastPoint_ = Vec2();
}

// Records the auxiliary as known and empty, with its present open count as the mark to compare
// with. Call it only when the target really is transparent, as after creation or a bake; otherwise
// the leftover picture would lie outside the box and miss the next bake.
void DrawPenCanvas::forgetAuxiliaryStroke() {
    auxBox_ = {};
    auxKnown_ = auxRenderTexture_ != nullptr;
    if (auxRenderTexture_) auxOpenCount_ = auxRenderTexture_->getOpenCount();
}

// Moves the top line from the auxiliary into the main target and then wipes the auxiliary. The
// copy has to come first, and it must look just as the two targets did one above the other, or the
// stroke would change when the finger lifts.
void DrawPenCanvas::bakeAuxiliary() {
    RenderTexture* aux = auxRenderTexture_;
    // The box cannot be relied on here, so the whole target is copied and cleared.
    if (!auxKnown_ || aux->getOpenCount() != auxOpenCount_) {
        paintInto(renderTexture_, [&] { renderTexture_->drawNode(aux); });
        aux->clear(0, 0, 0, 0);
    } else if (!auxBox_.empty()) {
        // Everything outside the dabs' box is transparent and adds nothing
        // to the main target: a stroke's box is a small part of a canvas
        // that software rasterisers would otherwise blend whole. The box
        // grows to whole pixels (and one more) so that the copy and the
        // clear cover exactly the pixels the dabs may have touched.
        const float px = static_cast<float>(kContentScale);
        const float w = static_cast<float>(aux->getPixelsWide()), h = static_cast<float>(aux->getPixelsHigh());
        // With two pixels to a point, a box from 10.3 to 20.2 is 20.6 to 40.4 in pixels and grows
        // to 19 and 42. The limits keep it inside the target.
        const float x0 = std::max(std::floor(auxBox_.x0 * px) - 1, 0.0f),
                    x1 = std::min(std::ceil(auxBox_.x1 * px) + 1, w);
        const float y0 = std::max(std::floor(auxBox_.y0 * px) - 1, 0.0f),
                    y1 = std::min(std::ceil(auxBox_.y1 * px) + 1, h);
        // Dabs that fell wholly beyond an edge leave an empty range, and there is nothing to copy.
        if (x0 < x1 && y0 < y1) {
            Sprite* shown = aux->getSprite();
            paintInto(renderTexture_, [&] {
                Renderer* renderer = openRenderer();
                // Drawn as drawing the whole target would: its sprite's
                // place, colour, opacity and blending, row 0 at the bottom.
                if (!renderer || !aux->isVisible() || !shown->isVisible()) return;
                // Leads from the sprite's own space through the auxiliary target's place to the
                // space both targets share as children of the canvas.
                const Affine m = shown->nodeToParentTransform().concat(aux->nodeToParentTransform());
                const Color3B c = shown->getDisplayedColor();
                const unsigned o = shown->getDisplayedOpacity();
                // The colour is multiplied by the opacity: 200 at opacity 128 becomes 100.
                const Color4B colour{static_cast<std::uint8_t>(c.r * o / 255), static_cast<std::uint8_t>(c.g * o / 255),
                                     static_cast<std::uint8_t>(c.b * o / 255), static_cast<std::uint8_t>(o)};
                // Corners are in points, texture coordinates in fractions of the target. With two
                // pixels to a point and a target 2048 pixels wide, pixel 512 is at 256 points and
                // u = 0.25.
                const Quad q = rectQuad(m, x0 / px, y0 / px, x1 / px, y1 / px, x0 / w, y0 / h, x1 / w, y1 / h, colour);
                renderer->drawQuads(aux->getTexture(), &q, 1, shown->getBlendFunc());
            });
            // Both blend factors are zero, so the covered pixels become transparent whatever the
            // quad's colour. The matrix is the identity because this draws in the auxiliary's own
            // space.
            paintInto(aux, [&] {
                if (Renderer* renderer = openRenderer())
                    renderer->drawSolidQuad(
                        rectQuad(Affine::identity(), x0 / px, y0 / px, x1 / px, y1 / px, 0, 0, 0, 0, Color4B{}),
                        BlendFunc{blend::kZero, blend::kZero});
            });
        }
    }
    // Reached on each path, including a stroke that put nothing in the auxiliary, so the next
    // stroke starts with an empty box.
    forgetAuxiliaryStroke();
}

void DrawPenCanvas::setStartNode(Node* node) {
    const Size size = getContentSize();
    setStartNode(node, Vec2(size.width / 2, size.height / 2));
}

void DrawPenCanvas::setStartNode(Node* node, Vec2 centre) {
    if (!node || !renderTexture_) return;
    // drawNode paints the node where it stands, so it is moved first, and it stays at the new
    // position. The picture goes into the main target, where the eraser can cut it like a stroke.
    node->setPosition(centre);
    paintInto(renderTexture_, [&] { renderTexture_->drawNode(node); });
}

Vec2 DrawPenCanvas::canvasPoint(Vec2 location) const { return convertToNodeSpace(location); }

void DrawPenCanvas::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    // The first touch of the set draws; others in the same event are passed over.
    touchBeganAtPoint(canvasPoint(touches.front()->getLocation()));
}

void DrawPenCanvas::touchesMoved(const TouchSet& touches) {
    if (touches.empty() || (brush_ && brush_->getBrushType() == Brush::kStamp)) return;
    Touch* touch = touches.front();
    // Starting from the last painted point joins the segments without gaps. A zero lastPoint_
    // means there is none, and the touch's own previous location is used instead.
    const Vec2 from = lastPoint_ == Vec2() ? canvasPoint(touch->getPreviousLocation()) : lastPoint_;
    touchMovedAtPoint(from, canvasPoint(touch->getLocation()));
}

void DrawPenCanvas::touchesEnded(const TouchSet& touches) { finishStroke(); }

} // namespace ZarvelDraw
