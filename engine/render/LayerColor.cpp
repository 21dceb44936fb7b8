/*
 * Fills a rectangle of the node's content size with one colour. The colour is split on entry: red,
 * green and blue go to the node's colour, alpha to its opacity. Drawing joins the displayed values
 * again, so later changes to either show without rebuilding anything.
 */
#include "engine/render/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

LayerColor* LayerColor::create() {
    return createWithInit(new LayerColor(), [](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(Color4B color) {
    const Size win = Director::instance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createWithInit(new LayerColor(), [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    const Size win = Director::instance().getWinSize();
    return initWithColor(Color4B{0, 0, 0, 0}, win.width, win.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) { setContentSize(Size(w, getContentSize().height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(getContentSize().width, h)); }
void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

void LayerColor::draw(Renderer& renderer, const Affine& m) {
    const Size s = getContentSize();
    const unsigned o = getDisplayedOpacity();
    // Other blends can still change the target at opacity 0: kBlendOpaque would overwrite it with
    // zeros.
    if (o == 0 && blend_ == kBlendPremultiplied) return; // would change nothing
    const Color3B c = getDisplayedColor();
    // Premultiplied by the opacity: red 200 at opacity 128 becomes 25600 / 255 = 100, rounded
    // down.
    const Color4B color{static_cast<std::uint8_t>(c.r * o / 255), static_cast<std::uint8_t>(c.g * o / 255),
                        static_cast<std::uint8_t>(c.b * o / 255), static_cast<std::uint8_t>(o)};
    Quad q;
    // The loop walks the quad's vertices in memory from bl, so this order must match theirs.
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    Vertex* v = &q.bl;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        v[i].x = p.x;
        v[i].y = p.y;
        v[i].color = color;
    }
    renderer.drawSolidQuad(q, blend_);
}

} // namespace eng
