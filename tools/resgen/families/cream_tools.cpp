// Ice-cream scoop scene tools: the tub (back and front), the scoop and the
// two tool icons.
#include "core/Registry.h"
#include "cream_shapes.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

// Paints five small pictures with cairo, which the family block at the end writes out as PNGs.
// Each has its own function that makes a Canvas, draws from back to front and returns it. The two
// tub halves share the constants below, one path helper and one canvas size, so placed at the same
// spot they line up around whatever is drawn between them.
constexpr double kTubW = 150, kTubH = 120, kTubCx = 75, kTubRim = 22, kTubRx = 66, kTubRy = 16;

// Traces the outline without painting it. With y pointing down, the front follows the near, lower
// half of the rim ellipse and the back the far, upper half; both run from (9, 22) to (141, 22), so
// the sides match. Restoring the scale before the caller strokes keeps the line width even, and
// the path survives the restore.
void tubBody(cairo_t* cr, bool front) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kTubCx - kTubRx, kTubRim);
    cairo_save(cr);
    cairo_translate(cr, kTubCx, kTubRim);
    cairo_scale(cr, kTubRx, kTubRy);
    if (front) cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    else cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_line_to(cr, kTubCx + 56, kTubH - 10);
    cairo_curve_to(cr, kTubCx + 54, kTubH - 2, kTubCx - 54, kTubH - 2, kTubCx - 56, kTubH - 10);
    cairo_close_path(cr);
}

// The tub stands on its own wall shelf, part of its picture, so the shelf
// goes with it wherever the tub stands and stays out of the backgrounds
// the later scenes share. The canvas grows by kShelfRoom above and below,
// keeping the tub at its centre.
constexpr double kShelfRoom = 30;

void shelf(cairo_t* cr) {
    const double top = kTubH - 4;
    for (double x : {26.0, kTubW - 34}) {
        cairo_move_to(cr, x, top + 14);
        cairo_line_to(cr, x + 8, top + 14);
        cairo_line_to(cr, x + 8, top + 26);
        cairo_close_path(cr);
        paint(cr, hex(0xe9c9a0), 2, 1.0, 0);
    }
    rrect(cr, 2, top, kTubW - 4, 10, 3);
    paint(cr, hex(0xfff4df), 2.2, 1.0, 0);
    rrect(cr, 2, top + 8, kTubW - 4, 6, 2);
    paint(cr, hex(0xe9c9a0), 2, 1.0, 0);
}

Canvas tubBack() {
    Canvas c(kTubW, kTubH + 2 * kShelfRoom);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 0, kShelfRoom);
    shelf(cr);
    tubBody(cr, false);
    paint(cr, hex(0xfff6ea), 2.4, 1.0, 0);
    ellipse(cr, kTubCx, kTubRim, kTubRx - 3, kTubRy - 3);
    paint(cr, hex(0xd9c7b8), 0, 1.0, 0);
    return c;
}

Canvas tubFront() {
    Canvas c(kTubW, kTubH + 2 * kShelfRoom);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 0, kShelfRoom);
    tubBody(cr, true);
    paint(cr, hex(0xfff6ea), 2.4, 1.0, 0.35);
    cairo_save(cr);
    tubBody(cr, true);
    cairo_clip(cr);
    for (double x = -20; x < kTubW + 20; x += 24) {
        cairo_rectangle(cr, x, 0, 12, kTubH);
    }
    flat(cr, hex(0xff8fb0), 0.85);
    rrect(cr, kTubCx - 34, 56, 68, 32, 12);
    paint(cr, hex(0xfffbf2), 2, 1.0, 0);
    drawBall(cr, 3, kTubCx - 10, 74, 10);
    drawBall(cr, 2, kTubCx + 12, 74, 10);
    cairo_restore(cr);
    tubBody(cr, true);
    outline(cr, 2.4);
    cairo_save(cr);
    cairo_translate(cr, kTubCx, kTubRim);
    cairo_scale(cr, kTubRx, kTubRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    line(cr, outlineColour(), 9);
    cairo_save(cr);
    cairo_translate(cr, kTubCx, kTubRim);
    cairo_scale(cr, kTubRx, kTubRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    line(cr, hex(0xfff6ea), 5.5);
    return c;
}

// The scoop is placed by its lower-left corner; the bowl's centre is at
// 21.5 % of its width and 35 % of its height from there, and the carried
// ball sits on the bowl, 15 % of the height higher.
constexpr double kScoopW = 110, kScoopH = 130;

Canvas scoop() {
    Canvas c(kScoopW, kScoopH);
    cairo_t* cr = c.cr();
    double bx = 0.215 * kScoopW, by = kScoopH - 0.35 * kScoopH;
    // handle
    cairo_move_to(cr, bx + 14, by - 14);
    cairo_line_to(cr, kScoopW - 14, 14);
    line(cr, outlineColour(), 17);
    cairo_move_to(cr, bx + 14, by - 14);
    cairo_line_to(cr, kScoopW - 14, 14);
    line(cr, hex(0xc9d3dc), 12.5);
    cairo_move_to(cr, bx + 40, by - 40);
    cairo_line_to(cr, kScoopW - 14, 14);
    line(cr, outlineColour(), 21);
    cairo_move_to(cr, bx + 40, by - 40);
    cairo_line_to(cr, kScoopW - 14, 14);
    line(cr, hex(0x6fc7ff), 16.5);
    cairo_move_to(cr, bx + 46, by - 46);
    cairo_line_to(cr, kScoopW - 22, 22);
    line(cr, {1, 1, 1}, 3, 0.6);
    // bowl
    cairo_new_sub_path(cr);
    // Running 0.2 radians past the half circle at both ends lifts the closing chord about 4.4
    // above the centre, where the opening's ellipse lies over it.
    cairo_arc(cr, bx, by, 22, -0.2, kPi + 0.2);
    cairo_close_path(cr);
    paint(cr, hex(0xd8e0e8), 2.4, 1.0, 0.6);
    ellipse(cr, bx, by - 1, 21, 6);
    paint(cr, hex(0xa9b6c2), 2, 1.0, 0);
    return c;
}

Canvas coneIcon() {
    Canvas c(50, 50);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 11, 20);
    cairo_line_to(cr, 39, 20);
    cairo_line_to(cr, 26, 47);
    cairo_curve_to(cr, 25, 48.5, 25, 48.5, 24, 47);
    cairo_close_path(cr);
    paint(cr, hex(0xe9b066), 2.2, 1.0, 0.3);
    cairo_save(cr);
    cairo_move_to(cr, 11, 20);
    cairo_line_to(cr, 39, 20);
    cairo_line_to(cr, 25, 48);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Two sets of 45 degree lines, 7 apart along x, make the waffle. They overrun the cone on both
    // sides and the clip trims them.
    for (double d = -40; d < 60; d += 7) {
        cairo_move_to(cr, d, 20);
        cairo_line_to(cr, d + 30, 50);
        cairo_move_to(cr, d + 30, 20);
        cairo_line_to(cr, d, 50);
    }
    line(cr, hex(0xc98a45), 1.4);
    cairo_restore(cr);
    ellipse(cr, 25, 20, 15, 3.5);
    paint(cr, hex(0xf7cf8a), 2, 1.0, 0);
    return c;
}

Canvas ballIcon() {
    Canvas c(50, 50);
    cairo_t* cr = c.cr();
    drawBall(cr, 3, 17, 31, 13);
    drawBall(cr, 4, 34, 31, 13);
    drawBall(cr, 2, 25.5, 18, 13);
    return c;
}

} // namespace

RESGEN_FAMILY("cream_tools") {
    out.png("cm_tool_gj_bz.png", tubBack());
    out.png("cm_tool_gj_bzq.png", tubFront());
    out.png("cm_tool_gj_sz.png", scoop());
    out.png("cm_slx_dt.png", coneIcon());
    out.png("cm_slx_bjl.png", ballIcon());
}
