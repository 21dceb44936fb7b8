// The ice pop being decorated and its dips.
//   "ice_maker_zl_ice_ice_M": the plain pop of mould M = 1..4, the shape and
//   juice colour of the mould it froze in, a little larger.
//   "ice_maker_zl_jzt_jzt_K", K = N + 6 (M - 1): pop M dipped in dip N = 1..6.
//   It lies exactly under the plain pop (same canvas, same place), so every
//   dip has the pop's canvas and stays inside its outline.
//   "ice_maker_sl_jzt_jzt_N": the dip's jar in the grid.
#include "families/deco_jam_flavours.h"
#include "families/making_moulds.h"

namespace {

using namespace resgen;
using namespace resgen::deco;

constexpr int kMoulds = 4, kDips = 6;
// Pop pictures are centred on the pop; the scene centres them at (0.5w, 0.4h).
constexpr double kPopW = 190, kPopH = 210, kPopScale = 1.35;

void popShape(cairo_t* cr, int m) { mk::popPath(cr, m, kPopW / 2, kPopH / 2, kPopScale); }

void plainPop(cairo_t* cr, int m) {
    const Rgb col = mk::popColour(m);
    cairo_save(cr);
    cairo_translate(cr, kPopW / 2, kPopH / 2);
    cairo_scale(cr, kPopScale, kPopScale);
    mk::popPath(cr, m, 0, 0, 1.0);
    mk::paint(cr, col, style::kLine / kPopScale, 1.0, 0.45);
    cairo_save(cr);
    mk::popPath(cr, m, 0, 0, 1.0);
    cairo_clip(cr);
    mk::popDetails(cr, m, 0, 0, col);
    cairo_restore(cr);
    mk::glint(cr, -26, -30, 10, 5, 0.6);
    cairo_restore(cr);
}

// The top of each pop shape and how far down a dip reaches, in pop units.
struct DipReach {
    double top, cover, half;
};
DipReach reach(int m) {
    switch (m) {
    case 2: return {-60, 0, 60};
    case 3: return {-66, -4, 66};
    case 4: return {-76, 0, 52};
    default: return {-70, -4, 44};
    }
}

Canvas pop(int m) {
    Canvas c(kPopW, kPopH);
    plainPop(c.cr(), m);
    return c;
}

Canvas dippedPop(int m, int n) {
    Canvas c(kPopW, kPopH);
    cairo_t* cr = c.cr();
    plainPop(cr, m);
    const jam::Flavour f = jam::icePop(n);
    const DipReach r = reach(m);
    const double cy = kPopH / 2, cx = kPopW / 2;
    const Pen p{cr, 1.0};
    jam::coat(
        p, [&] { popShape(cr, m); }, cy + r.top * kPopScale, cy + r.cover * kPopScale, r.half * kPopScale, cx, f,
        m * 10 + n);
    if (f.label == jam::Label::WhiteChocolate || f.label == jam::Label::Chocolate) {
        // Sprinkles stuck in the chocolate.
        cairo_save(cr);
        popShape(cr, m);
        cairo_clip(cr);
        Rand rnd(50 + m * 7 + n);
        for (int i = 0; i < 16; ++i) {
            const double x = cx + rnd.range(-r.half, r.half) * kPopScale * 0.8;
            const double y = cy + rnd.range(r.top + 14, r.cover - 6) * kPopScale;
            sprinkle(p, x, y, 9, rnd.range(0, 180), candyColour(i));
        }
        cairo_restore(cr);
    }
    popShape(cr, m);
    style::stroke(cr, style::kLine);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_icepop_jams") {
    for (int m = 1; m <= kMoulds; ++m) {
        out.png(numbered("ice_maker_zl_ice_ice_", m), pop(m));
        for (int n = 1; n <= kDips; ++n)
            out.png(numbered("ice_maker_zl_jzt_jzt_", n + kDips * (m - 1)), dippedPop(m, n));
    }
    for (int n = 1; n <= kDips; ++n) {
        const jam::Flavour f = jam::icePop(n);
        out.png(numbered("ice_maker_sl_jzt_jzt_", n), renderFit([=](const Pen& p) { jam::jar(p, f); }, 58, 60));
    }
}
