// Sauces rubbed onto ice-cream scoops: "zl_bjl_bjl_N" is laid exactly over a
// scoop (the scoop's canvas, cream_shapes.h) and drips down it; its jar
// "sl_jzt_jzt_N" stands in the grid. N = 1..20.
#include "families/cream_shapes.h"
#include "families/deco_jam_flavours.h"

namespace {

using namespace resgen;
using namespace resgen::deco;

// The scoop's centre and radius in its canvas (cream_flavours.cpp).
constexpr double kCx = mk::kBallW / 2, kCy = 36, kR = 30;

Canvas sauce(int n) {
    Canvas c(mk::kBallW, mk::kBallH);
    cairo_t* cr = c.cr();
    const Pen p{cr, 1.0};
    const jam::Flavour f = jam::iceCream(n);
    jam::coat(
        p, [&] { mk::ballPath(cr, kCx, kCy, kR); }, kCy - kR * 1.05, kCy - kR * 0.05, kR, kCx, f, 300 + n);
    mk::ballPath(cr, kCx, kCy, kR);
    style::stroke(cr, 2.4);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_icecream_sauces") {
    for (int n = 1; n <= 20; ++n) {
        const jam::Flavour f = jam::iceCream(n);
        out.png(numbered("zl_bjl_bjl_", n), sauce(n));
        out.png(numbered("sl_jzt_jzt_", n), renderFit([=](const Pen& p) { jam::jar(p, f); }, 58, 60));
    }
}
