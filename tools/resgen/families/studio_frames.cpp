// Studio frames packed into DrawResources/ui/draw.plist (buttons, segments,
// swatches, pen icons) and DrawResources/ui/common.plist (the menu stars).
// Layers named "...d", "...d1", "...d2", "...g" and the swatches are white
// so the pen colour tints them; the plain icon layers hold the outlines.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Buttons.h"
#include "shapes/Icons.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace resgen;
using namespace resgen::style;

constexpr double kPi = 3.14159265358979323846;
constexpr double kIcon = 56; // every pen icon layer shares this canvas so they stack

// Stacks a dark base, a rim and a face. When selected, the rim and face drop by 1 while the base
// stays, so its visible lower lip shrinks from 1.5 to 0.5 and the button looks pressed. The face
// is inset by 4 with a radius 4 smaller, which keeps the corners concentric.
Canvas panelButton(double w, double h, Rgb base, bool selected, double r = 12) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 3.5, w - 4, h - 5, r);
    setColor(cr, shade(base, -0.45));
    cairo_fill(cr);
    roundedRect(cr, 2, selected ? 3 : 2, w - 4, h - 5, r);
    paint(cr, selected ? pal::lemon : pal::cream, {2, 0.08, 0});
    roundedRect(cr, 6, selected ? 7 : 6, w - 12, h - 13, r - 4);
    paint(cr, selected ? shade(base, 0.25) : base, {1.2, 0.18, 0.35});
    return c;
}

// Segment ends round off on the outside only.
Canvas segment(int place, bool selected) {
    // place is 0 for the left end, 1 for the middle and 2 for the right end.
    const double w = 52, h = 52;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    auto shape = [&](double inset, double dy) {
        // At inset 0, a joining side lies 1 point outside the canvas, so the rim runs on into the
        // neighbouring segment. For the middle piece, x goes from -1 to 53 on a canvas 52 wide.
        // The outer ends stay 2 inside so their outline has room.
        const double x0 = place == 0 ? 2 + inset : inset - 1, x1 = place == 2 ? w - 2 - inset : w - inset + 1;
        const double y0 = 2 + inset + dy, y1 = h - 3 - inset + dy, r = 14 - inset;
        // The path runs clockwise from the top left. cairo_arc draws the straight line to its own
        // start, so rounded corners need no separate line.
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + (place == 0 ? r : 0), y0);
        cairo_line_to(cr, x1 - (place == 2 ? r : 0), y0);
        if (place == 2) cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
        else cairo_line_to(cr, x1, y0);
        if (place == 2) cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
        else cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x0 + (place == 0 ? r : 0), y1);
        if (place == 0) cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
        else cairo_line_to(cr, x0, y1);
        if (place == 0) cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
        else cairo_line_to(cr, x0, y0);
        cairo_close_path(cr);
    };
    // The base is drawn 1.5 lower and never moves; the rim and face share the same drop when
    // selected, as in panelButton.
    shape(0, 1.5);
    setColor(cr, shade(pal::sky, -0.45));
    cairo_fill(cr);
    shape(0, selected ? 1 : 0);
    paint(cr, selected ? pal::lemon : pal::cream, {1.8, 0.08, 0});
    shape(4, selected ? 1 : 0);
    paint(cr, selected ? shade(pal::orange, 0.2) : pal::sky, {1.0, 0.15, 0.3});
    return c;
}

using Draw = std::function<void(cairo_t*)>;

// Each drawing gets a new canvas, so the helpers passed in may leave the context moved and rotated
// when they return.
Canvas layer(const Draw& d, double size = kIcon) {
    Canvas c(size, size);
    d(c.cr());
    return c;
}

// Pencil lying diagonally; the tintable layer is its body and tip.
void pencilShape(cairo_t* cr) {
    // Leaves both the path and the rotated frame on the context. A caller that draws more
    // afterwards must wrap the call in save and restore, or the next translate and rotate add to
    // these. The turn of -45 degrees points +x to the upper right, so the tip (24, 0) lands near
    // (45, 11).
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, -7);
    cairo_line_to(cr, 10, -7);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 10, 7);
    cairo_line_to(cr, -20, 7);
    cairo_close_path(cr);
}

// Fills the same path that pencilLines strokes, which keeps colour and outline aligned when the
// two frames are stacked.
void pencilTint(cairo_t* cr) {
    pencilShape(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void pencilLines(cairo_t* cr) {
    cairo_save(cr);
    pencilShape(cr);
    stroke(cr, 2.2);
    // Drops the frame pencilShape set, so that the same translate and rotate below start afresh.
    cairo_restore(cr);
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    // Wooden collar, eraser end and lead.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, -7);
    // These corners lie on the pencil's slanted edges: the half-width falls from 7 at x 10 to 0 at
    // x 24, so it is 3 at x 18. Moving the tip means recomputing them.
    cairo_line_to(cr, 18, -3);
    cairo_line_to(cr, 18, 3);
    cairo_line_to(cr, 10, 7);
    cairo_close_path(cr);
    paintFlat(cr, pal::peach, 1.4);
    cairo_move_to(cr, 18, -3);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 18, 3);
    cairo_close_path(cr);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    // Painted over the back end of the body, whose outline at x -20 it hides.
    roundedRect(cr, -24, -7, 7, 14, 3);
    paintFlat(cr, pal::pink, 1.6);
    cairo_move_to(cr, -14, 0);
    cairo_line_to(cr, 6, 0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Body and tip are separate paths because each also becomes a white frame of its own, so they can
// take different tints. Both set the same frame on the context and leave it there.
void markerBody(cairo_t* cr) {
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    roundedRect(cr, -22, -9, 32, 18, 6);
}

void markerTip(cairo_t* cr) {
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, -6);
    cairo_line_to(cr, 25, -2);
    cairo_line_to(cr, 25, 4);
    cairo_line_to(cr, 12, 6);
    cairo_close_path(cr);
}

void markerTintBody(cairo_t* cr) {
    markerBody(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void markerTintTip(cairo_t* cr) {
    markerTip(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void markerLines(cairo_t* cr) {
    // Each part needs its own save and restore, since both helpers move and rotate the context.
    cairo_save(cr);
    markerBody(cr);
    stroke(cr, 2.2);
    cairo_restore(cr);
    cairo_save(cr);
    markerTip(cr);
    stroke(cr, 2);
    cairo_restore(cr);
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    // The ring spans x 9 to 14 and bridges the gap between the body's end at 10 and the tip's
    // start at 12.
    roundedRect(cr, 9, -8, 5, 16, 2);
    paintFlat(cr, pal::steel, 1.4);
    roundedRect(cr, -17, -5, 20, 4, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// Two-colour pen: a fat crayon split lengthwise into two colours.
void twinHalf(cairo_t* cr, bool first) {
    // The two halves meet along y = 0, and together fill exactly the outline that twinLines
    // strokes. A corner changed here must be changed there too.
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    cairo_new_path(cr);
    if (first) {
        cairo_move_to(cr, -22, -9);
        cairo_line_to(cr, 10, -9);
        cairo_line_to(cr, 24, 0);
        cairo_line_to(cr, -22, 0);
    } else {
        cairo_move_to(cr, -22, 0);
        cairo_line_to(cr, 24, 0);
        cairo_line_to(cr, 10, 9);
        cairo_line_to(cr, -22, 9);
    }
    cairo_close_path(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void twinLines(cairo_t* cr) {
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 4);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, -9);
    cairo_line_to(cr, 10, -9);
    cairo_line_to(cr, 24, 0);
    cairo_line_to(cr, 10, 9);
    cairo_line_to(cr, -22, 9);
    cairo_close_path(cr);
    stroke(cr, 2.2);
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, 22, 0);
    stroke(cr, 1.2);
    roundedRect(cr, -16, -7, 22, 3, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

// Tilted by 36 degrees, not the 45 of the other pens; chalkLines repeats this angle by hand for
// the wrapper, so the two must change together.
void chalkShape(cairo_t* cr) {
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 5);
    roundedRect(cr, -20, -8, 40, 16, 5);
}

void chalkTint(cairo_t* cr) {
    chalkShape(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void chalkLines(cairo_t* cr) {
    cairo_save(cr);
    chalkShape(cr);
    stroke(cr, 2.2);
    cairo_restore(cr);
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 5);
    roundedRect(cr, -6, -8, 14, 16, 2);
    paintFlat(cr, pal::sky, 1.4);
    // The specks sit on the bare chalk on either side of the wrapper, which covers x -6 to 8.
    for (double x : {-16.0, -12.0, 13.0, 16.0}) {
        circle(cr, x, (x > 0 ? 3 : -3), 1);
        setColor(cr, pal::outline, 0.3);
        cairo_fill(cr);
    }
}

// Colour pen: a rainbow-striped pencil, never tinted.
void rainbowPen(cairo_t* cr) {
    cairo_save(cr);
    pencilShape(cr);
    // Clipping consumes the path and limits the bands to the pencil's shape. The restore below
    // lifts the clip and the rotation before pencilLines sets its own.
    cairo_clip(cr);
    const Rgb bands[] = {pal::cherry, pal::orange, pal::lemon, pal::leaf, pal::sky, pal::grape};
    for (int i = 0; i < 6; ++i) {
        // Six bands share the pencil's height of 14, from y -7 to 7. Each is 0.3 taller than its
        // step, so the next one overlaps it and no seam shows through.
        cairo_rectangle(cr, -30, -7 + i * 14.0 / 6, 60, 14.0 / 6 + 0.3);
        setColor(cr, bands[i]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    pencilLines(cr);
}

Canvas swatchCell(bool selected) {
    Canvas c(40, 50);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 3.5, 36, 45, 9);
    setColor(cr, shade(pal::sky, -0.4));
    cairo_fill(cr);
    roundedRect(cr, 2, 2, 36, 45, 9);
    paint(cr, selected ? pal::lemon : pal::white, {1.8, 0.06, 0});
    return c;
}

// White swatch shapes, tinted with their colour by the grid.
Canvas swatch(const Draw& shape, double w, double h) {
    // The callback only has to leave a path on the context. The fill preserves it so that the grey
    // edge can be stroked along the same shape.
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    shape(cr);
    setColor(cr, pal::white);
    cairo_fill_preserve(cr);
    setColor(cr, shade(pal::white, -0.35));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return c;
}

// Sides and shoulders scale with the canvas, but the tip and base keep a fixed margin of 2. At 26
// × 40 the sides are at x 5.2 and 20.8, the shoulders at y 12.
void crayonPath(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h - 2);
    cairo_line_to(cr, w * 0.2, h * 0.3);
    cairo_line_to(cr, w * 0.5, 2);
    cairo_line_to(cr, w * 0.8, h * 0.3);
    cairo_line_to(cr, w * 0.8, h - 2);
    cairo_close_path(cr);
}

Canvas rainbowCell() {
    Canvas c(200, 150);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 4, 194, 142, 22);
    setColor(cr, shade(pal::sky, -0.4));
    cairo_fill(cr);
    roundedRect(cr, 3, 2, 194, 142, 22);
    paint(cr, pal::white, {2.2, 0.05, 0});
    const Rgb bands[] = {pal::cherry, pal::orange, pal::lemon, pal::leaf, pal::sky, pal::grape};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Radii fall from 80 to 35 in steps of 9, equal to the line width, so the bands touch
        // without overlapping. With y pointing down, pi to 2 pi gives the upper half.
        cairo_arc(cr, 100, 120, 80 - i * 9, kPi, 2 * kPi);
        setColor(cr, bands[i]);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    return c;
}

Canvas eraser() {
    Canvas c(kIcon, kIcon);
    cairo_t* cr = c.cr();
    cairo_translate(cr, kIcon / 2, kIcon / 2);
    cairo_rotate(cr, -kPi / 6);
    roundedRect(cr, -20, -11, 40, 22, 6);
    paint(cr, pal::pink);
    // The blue end is painted over the right part of the pink block, sharing its height and corner
    // radius.
    roundedRect(cr, 4, -11, 16, 22, 6);
    paint(cr, pal::sky, {kLine, 0.15, 0.3});
    return c;
}

Canvas backArrow() {
    Canvas c(36, 36);
    shapes::iconArrow(c.cr(), 18, 18, 30, false);
    return c;
}

Canvas closeFrame() {
    Canvas c(44, 44);
    shapes::roundButton(c.cr(), 22, 21.5, 21.5, pal::cherry, false);
    shapes::iconCross(c.cr(), 22, 21.5, 15, pal::cream);
    return c;
}

Canvas thumb() {
    Canvas c(34, 34);
    circle(c.cr(), 17, 17, 14);
    paint(c.cr(), pal::orange, {2.2, 0.2, 0.6});
    circle(c.cr(), 17, 17, 5);
    setColor(c.cr(), pal::cream);
    cairo_fill(c.cr());
    return c;
}

Canvas starFrame(double r, Rgb color) {
    // The canvas leaves 3 points around the star for its outline: a radius of 14 gives a 34-point
    // square with the centre at 17.
    Canvas c(2 * r + 6, 2 * r + 6);
    star(c.cr(), r + 3, r + 3, r, r * 0.5, 5, 0, 0.5);
    paint(c.cr(), color, {2, 0.2, 0.6});
    return c;
}

} // namespace

RESGEN_FAMILY("studio_frames") {
    // Collects each frame with its slicing choice before the atlas is written.
    struct Named {
        std::string name;
        Canvas canvas;
        bool nineSlice;
    };
    std::vector<Named> f;
    auto add = [&](const char* name, Canvas c) { f.push_back({name, std::move(c), false}); };
    // Backgrounds the studio draws as nine-slice sprites keep their full canvas.
    auto addSliced = [&](const char* name, Canvas c) { f.push_back({name, std::move(c), true}); };
    addSliced("draw_gbbtn.png", closeFrame());
    add("draw_tan.png", thumb());
    addSliced("draw_uiz.png", segment(0, false));
    addSliced("draw_uizd.png", segment(0, true));
    addSliced("draw_uizj.png", segment(1, false));
    addSliced("draw_uizjd.png", segment(1, true));
    addSliced("draw_uiy.png", segment(2, false));
    addSliced("draw_uiyd.png", segment(2, true));
    add("draw_qbicd.png", layer(pencilTint));
    add("draw_qbic.png", layer(pencilLines));
    add("draw_ygbicd.png", layer(markerTintBody));
    add("draw_ygbic.png", layer(markerLines));
    add("draw_ygbicg.png", layer(markerTintTip));
    // The lambdas fix which half is drawn, because a Draw takes only the context.
    add("draw_ssicd1.png", layer([](cairo_t* cr) { twinHalf(cr, true); }));
    add("draw_ssicd2.png", layer([](cairo_t* cr) { twinHalf(cr, false); }));
    add("draw_ssic.png", layer(twinLines));
    add("draw_fbicd.png", layer(chalkTint));
    add("draw_fbic.png", layer(chalkLines));
    add("draw_sbic.png", layer(rainbowPen));
    addSliced("draw_xzd1.png", swatchCell(false));
    addSliced("draw_xzd.png", swatchCell(true));
    add("draw_qbbc.png", swatch([](cairo_t* cr) { crayonPath(cr, 26, 40); }, 26, 40));
    add("draw_scb.png", swatch([](cairo_t* cr) { roundedRect(cr, 10, 4, 36, 64, 12); }, 56, 72));
    add("draw_sscb1.png", swatch([](cairo_t* cr) { crayonPath(cr, 30, 42); }, 30, 42));
    // Uses the same 30 × 42 canvas as the crayon above, so the two stack. The bar from y 16 to 40
    // lies inside the crayon's body and ends level with its base.
    add("draw_sscb2.png", swatch([](cairo_t* cr) { cairo_rectangle(cr, 10, 16, 10, 24); }, 30, 42));
    add("draw_fbbc.png", swatch([](cairo_t* cr) { roundedRect(cr, 7, 3, 16, 34, 5); }, 30, 40));
    addSliced("draw_cbd.png", rainbowCell());
    addSliced("draw_xkd.png", panelButton(62, 44, pal::sky, false));
    addSliced("draw_xjd.png", panelButton(62, 44, pal::orange, true));
    // Both states share one size and base colour, so swapping the frames changes only the look,
    // not the layout.
    addSliced("draw_zfh1.png", panelButton(48, 48, pal::orange, false));
    addSliced("draw_zfh2.png", panelButton(48, 48, pal::orange, true));
    add("draw_jtz.png", backArrow());
    addSliced("draw_zjt1.png", panelButton(48, 48, pal::sky, false));
    addSliced("draw_zjtd.png", panelButton(48, 48, pal::sky, true));
    add("draw_xp.png", eraser());
    std::vector<AtlasFrame> frames;
    // The flag is passed on inverted: frames from add give true, those from addSliced false. This
    // runs after the last push_back, since growing f could move canvases that a frame might still
    // refer to.
    for (const Named& n : f) frames.emplace_back(n.name, n.canvas, !n.nineSlice);
    out.atlas("DrawResources/ui/draw.plist", frames);

    const Canvas s1 = starFrame(14, pal::lemon), s2 = starFrame(18, pal::orange), s3 = starFrame(12, pal::pink);
    out.atlas("DrawResources/ui/common.plist", {{"ui_xx1.png", s1}, {"ui_xx2.png", s2}, {"ui_xx3.png", s3}});
}
