#include "draw/canvas/DrawPenCanvas.h"

#include "draw/canvas/Brush.h"
#include "draw/resources/ResourcesLoader.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstdlib>

using namespace eng;

namespace ZarvelDraw {

namespace {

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

float randomDegrees() { return static_cast<float>(lrand48()); }

} // namespace

DrawPenCanvas* DrawPenCanvas::create(int width, int height) {
    return createWithInit(new DrawPenCanvas(), [&](DrawPenCanvas* c) { return c->initWithSize(width, height); });
}

bool DrawPenCanvas::initWithSize(int width, int height) {
    if (!Sprite::init()) return false;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    setContentSize(Size(w, h));
    for (bool main : {true, false}) {
        RenderTexture* target = RenderTexture::create(w, h);
        if (!target) return false;
        target->setPosition(w / 2, h / 2);
        addChild(target);
        if (main) setRenderTexture(target);
        else setAuxRenderTexture(target);
    }
    NormalPen* pen = NormalPen::create();
    pen->setColor(Color3B{166, 166, 166});
    pen->setScale(1.0f);
    setBrush(pen);
    lastPoint_ = Vec2();
    return true;
}

DrawPenCanvas::~DrawPenCanvas() {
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
void DrawPenCanvas::setAuxRenderTexture(RenderTexture* target) { replaceRetained(auxRenderTexture_, target); }

void DrawPenCanvas::setBrush(Brush* brush) {
    if (brush == brush_ || !brush) return;
    replaceRetained(brush_, brush);
    const float s = brush->getScale();
    // A missing picture leaves its slot empty, so the brush draws nothing
    // rather than the previous brush's dab.
    switch (brush->getBrushType()) {
    case Brush::kNormalPen:
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), s, static_cast<NormalPen*>(brush)->getColor()));
        break;
    case Brush::kLightPen: {
        auto* pen = static_cast<LightPen*>(brush);
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture4), s, pen->getMainColor()));
        Sprite* halo = dabSprite(Sprite::create(kBrushPicture3), s, pen->getShadowColor());
        if (halo) halo->setOpacity(kHaloOpacity);
        setBrushSprite2(halo);
        setBrushSprite3(dabSprite(Sprite::create(kBrushPicture1), s, pen->getCenterColor()));
        break;
    }
    case Brush::kDoubleColorPen: {
        auto* pen = static_cast<DoubleColorPen*>(brush);
        setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), 2 * s, pen->getOutsideColor()));
        setBrushSprite2(dabSprite(Sprite::create(kBrushPicture1), s, pen->getInsideColor()));
        break;
    }
    case Brush::kChalkPen: {
        Sprite* chalk = Sprite::create(kBrushPicture2);
        if (chalk) {
            chalk->setBlendFunc(kBlendPremultiplied);
            chalk->setScale(s);
            chalk->setColor(static_cast<ChalkPen*>(brush)->getColor());
        }
        setBrushSprite1(chalk);
        break;
    }
    case Brush::kRandomColorPen: setBrushSprite1(dabSprite(Sprite::create(kBrushPicture1), s, kWhite)); break;
    case Brush::kStamp:
        setBrushSprite1(
            dabSprite(Sprite::createWithSpriteFrameName(static_cast<Stamp*>(brush)->getFileName()), s, kWhite));
        break;
    case Brush::kEraser: {
        Sprite* eraser = dabSprite(Sprite::create(kBrushPicture1), s, kWhite);
        if (eraser) eraser->setBlendFunc(kBlendErase);
        setBrushSprite1(eraser);
        break;
    }
    default: break;
    }
}

template <class Paint>
void DrawPenCanvas::paintInto(RenderTexture* target, Paint&& paint) {
    if (!target) return;
    RefPtr<RenderTexture> keep(target);
    target->begin();
    if (target->isDrawing()) paint();
    target->end();
}

void DrawPenCanvas::dab(Sprite* sprite, Vec2 at) {
    Renderer* renderer = Director::instance().getRenderer();
    // Only into a target someone opened, never onto the screen.
    if (!sprite || !renderer || renderer->targetDepth() == 0) return;
    sprite->setPosition(at);
    sprite->visit(*renderer, Affine::identity());
}

void DrawPenCanvas::drawLine(Vec2 from, Vec2 to, Sprite* sprite, int step, bool randomRotation) {
    if (!sprite) return;
    // A step below one would never get past the first dab.
    if (step < 1) step = 1;
    const float dx = to.x - from.x, dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    int count;
    if (d < 1) {
        count = 1;
        d = 1;
    } else {
        count = static_cast<int>(d);
    }
    for (int i = 0; i < count; i += step) {
        const float t = static_cast<float>(i) / d;
        if (randomRotation) sprite->setRotation(randomDegrees());
        dab(sprite, Vec2(from.x + t * dx, from.y + t * dy));
    }
}

void DrawPenCanvas::touchBeganAtPoint(Vec2 p) {
    lastPoint_ = p;
    if (!brush_) return;
    switch (brush_->getBrushType()) {
    case Brush::kLightPen:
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
    default: paintInto(renderTexture_, [&] { dab(brushSprite1_, p); }); break;
    }
}

void DrawPenCanvas::touchMovedAtPoint(Vec2 from, Vec2 to) {
    if (brush_) {
        switch (brush_->getBrushType()) {
        case Brush::kLightPen:
            paintInto(renderTexture_, [&] {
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
    lastPoint_ = to;
}

void DrawPenCanvas::finishStroke() {
    if (renderTexture_ && auxRenderTexture_) {
        paintInto(renderTexture_, [&] { renderTexture_->drawNode(auxRenderTexture_); });
        auxRenderTexture_->clear(0, 0, 0, 0);
    }
    lastPoint_ = Vec2();
}

void DrawPenCanvas::setStartNode(Node* node) {
    if (!node || !renderTexture_) return;
    const Size size = getContentSize();
    node->setPosition(size.width / 2, size.height / 2);
    paintInto(renderTexture_, [&] { renderTexture_->drawNode(node); });
}

Vec2 DrawPenCanvas::canvasPoint(Vec2 location) const { return convertToNodeSpace(location); }

void DrawPenCanvas::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    touchBeganAtPoint(canvasPoint(touches.front()->getLocation()));
}

void DrawPenCanvas::touchesMoved(const TouchSet& touches) {
    if (touches.empty() || (brush_ && brush_->getBrushType() == Brush::kStamp)) return;
    Touch* touch = touches.front();
    const Vec2 from = lastPoint_ == Vec2() ? canvasPoint(touch->getPreviousLocation()) : lastPoint_;
    touchMovedAtPoint(from, canvasPoint(touch->getLocation()));
}

void DrawPenCanvas::touchesEnded(const TouchSet& touches) { finishStroke(); }

} // namespace ZarvelDraw
