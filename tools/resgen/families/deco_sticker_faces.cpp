// Eyes, smiles and blush for the sticker pictures.
#include "families/deco_sticker_art.h"

#include <algorithm>

namespace resgen::deco::sticker {

namespace {
const Rgb kInk = style::shade(pal::outline, -0.2);
}

void eyes(const Pen& p, double cx, double cy, double gap, double r) {
    for (int s = -1; s <= 1; s += 2) {
        dot(p, cx + s * gap, cy, r, kInk);
        // The highlight is moved up and to the right on both eyes, not mirrored. For r = 4 it
        // shifts by 1.4 units.
        dot(p, cx + s * gap + r * 0.35, cy - r * 0.35, r * 0.38, pal::white);
    }
}

void happyEyes(const Pen& p, double cx, double cy, double gap, double r) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(p.cr);
        // These angles pass over the top, since y grows downwards, and give an upward arch.
        cairo_arc(p.cr, cx + s * gap, cy + r * 0.5, r, 1.15 * kPi, 1.85 * kPi);
        // The lower limit keeps the line visible when the face is tiny.
        p.line(kInk, std::max(1.4, r * p.ptsPerUnit * 0.55));
    }
}

void smile(const Pen& p, double cx, double cy, double r) {
    cairo_new_sub_path(p.cr);
    cairo_arc(p.cr, cx, cy - r * 0.4, r, 0.15 * kPi, 0.85 * kPi);
    p.line(kInk, std::max(1.3, r * p.ptsPerUnit * 0.4));
}

void blush(const Pen& p, double cx, double cy, double gap, double r) {
    // Both cheeks share one path, so a single translucent fill colours them evenly.
    style::ellipse(p.cr, cx - gap, cy, r, r * 0.6);
    style::ellipse(p.cr, cx + gap, cy, r, r * 0.6);
    style::setColor(p.cr, pal::cherry, 0.35);
    cairo_fill(p.cr);
}

} // namespace resgen::deco::sticker
