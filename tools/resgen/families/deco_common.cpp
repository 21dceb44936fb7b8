/*
 * Turns motif callbacks into tightly cropped pictures and supplies the small drawings that motifs
 * share. A motif draws in units through a Pen on an oversized canvas; the result is checked for
 * contact with the canvas edge, then cut to its visible pixels plus a clear border. Fitting to a
 * maximum size redraws the motif instead of resampling it, so outlines keep their width in points.
 * The shared drawings work on the Pen's cairo context, where a stroke or fill uses up the current
 * path, so a shape needed twice is built twice.
 */
#include "families/deco_common.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace resgen::deco {

// Strokes the current path and consumes it: cairo_restore brings back colour, width and caps but
// not the path. The width is divided by ptsPerUnit, so 1.8 points at 0.5 points per unit becomes
// 3.6 units.
void Pen::line(Rgb c, double linePts, double alpha) const {
    cairo_save(cr);
    style::setColor(cr, c, alpha);
    cairo_set_line_width(cr, w(linePts));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Canvas trimmed(const Canvas& src, double marginPts) {
    // Pending drawing must reach the pixel buffer before it is read directly.
    cairo_surface_t* s = src.surface();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // The top byte is alpha; any value above zero counts as visible, so the faint
            // antialiased fringe is kept.
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when nothing was visible; the result is then a 1 by 1 point canvas and the
    // margin is ignored.
    if (x1 < 0) return Canvas(1, 1);
    const int pad = static_cast<int>(std::lround(marginPts * scale()));
    // Bounds are inclusive, hence the + 1. At scale 2 with a margin of 1, columns 10 to 49 give 40
    // + 2 * 2 = 44 pixels, or 22 points.
    const int bw = x1 - x0 + 1 + 2 * pad, bh = y1 - y0 + 1 + 2 * pad;
    Canvas out(bw / scale(), bh / scale());
    cairo_t* cr = out.cr();
    cairo_save(cr);
    // With the identity matrix the offsets below count in pixels, so the copy is one to one:
    // column x0 lands on column pad.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, pad - x0, pad - y0);
    cairo_paint(cr);
    cairo_restore(cr);
    return out;
}

namespace {

// A motif that reaches the edge of its working canvas has lost whatever lay
// beyond: stop rather than ship a picture with a piece cut off.
void assertInside(const Canvas& c) {
    cairo_surface_t* s = c.surface();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto alpha = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24; };
    bool touches = false;
    // Testing the outermost rows and columns is enough to catch a shape that crosses the edge;
    // partial alpha counts too.
    for (int y = 0; y < h; ++y) touches |= alpha(0, y) || alpha(w - 1, y);
    for (int x = 0; x < w; ++x) touches |= alpha(x, 0) || alpha(x, h - 1);
    if (touches) throw std::runtime_error("a decoration motif reaches past its working canvas");
}

} // namespace

// A 100 by 100 box at 0.5 points per unit gets a canvas of 50 * 1.5 + 8 = 83 points, 16.5 spare on
// each side.
Canvas renderBox(const Motif& motif, double boxW, double boxH, double ptsPerUnit) {
    // Generous margin: motifs may reach a little past their nominal box.
    const double wPts = boxW * ptsPerUnit * 1.5 + 8, hPts = boxH * ptsPerUnit * 1.5 + 8;
    Canvas c(wPts, hPts);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, wPts / 2, hPts / 2);
    cairo_scale(cr, ptsPerUnit, ptsPerUnit);
    motif(Pen{cr, ptsPerUnit});
    cairo_restore(cr);
    // Must come before trimming, which would put a clear border round a cut-off motif and hide the
    // loss.
    assertInside(c);
    return trimmed(c, kClearBorder);
}

Canvas render(const Motif& motif, double sizePts) { return renderBox(motif, 100, 100, sizePts / 100.0); }

// The measured size includes the clear border. If size 80 comes out 100 points wide and maxPts is
// 60, the second pass draws at 48. The motif may thus run twice and must draw the same thing each
// time.
Canvas renderFit(const Motif& motif, double sizePts, double maxPts) {
    Canvas c = render(motif, sizePts);
    const double big = std::max(c.width(), c.height());
    if (big <= maxPts) return c;
    return render(motif, sizePts * maxPts / big);
}

std::string numbered(const char* prefix, int n, const char* suffix) {
    return std::string(prefix) + std::to_string(n) + suffix;
}

Rgb candyColour(int i) {
    static const Rgb c[] = {pal::cherry, pal::sky,   pal::lemon, pal::mint,  pal::pink,
                            pal::orange, pal::grape, pal::lime,  pal::teal,  pal::tangerine,
                            pal::lilac,  pal::berry, pal::blue,  pal::peach, pal::leaf};
    const int n = sizeof(c) / sizeof(c[0]);
    // The double modulo wraps negatives as well: -1 gives 14, the last colour, and 17 gives 2.
    return c[((i % n) + n) % n];
}

// Thickness is 0.42 of len, converted to points because Pen::line takes points. The dark stroke
// beneath is 1.6 points wider, leaving a rim of 0.8 on each side at any size.
void sprinkle(const Pen& p, double x, double y, double len, double angleDeg, Rgb c) {
    cairo_t* cr = p.cr;
    const double a = angleDeg * kPi / 180, dx = std::cos(a) * len / 2, dy = std::sin(a) * len / 2;
    cairo_move_to(cr, x - dx, y - dy);
    cairo_line_to(cr, x + dx, y + dy);
    p.line(pal::outline, len * p.ptsPerUnit * 0.42 + 1.6, 0.9);
    cairo_move_to(cr, x - dx, y - dy);
    cairo_line_to(cr, x + dx, y + dy);
    p.line(c, len * p.ptsPerUnit * 0.42);
    cairo_move_to(cr, x - dx * 0.6, y - dy * 0.6 - len * 0.06);
    cairo_line_to(cr, x + dx * 0.2, y + dy * 0.2 - len * 0.06);
    p.line(style::shade(c, 0.6), len * p.ptsPerUnit * 0.12, 0.8);
}

// The outline is stroked first at double width; the fill then hides its inner half and the seams
// between parts. The callback runs twice, so it should just build the path. A line of 0 keeps
// paint from outlining again.
void paintUnion(const Pen& p, const std::function<void()>& path, Rgb fill, double highlight) {
    path();
    p.line(pal::outline, style::kLine * 2);
    path();
    style::Look l = p.look(highlight);
    l.line = 0;
    style::paint(p.cr, fill, l);
}

void dot(const Pen& p, double x, double y, double r, Rgb c) {
    style::circle(p.cr, x, y, r);
    style::setColor(p.cr, c);
    cairo_fill(p.cr);
}

void cuteFace(const Pen& p, double cx, double cy, double size, bool blush) {
    cairo_t* cr = p.cr;
    const double e = size * 0.09;
    const Rgb eye = style::shade(pal::outline, -0.2);
    dot(p, cx - size * 0.22, cy - size * 0.05, e, eye);
    dot(p, cx + size * 0.22, cy - size * 0.05, e, eye);
    dot(p, cx - size * 0.22 + e * 0.35, cy - size * 0.05 - e * 0.35, e * 0.35, pal::white);
    dot(p, cx + size * 0.22 + e * 0.35, cy - size * 0.05 - e * 0.35, e * 0.35, pal::white);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + size * 0.06, size * 0.11, 0.15 * kPi, 0.85 * kPi);
    // The floor of 1.2 points keeps the mouth readable in small icons: size 40 at 0.5 points per
    // unit would otherwise give 0.9.
    p.line(eye, std::max(1.2, size * p.ptsPerUnit * 0.045));
    if (blush) {
        style::ellipse(cr, cx - size * 0.36, cy + size * 0.1, size * 0.09, size * 0.055);
        style::ellipse(cr, cx + size * 0.36, cy + size * 0.1, size * 0.09, size * 0.055);
        style::setColor(cr, pal::cherry, 0.35);
        cairo_fill(cr);
    }
}

// The stem goes first so the fruit covers its base. It rises 2.4 r above the centre, so the whole
// drawing is taller than the fruit.
void cherry(const Pen& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 0.1, cy - r * 1.6, cx + r * 0.6, cy - r * 2.1, cx + r * 1.1, cy - r * 2.4);
    p.line(pal::outline, 3.6);
    cairo_move_to(cr, cx, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 0.1, cy - r * 1.6, cx + r * 0.6, cy - r * 2.1, cx + r * 1.1, cy - r * 2.4);
    p.line(style::shade(pal::leaf, -0.2), 1.8);
    style::blob(cr, cx, cy, r, 0.04, 2, kPi / 2);
    p.paint(pal::cherry, 0.0);
    style::shine(cr, cx - r * 0.35, cy - r * 0.35, r * 0.32, r * 0.22, 0.85);
}

void leafShape(const Pen& p, double x, double y, double len, double angleDeg, Rgb c) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    // The leaf is built along the x axis from 0 to len, then placed by this transform; with y
    // down, positive angles turn clockwise.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDeg * kPi / 180);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.38, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.38, 0, 0);
    cairo_close_path(cr);
    p.paint(c, 0.25);
    cairo_move_to(cr, len * 0.1, 0);
    cairo_line_to(cr, len * 0.8, 0);
    p.line(style::shade(c, -0.35), 1.0, 0.8);
    cairo_restore(cr);
}

} // namespace resgen::deco
