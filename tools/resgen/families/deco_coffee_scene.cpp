// The coffee decoration scene's room: the café wall "ui_lastbg.jpg" and the
// counter strip "ui_makeslb1.png" laid along the bottom edge. The cups stand
// on the counter's top: its front edge is 52 points above the bottom.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// Many coordinates below are plain numbers worked out for this size, such as the beans' 6 to 314
// and the panel spacing, so a new size means reworking them too.
constexpr double W = 320, H = 480;

// Drawn at fixed coordinates, its frame 188 × 136 from (66, 112). The caller places it through the
// context's transform, which scales the strokes as well: at 0.75 a 2.4 line comes out 1.8 wide.
void chalkboard(cairo_t* cr) {
    const double x = 74, y = 120, w = 172, h = 120;
    roundedRect(cr, x - 8, y - 8, w + 16, h + 16, 10);
    paint(cr, pal::wood, {kLine, 0.15, 0.2});
    roundedRect(cr, x, y, w, h, 4);
    paint(cr, hex(0x3f5a4a), {1.4, 0.05, 0.0});
    // Chalk drawings: a steaming cup, a heart and dotted lines for a menu.
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::white, 0.85);
    const double cx = x + 50, cy = y + 70;
    cairo_move_to(cr, cx - 22, cy - 14);
    cairo_curve_to(cr, cx - 22, cy + 18, cx + 22, cy + 18, cx + 22, cy - 14);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 24, cy - 4, 7, -kPi / 2, kPi / 2);
    cairo_stroke(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 10, cy - 22);
        cairo_curve_to(cr, cx + i * 10 - 6, cy - 30, cx + i * 10 + 6, cy - 36, cx + i * 10, cy - 44);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double ly = y + 26 + i * 22;
        cairo_move_to(cr, x + 96, ly);
        cairo_line_to(cr, x + 156, ly);
    }
    // Dashes take effect when the path is stroked, so the four lines already added all get them.
    // Round caps lengthen each dash by 1.2 at both ends, leaving visible gaps of 3.6.
    const double dash[] = {6, 6};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, pal::lemon, 0.7);
    cairo_stroke(cr);
    // The dash pattern stays in the context until cleared and would otherwise break up later
    // strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    heart(cr, x + 150, y + 100, 14);
    setColor(cr, pal::pink, 0.85);
    cairo_fill(cr);
}

Canvas cafeWall() {
    Canvas c(W, H);
    cairo_t* cr = c.cr();
    // Striped wallpaper above a panelled dado.
    cairo_rectangle(cr, 0, 0, W, H);
    // This opaque base covers the whole canvas, as the wall is saved as a JPEG, which has no
    // transparency.
    setColor(cr, hex(0xfbe9d2));
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        cairo_rectangle(cr, i * 24 + 4, 0, 12, H);
    }
    setColor(cr, hex(0xf4d6b4), 0.8);
    cairo_fill(cr);
    // Scattered little coffee beans on the paper.
    Rand r(21);
    for (int i = 0; i < 26; ++i) {
        const double x = r.range(6, 314), y = r.range(8, 300);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn is enough, because both the bean and its crease look the same turned by 180
        // degrees.
        cairo_rotate(cr, r.range(0, kPi));
        ellipse(cr, 0, 0, 4.5, 3);
        setColor(cr, hex(0xc99a6e), 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, -3, 0);
        cairo_curve_to(cr, -1, -1, 1, 1, 3, 0);
        cairo_set_line_width(cr, 0.8);
        setColor(cr, hex(0xfbe9d2), 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_rectangle(cr, 0, 300, W, H - 300);
    setColor(cr, shade(pal::caramel, 0.35));
    cairo_fill(cr);
    // The rail spans 296 to 304, hiding the seam at 300 and any bean cut off there.
    cairo_rectangle(cr, 0, 296, W, 8);
    paint(cr, pal::wood, {1.6, 0.15, 0});
    for (int i = 0; i < 4; ++i) {
        roundedRect(cr, 12 + i * 78, 318, 62, 120, 6);
        paint(cr, shade(pal::caramel, 0.25), {1.4, 0.1, 0});
    }
    // Everything below the display's buttons (the top 150 points are plain
    // paper) and inside what a 20:9 screen shows.
    cairo_save(cr);
    // Read from the last call up: the frame's corner (66, 112) goes to the origin, shrinks, then
    // lands at (58, 158). The board ends at x = 199 and y = 260, just left of the shelf.
    cairo_translate(cr, 58, 158);
    cairo_scale(cr, 0.75, 0.75);
    cairo_translate(cr, -66, -112);
    chalkboard(cr);
    cairo_restore(cr);
    // Shelf with two jars of beans.
    roundedRect(cr, 204, 272, 62, 8, 3);
    paint(cr, pal::wood, {1.6, 0.15, 0});
    for (int i = 0; i < 2; ++i) {
        const double x = 210 + i * 28;
        // The jar's bottom, 242 + 30 = 272, is the shelf's top, so moving one means moving the
        // other.
        roundedRect(cr, x, 242, 22, 30, 6);
        paint(cr, shade(pal::glass, 0.2), {1.4, 0.1, 0.5});
        roundedRect(cr, x + 2, 252, 18, 18, 4);
        setColor(cr, pal::coffee);
        cairo_fill(cr);
        roundedRect(cr, x - 1, 237, 24, 7, 3);
        paint(cr, i ? pal::cherry : pal::lemon, {1.2, 0.1, 0});
    }
    return c;
}

Canvas counter() {
    const double h = 100, front = 52;
    Canvas c(W, h);
    cairo_t* cr = c.cr();
    // Top surface (seen from a little above) and the front panel.
    cairo_rectangle(cr, 0, 0, W, h - front);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h - front);
    const Rgb far = shade(pal::wood, 0.1), near = shade(pal::wood, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, far.r, far.g, far.b);
    cairo_pattern_add_color_stop_rgb(g, 1, near.r, near.g, near.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the gradient; this releases ours.
    cairo_pattern_destroy(g);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, 12 + i * 12);
        cairo_curve_to(cr, 100, 10 + i * 12, 220, 15 + i * 12, W, 12 + i * 12);
    }
    cairo_set_line_width(cr, 1);
    setColor(cr, shade(pal::wood, -0.2), 0.35);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, h - front, W, front);
    setColor(cr, shade(pal::wood, -0.15));
    cairo_fill(cr);
    // Painted after both surfaces, the lip runs from 45 to 53 and covers their join at 48.
    cairo_rectangle(cr, 0, h - front - 3, W, 8);
    paint(cr, shade(pal::wood, 0.2), {1.6, 0.1, 0});
    for (int i = 0; i < 5; ++i) {
        roundedRect(cr, 8 + i * 63, h - front + 12, 52, front - 20, 5);
        paint(cr, shade(pal::wood, -0.05), {1.4, 0.12, 0});
    }
    cairo_move_to(cr, 0, 0.75);
    cairo_line_to(cr, W, 0.75);
    cairo_set_line_width(cr, 1.5);
    setColor(cr, pal::outline, 0.8);
    cairo_stroke(cr);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_coffee_scene") {
    out.jpg("ui_lastbg.jpg", cafeWall(), 85);
    out.png("ui_makeslb1.png", counter());
}
