// The decoration scenes' tool icons (laid on the tool button frame) and the
// undo button "ui_button_undo.png".
#include "families/deco_candy_motifs.h"
#include "families/deco_cream_motifs.h"
#include "families/deco_fruit_motifs.h"
#include "families/deco_jam_flavours.h"
#include "families/deco_scenery.h"
#include "families/deco_sticker_motifs.h"
#include "shapes/Buttons.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

// Width and height that icon() passes to renderFit. The undo button does not use it and sets its
// own size of 56.
constexpr double kIcon = 52;

// A little framed picture of a sunny hill: "change the background".
void framedPicture(const Pen& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, -46, -38, 92, 76, 10);
    p.paint(pal::wood, 0.2);
    roundedRect(cr, -36, -28, 72, 56, 4);
    cairo_save(cr);
    // The path is kept so that the sky can fill the same rectangle. The clip then holds for the
    // sun and the hill, whose base runs to x -40 and 40 and y 30, past the picture's edges at 36
    // and 28.
    cairo_clip_preserve(cr);
    setColor(cr, shade(pal::sky, 0.3));
    cairo_fill(cr);
    circle(cr, 18, -12, 9);
    setColor(cr, pal::lemon);
    cairo_fill(cr);
    cairo_move_to(cr, -40, 30);
    cairo_curve_to(cr, -24, 0, 0, -4, 16, 12);
    cairo_curve_to(cr, 24, 6, 34, 6, 40, 10);
    cairo_line_to(cr, 40, 30);
    cairo_close_path(cr);
    setColor(cr, pal::leaf);
    cairo_fill(cr);
    cairo_restore(cr);
    // The fills have cleared the path, so the rectangle is laid again. Stroking after the restore
    // keeps the full width of the line.
    roundedRect(cr, -36, -28, 72, 56, 4);
    p.stroke(1.6);
}

// A star wand with sparkles: "decorations".
void starWand(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, -30, 44);
    cairo_line_to(cr, 6, -2);
    // The stick is stroked 8 wide in the outline colour and then 5 wide in pink, leaving 1.5 of
    // dark edge per side. The big star follows and hides its upper end.
    p.line(pal::outline, 8.0);
    cairo_move_to(cr, -30, 44);
    cairo_line_to(cr, 6, -2);
    p.line(pal::pink, 5.0);
    star(cr, 14, -14, 34, 15, 5, 10, 0.45);
    p.paint(pal::lemon, 0.55);
    const double sx[] = {-30, 44, -14, 40}, sy[] = {-30, 18, -46, -44}, ss[] = {9, 8, 6, 6};
    for (int i = 0; i < 4; ++i) {
        // The inner radius is 0.3 of the outer one, 2.7 for a size of 9, which makes thin
        // four-pointed sparkles. Colours alternate, pink for even i and sky for odd.
        star(cr, sx[i], sy[i], ss[i], ss[i] * 0.3, 4, 0, 0.2);
        p.flat(i % 2 ? pal::sky : pal::pink, 1.2);
    }
}

Canvas icon(const Motif& m) { return renderFit(m, kIcon, kIcon); }

// A round button with a curled arrow turning back.
Canvas undoButton() {
    const double s = 56;
    Canvas c(s, s);
    cairo_t* cr = c.cr();
    shapes::roundButton(cr, s / 2, s / 2 - 0.5, s / 2 - 0.5, pal::sky, false);
    const double cx = s / 2 + 1, cy = s / 2 + 1;
    // A U-turn: the tail comes round on the right and the head points left.
    auto tail = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 7, cy + 10);
        cairo_line_to(cr, cx + 2, cy + 10);
        // The negative direction matters: from pi/2 down to -pi/2 the arc passes through angle 0,
        // on the right. It joins the lower line at cy + 10 to the upper one at cy - 8. A plain
        // cairo_arc would bulge to the left.
        cairo_arc_negative(cr, cx + 2, cy + 1, 9, kPi / 2, -kPi / 2);
        cairo_line_to(cr, cx - 5, cy - 8);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Three layers in a fixed order: the wide dark tail, the outlined head, then the narrower
    // cream tail. The last covers the head's outline where the shaft enters, so the arrow reads as
    // one piece with 2 units of dark edge along the tail.
    tail();
    cairo_set_line_width(cr, 9.5);
    setColor(cr, pal::outline);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 15, cy - 8);
    cairo_line_to(cr, cx - 4, cy - 17);
    cairo_line_to(cr, cx - 4, cy + 1);
    cairo_close_path(cr);
    paint(cr, pal::cream, {2.0, 0.1, 0});
    tail();
    cairo_set_line_width(cr, 5.5);
    setColor(cr, pal::cream);
    cairo_stroke(cr);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_tool_icons") {
    out.png("slx_bg.png", icon(framedPicture));
    // The lambdas fix the extra argument, since a Motif is called with a Pen alone.
    out.png("slx_ny.png", icon([](const Pen& p) { cream::draw(p, 9); }));
    out.png("slx_tz.png", icon([](const Pen& p) { sticker::draw(p, 2); }));
    out.png("slx_tg.png", icon([](const Pen& p) { candy::draw(p, 2); }));
    out.png("slx_sgt.png", icon([](const Pen& p) { fruit::draw(p, 1); }));
    out.png("slx_jl.png", icon([](const Pen& p) { jam::jar(p, jam::iceCream(2)); }));
    out.png("slx_zs.png", icon(starWand));
    out.png("ui_button_undo.png", undoButton());
}
