// Ice-cream containers: back and front halves (balls sit between them) and
// their grid icons.
#include "core/Registry.h"
#include "cream_shapes.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

constexpr double kW = 160, kH = 170;
// The rim ellipse spans x from 16 to 144 and y from 27 to 57. Both halves, the inner opening and
// the lip are built on these numbers, so they stay aligned.
constexpr double kCx = 80, kRimY = 42, kRx = 64, kRy = 15;

// Leaves a closed outline as the current path for the caller to paint, stroke or clip. It runs
// along the rim from left to right, down the right side and back up the left. With frontOnly the
// rim follows the near, lower edge of the ellipse (down to y = 57), leaving the opening free;
// otherwise it follows the far, upper edge (up to y = 27).
void bodyPath(cairo_t* cr, const ContainerLook& l, bool frontOnly) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kCx - kRx, kRimY);
    if (frontOnly) {
        // The restore undoes the scaling but keeps the path, so the arc becomes an ellipse while
        // the sides that follow use plain coordinates.
        cairo_save(cr);
        cairo_translate(cr, kCx, kRimY);
        cairo_scale(cr, kRx, kRy);
        cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
        cairo_restore(cr);
    } else {
        cairo_save(cr);
        cairo_translate(cr, kCx, kRimY);
        cairo_scale(cr, kRx, kRy);
        cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(cr);
    }
    if (l.cone) {
        cairo_curve_to(cr, kCx + kRx * 0.9, kRimY + 50, kCx + 12, kH - 20, kCx + 3, kH - 4);
        cairo_curve_to(cr, kCx + 1, kH - 2, kCx - 1, kH - 2, kCx - 3, kH - 4);
        cairo_curve_to(cr, kCx - 12, kH - 20, kCx - kRx * 0.9, kRimY + 50, kCx - kRx, kRimY);
    } else {
        // The cup narrows from a half width of 64 at the rim to 44 at y = 146, then steps in to a
        // foot that ends near the canvas bottom.
        double bw = 44, by = kH - 24;
        cairo_curve_to(cr, kCx + kRx - 4, kRimY + 40, kCx + bw + 4, by - 20, kCx + bw, by);
        cairo_curve_to(cr, kCx + bw - 2, by + 8, kCx + bw - 10, by + 10, kCx + 20, by + 10);
        // little foot
        cairo_line_to(cr, kCx + 28, kH - 4);
        cairo_curve_to(cr, kCx + 28, kH - 1, kCx - 28, kH - 1, kCx - 28, kH - 4);
        cairo_line_to(cr, kCx - 20, by + 10);
        cairo_curve_to(cr, kCx - bw + 10, by + 10, kCx - bw + 2, by + 8, kCx - bw, by);
        cairo_curve_to(cr, kCx - bw - 4, by - 20, kCx - kRx + 4, kRimY + 40, kCx - kRx, kRimY);
    }
    cairo_close_path(cr);
}

// Patterns are drawn larger than the body and trimmed by the clip. It must run after the body
// fill, which would otherwise hide them.
void decorate(cairo_t* cr, const ContainerLook& l) {
    cairo_save(cr);
    bodyPath(cr, l, true);
    cairo_clip(cr);
    switch (l.pattern) {
    case 0:
        // All the diagonals go into one path and are stroked once, so the translucent lines don't
        // darken where they cross.
        for (double d = -200; d < 200; d += 16) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + kH, kH);
            cairo_move_to(cr, d + kH, 0);
            cairo_line_to(cr, d, kH);
        }
        line(cr, darker(l.body, 0.22), 2.2, 0.8);
        break;
    case 1: {
        int row = 0;
        // Rows start at y = 64 and odd ones shift by 9, half the spacing, which staggers the dots.
        for (double y = kRimY + 22; y < kH; y += 18, ++row)
            for (double x = (row % 2) ? 9 : 0; x < kW; x += 18) {
                circle(cr, x, y, 4);
                flat(cr, l.trim, 0.9);
            }
        break;
    }
    case 2:
        // Stripes lean 60 points to the right on their way down, so they start well left of the
        // body to cover its lower left corner too.
        for (double x = -kH; x < kW + kH; x += 22) {
            cairo_move_to(cr, x, kRimY);
            cairo_line_to(cr, x + 60, kH);
        }
        line(cr, l.trim, 7, 0.85);
        break;
    case 4:
        for (int i = 0; i < 3; ++i) {
            heart(cr, kCx - 30 + i * 30, kRimY + 52 + (i % 2) * 14, 9);
            paint(cr, hex(0xff7fa6), 1.6, 1.0, 0.3);
        }
        break;
    case 5: glint(cr, kCx - 36, kRimY + 24, kRimY + 80, 6, 0.7); break;
    // Pattern 3 lands here and gets a single band from y = 78 to y = 94.
    default:
        cairo_rectangle(cr, 0, kRimY + 36, kW, 16);
        flat(cr, l.trim, 0.9);
        break;
    }
    cairo_restore(cr);
}

// Both pictures are as wide as the design box, the container in the
// middle: the balls live in the container back's space, and the
// decoration scene keeps them inside the 320 points from its left edge,
// so a ball let go beside the container stays beside it there.
constexpr double kSide = 80;

Canvas back(int n) {
    ContainerLook l = containerLook(n);
    Canvas c(kW + 2 * kSide, kH);
    cairo_t* cr = c.cr();
    cairo_translate(cr, kSide, 0);
    double a = l.pattern == 5 ? 0.6 : 1.0;
    bodyPath(cr, l, false);
    paint(cr, l.body, 2.4, a, 0.2);
    // The inside of the container, inset 3 points from the rim so that the body's edge still shows
    // around it.
    ellipse(cr, kCx, kRimY, kRx - 3, kRy - 3);
    paint(cr, darker(l.body, 0.25), 0, a, 0);
    return c;
}

void drawFront(cairo_t* cr, int n) {
    ContainerLook l = containerLook(n);
    double a = l.pattern == 5 ? 0.55 : 1.0;
    bodyPath(cr, l, true);
    paint(cr, l.body, 2.4, a, 0.35);
    decorate(cr, l);
    // The pattern covers the inner half of the first outline, so the outline is drawn again on
    // top.
    bodyPath(cr, l, true);
    outline(cr, 2.4);
    // the rim lip
    cairo_save(cr);
    // The scale is undone before the stroke, otherwise the pen would be squashed along with the
    // ellipse and the lip would vary in thickness.
    cairo_translate(cr, kCx, kRimY);
    cairo_scale(cr, kRx, kRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    line(cr, outlineColour(), 9);
    cairo_save(cr);
    cairo_translate(cr, kCx, kRimY);
    cairo_scale(cr, kRx, kRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    // A 5.4 line over the 9 line leaves a dark edge of 1.8 on each side.
    line(cr, l.cone ? lighter(l.body, 0.2) : l.trim, 5.4);
}

Canvas front(int n) {
    Canvas c(kW + 2 * kSide, kH);
    cairo_translate(c.cr(), kSide, 0);
    drawFront(c.cr(), n);
    return c;
}

Canvas icon(int n) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    // The scoop's top (about 11 over the canvas top) to the container's
    // foot, whole and centred in the icon.
    const double k = 0.33, spanTop = -11, spanBottom = kH;
    // The span from -11 to 170 has its middle at 79.5, or about 26.2 once scaled, so the drawing
    // moves down by about 5.8. Its top then lands near y = 2 and its foot near y = 62 of 64.
    cairo_translate(cr, 32 - kCx * k, 32 - (spanTop + spanBottom) / 2 * k);
    cairo_scale(cr, k, k);
    {
        ContainerLook l = containerLook(n);
        bodyPath(cr, l, false);
        paint(cr, l.body, 3.5, l.pattern == 5 ? 0.6 : 1.0, 0.2);
    }
    // Painted between the body and the front, so the front hides the ball's lower part. The ball's
    // top is at 34 - 42 * 1.05, about -10; with half its outline that gives the -11 of spanTop, so
    // change them together.
    drawBall(cr, n == 5 ? 3 : 1, kCx, kRimY - 8, 42);
    drawFront(cr, n);
    return c;
}

} // namespace

RESGEN_FAMILY("cream_containers") {
    // containerLook has no case for 8 and gives it the default look; a ninth container would
    // repeat that look until it gets its own case.
    for (int n = 1; n <= 8; ++n) {
        out.png(num("cm_zl_rq_rqh_", n), back(n));
        out.png(num("cm_zl_rq_rqq_", n), front(n));
        out.png(num("cm_sl_rq_rq_", n), icon(n));
    }
}
