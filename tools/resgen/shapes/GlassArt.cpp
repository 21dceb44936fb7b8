/*
 * Paints twelve see-through drinking glasses from layered shapes. drawGlass picks a painter by
 * index; the painter sets up a Glass, builds its list of Parts and passes both to finish, which
 * merges the parts and lays the inner edge, shine and rim on top. Whatever a painter draws after
 * finish therefore lies over all of that. Interior shapes come from the vessels functions by group
 * number, and three glasses in a row share one group, so what sets them apart is tint, wall, parts
 * and decoration.
 */
#include "shapes/GlassArt.h"

#include "core/Style.h"
#include "shapes/Parts.h"
#include "shapes/Vessels.h"

#include <cmath>
#include <vector>

namespace resgen::art {
namespace {

using namespace resgen::style;
using shapes::Part;

constexpr double kCx = vessels::kGlassW / 2;
// Outer bottom of every glass: its outline then ends just inside the canvas.
constexpr double kBase = 187;

// `group` selects the interior shape and `wall` is how far the glass reaches outside it, in canvas
// units. Painters also pass the group as a plain number to hw, dots and facets, so change both
// together.
struct Glass {
    int group;
    Rgb tint;
    double wall;
};

double hw(int group, double y) { return vessels::glassInteriorHalfWidth(group, y); }
double top(int group) { return vessels::glassInteriorTop(group); }
double bottom(int group) { return vessels::glassInteriorBottom(group); }

// Strokes the interior outline at twice the wall thickness, so half the stroke falls inside and
// half outside. The hollow step in finish then recolours the inner half, which leaves a wall
// `wall` units thick: 4 gives a stroke 8 wide with 4 left visible.
Part wallPart(const Glass& g) {
    return {[grp = g.group](cairo_t* cr) { vessels::glassInterior(cr, grp); }, g.tint, 0.45, 2 * g.wall};
}

// The slab under the drink. Its width is measured 12 units above the interior bottom. The lower
// edge stays at kBase, so `height` only raises the top edge, and a negative `extra` narrows both
// sides. Where it overlaps the interior, the hollow step in finish replaces its colour.
Part basePart(const Glass& g, double extra = 0, double height = 0) {
    const double half = hw(g.group, bottom(g.group) - 12) + g.wall + extra;
    const double y0 = bottom(g.group) - 14 - height;
    return {[=](cairo_t* cr) { roundedRect(cr, kCx - half, y0, 2 * half, kBase - y0, 9); }, g.tint, 0.55};
}

Part fillPart(std::function<void(cairo_t*)> path, Rgb tint, double alpha = 0.55) {
    return {std::move(path), tint, alpha};
}

// Both ends sit 40 units from the centre, so list the handle before the wall, whose colour then
// replaces the handle ends. `reach` is the control point, not the real extent: with 74 the curve's
// middle lies at 0.25 * 40 + 0.75 * 74 = 65.5 units from the centre.
Part handlePart(Rgb tint, bool right, double y0, double y1, double reach, double width) {
    return {[=](cairo_t* cr) {
                const double s = right ? 1 : -1;
                cairo_move_to(cr, kCx + s * 40, y0);
                cairo_curve_to(cr, kCx + s * reach, y0 - 4, kCx + s * reach, y1 + 4, kCx + s * 40, y1);
            },
            tint, 0.6, width};
}

// Shine follows the inside of the left wall, plus a short glint on the right.
void shine(cairo_t* cr, int group, double y0, double y1, double line) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    for (double y = y0; y <= y1; y += 1) cairo_line_to(cr, kCx - hw(group, y) + 6, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    // The square root makes the shine thicken more slowly than the outline: `line` 4 gives a width
    // of 10, not 20, so it does not flood a small icon.
    cairo_set_line_width(cr, 5 * std::sqrt(line));
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (double y = y0 + 6; y <= y0 + 34; y += 1) cairo_line_to(cr, kCx + hw(group, y) - 7, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2.5 * std::sqrt(line));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The outer ellipse reaches 0.6 of the wall beyond the interior and the inner one stops 0.4 of the
// wall inside it, so the lip straddles the interior edge. A wall of 5 puts 3 units outside and 2
// inside.
void rim(cairo_t* cr, const Glass& g, double line) {
    const double y = top(g.group);
    const double rx = hw(g.group, y) + g.wall * 0.6;
    ellipse(cr, kCx, y, rx, 3.5);
    setColor(cr, shade(g.tint, 0.6), 0.7);
    cairo_fill_preserve(cr);
    stroke(cr, 1.3 * line);
    ellipse(cr, kCx, y + 0.5, rx - g.wall, 2.2);
    setColor(cr, pal::outline, 0.35);
    cairo_set_line_width(cr, 0.9 * line);
    cairo_stroke(cr);
}

void innerEdge(cairo_t* cr, int group, double line) {
    vessels::glassInterior(cr, group);
    setColor(cr, pal::outline, 0.4);
    cairo_set_line_width(cr, 1.1 * line);
    cairo_stroke(cr);
}

// The order matters: drawParts recolours the whole interior, so the inner edge and shine must
// follow it, and the rim comes last to cover their upper ends.
void finish(cairo_t* cr, const Glass& g, const std::vector<Part>& parts, double line, double shineBottom) {
    // The inside gets only a breath of the tint so every drink keeps its own colour.
    shapes::drawParts(
        cr, parts, kLine * 1.1 * line, [grp = g.group](cairo_t* c) { vessels::glassInterior(c, grp); },
        shade(g.tint, 0.5), 0.1);
    innerEdge(cr, g.group, line);
    shine(cr, g.group, top(g.group) + 14, shineBottom, line);
    rim(cr, g, line);
}

void dots(cairo_t* cr, int group, double line) {
    for (int row = 0; row < 7; ++row)
        for (int col = -3; col <= 3; ++col) {
            const double y = 32 + row * 20, x = kCx + col * 16 + (row % 2) * 8;
            // Odd rows shift by half a column to stagger the pattern. A dot is skipped unless 7
            // units fit between its centre and the interior edge, which leaves 2.8 clear around
            // its 4.2 radius.
            if (std::abs(x - kCx) + 7 > hw(group, y)) continue;
            circle(cr, x, y, 4.2);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill_preserve(cr);
            setColor(cr, pal::outline, 0.25);
            cairo_set_line_width(cr, 0.8 * line);
            cairo_stroke(cr);
        }
}

void facets(cairo_t* cr, int group, double line) {
    cairo_save(cr);
    // Each line keeps a fixed fraction of the half-width, so it bends with the wall: at a
    // half-width of 40 the outer lines stand 24.8 from the centre.
    for (double f : {-0.62, -0.25, 0.25, 0.62}) {
        cairo_new_path(cr);
        for (double y = top(group) + 8; y <= bottom(group) - 6; y += 2) cairo_line_to(cr, kCx + f * hw(group, y), y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 2.2 * line);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// ---- the twelve glasses ----

void tumbler(cairo_t* cr, double line) {
    const Glass g{1, pal::sky, 4};
    finish(cr, g, {wallPart(g), basePart(g)}, line, 160);
}

void mug(cairo_t* cr, double line) {
    const Glass g{1, pal::lemon, 5};
    finish(cr, g, {handlePart(g.tint, true, 42, 138, 74, 10), wallPart(g), basePart(g, 0, 4)}, line, 160);
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col <= 1; ++col) {
            // Even rows are centred at -25, -5 and 15 from the axis and odd rows at -15, 5 and 25,
            // so the pattern as a whole is balanced although no single row is.
            ellipse(cr, kCx + col * 20 + (row % 2) * 10 - 5, 62 + row * 26, 5, 8);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
            cairo_fill(cr);
        }
}

void highball(cairo_t* cr, double line) {
    const Glass g{1, pal::mint, 4};
    // Starts at 177 and is 10 high, so it ends exactly on kBase.
    const Part foot = fillPart([](cairo_t* c) { roundedRect(c, kCx - 46, 177, 92, 10, 5); }, pal::mint, 0.6);
    finish(cr, g, {wallPart(g), basePart(g), foot}, line, 160);
    facets(cr, 1, line);
    cairo_move_to(cr, kCx - 42, 178);
    cairo_line_to(cr, kCx + 42, 178);
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Both sides are curves whose control points sit in the last 8 units above y1, which keeps the
// stem slim for most of its length and spreads it just above the foot.
Part stem(double halfTop, double halfBottom, double y0, double y1, Rgb tint) {
    return fillPart(
        [=](cairo_t* c) {
            cairo_move_to(c, kCx - halfTop, y0);
            cairo_line_to(c, kCx + halfTop, y0);
            cairo_curve_to(c, kCx + halfTop, y1 - 8, kCx + halfBottom, y1 - 4, kCx + halfBottom, y1);
            cairo_line_to(c, kCx - halfBottom, y1);
            cairo_curve_to(c, kCx - halfBottom, y1 - 4, kCx - halfTop, y1 - 8, kCx - halfTop, y0);
            cairo_close_path(c);
        },
        tint);
}

Part foot(double rx, double ry, double y, Rgb tint) {
    return fillPart([=](cairo_t* c) { ellipse(c, kCx, y, rx, ry); }, tint, 0.6);
}

// Traces the far edge of a foot, stopping about 20 degrees short of each side. The scale is undone
// before the stroke: the path keeps its elliptical shape, but the pen would otherwise be squashed
// too and the line would vary in width.
void footArc(cairo_t* cr, double rx, double ry, double y, double line) {
    cairo_save(cr);
    cairo_translate(cr, kCx, y);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, -0.35, -3.14159 + 0.35);
    cairo_restore(cr);
    setColor(cr, pal::outline, 0.45);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void wineGlass(cairo_t* cr, double line) {
    const Glass g{2, pal::pink, 3.5};
    // The shine stops at 100, well above the stem, which begins at 120. The foot's centre plus its
    // radius, 180 + 7, lands on kBase; the goblet's 179 + 8 does the same.
    finish(cr, g, {wallPart(g), stem(3.5, 6, 120, 178, g.tint), foot(36, 7, 180, g.tint)}, line, 100);
    footArc(cr, 30, 4, 180, line);
}

void goblet(cairo_t* cr, double line) {
    const Glass g{2, pal::lilac, 6};
    const Part knob1 = fillPart([](cairo_t* c) { ellipse(c, kCx, 140, 11, 7); }, g.tint, 0.65);
    const Part knob2 = fillPart([](cairo_t* c) { ellipse(c, kCx, 160, 9, 6); }, g.tint, 0.65);
    // The knobs follow the stem in the list so that their colour replaces it where they overlap.
    // The shared outline still runs round all of them as one shape.
    finish(cr, g, {wallPart(g), stem(7, 9, 122, 176, g.tint), knob1, knob2, foot(42, 8, 179, g.tint)}, line, 100);
    footArc(cr, 36, 4.5, 179, line);
}

void tulip(cairo_t* cr, double line) {
    const Glass g{2, pal::peach, 4};
    const Part flowerFoot = fillPart(
        [](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, kCx, 177);
            // Flattens the blob to about a quarter of its height, so it looks like a foot seen at
            // a low angle.
            cairo_scale(c, 1, 0.24);
            blob(c, 0, 0, 38, 0.07, 8);
            cairo_restore(c);
        },
        g.tint, 0.65);
    finish(cr, g, {wallPart(g), stem(4, 14, 122, 176, g.tint), flowerFoot}, line, 100);
    heart(cr, kCx, 150, 11);
    paintFlat(cr, pal::cherry, 1.0 * line);
    // A row of dots round the bowl.
    for (int i = -3; i <= 3; ++i) {
        // The row bends: the middle dot is at 30 and the outermost ones at 32.4.
        circle(cr, kCx + i * 11, 30 + std::abs(i) * 0.8, 2.6);
        setColor(cr, pal::cherry, 0.55);
        cairo_fill(cr);
    }
}

void masonJar(cairo_t* cr, double line) {
    const Glass g{3, pal::sky, 4.5};
    finish(cr, g, {handlePart(g.tint, false, 50, 140, 76, 10), wallPart(g), basePart(g)}, line, 160);
    // Screw threads under the rim.
    for (double y : {17.0, 24.0}) {
        cairo_move_to(cr, kCx - hw(3, y) - 4, y);
        // The right end is one unit higher than the left, so each line slants like a thread
        // instead of closing into a level ring.
        cairo_curve_to(cr, kCx - 20, y + 3, kCx + 20, y + 3, kCx + hw(3, y) + 4, y - 1);
        setColor(cr, pal::outline, 0.5);
        cairo_set_line_width(cr, 1.2 * line);
        cairo_stroke(cr);
    }
}

void barrel(cairo_t* cr, double line) {
    const Glass g{3, pal::orange, 5};
    finish(cr, g, {wallPart(g), basePart(g)}, line, 160);
    // Two hoops wrapped round the belly: bands that follow the walls and
    // curve with the glass, so they read as rings, not bumps on its sides.
    for (double y : {40.0, 138.0}) {
        const double band = 9;
        // The hoop's edges lie 5.5 outside the interior, half a unit beyond the wall of 5, so it
        // seems to sit on the glass. Top and bottom get their own half-width because the wall may
        // slope across the band.
        const double h0 = hw(3, y) + 5.5, h1 = hw(3, y + band) + 5.5;
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - h0, y);
        cairo_curve_to(cr, kCx - h0 / 2, y + 5, kCx + h0 / 2, y + 5, kCx + h0, y);
        cairo_line_to(cr, kCx + h1, y + band);
        // Runs back from right to left so the outline closes without crossing itself. Control
        // points 5 lower make the middle sag by 3.75.
        cairo_curve_to(cr, kCx + h1 / 2, y + band + 5, kCx - h1 / 2, y + band + 5, kCx - h1, y + band);
        cairo_close_path(cr);
        paint(cr, pal::tangerine, {1.6 * line, 0.2, 0.0, 0.85});
        cairo_move_to(cr, kCx - h0 + 8, y + 3.5);
        cairo_curve_to(cr, kCx - h0 / 2, y + 7, kCx + h0 / 2, y + 7, kCx + h0 - 8, y + 3.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_set_line_width(cr, 1.6 * line);
        cairo_stroke(cr);
        // Rivets at the front.
        for (double dx : {-14.0, 14.0}) {
            circle(cr, kCx + dx, y + band / 2 + 4.5, 1.8);
            setColor(cr, pal::outline, 0.6);
            cairo_fill(cr);
        }
    }
}

void bubbleGlass(cairo_t* cr, double line) {
    const Glass g{3, pal::mint, 4};
    const Part foot = fillPart([](cairo_t* c) { roundedRect(c, kCx - 30, 176, 60, 11, 5.5); }, pal::mint, 0.6);
    // The base is 6 units narrower on each side than the usual one, above a separate foot that
    // ends on kBase.
    finish(cr, g, {wallPart(g), basePart(g, -6), foot}, line, 160);
    dots(cr, 3, line);
}

void hurricane(cairo_t* cr, double line) {
    const Glass g{4, pal::lilac, 4};
    // Stands in for basePart here and comes after the wall, so its colour wins where they meet.
    // The sides flare from 16 to 38 units and end on kBase.
    const Part pedestal = fillPart(
        [](cairo_t* c) {
            cairo_move_to(c, kCx - 16, 172);
            cairo_line_to(c, kCx + 16, 172);
            cairo_curve_to(c, kCx + 18, 180, kCx + 36, 180, kCx + 38, 187);
            cairo_line_to(c, kCx - 38, 187);
            cairo_curve_to(c, kCx - 36, 180, kCx - 18, 180, kCx - 16, 172);
            cairo_close_path(c);
        },
        g.tint, 0.6);
    finish(cr, g, {wallPart(g), pedestal}, line, 165);
}

void curvyMug(cairo_t* cr, double line) {
    const Glass g{4, pal::lemon, 5.5};
    // The handle goes first so the wall covers its ends. It starts at 96, lower than the other
    // handles, and the base is raised by 2.
    finish(cr, g, {handlePart(g.tint, true, 96, 160, 70, 9), wallPart(g), basePart(g, 0, 2)}, line, 165);
    // Two soft swirls.
    for (double y : {60.0, 130.0}) {
        cairo_move_to(cr, kCx - hw(4, y) + 4, y);
        cairo_curve_to(cr, kCx - 10, y - 12, kCx + 10, y + 12, kCx + hw(4, y) - 4, y);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
        cairo_set_line_width(cr, 3.5 * line);
        cairo_stroke(cr);
    }
}

void candyGlass(cairo_t* cr, double line) {
    const Glass g{4, pal::sky, 4};
    const Part starFoot = fillPart(
        [](cairo_t* c) {
            cairo_save(c);
            cairo_translate(c, kCx, 178);
            cairo_scale(c, 1, 0.22);
            star(c, 0, 0, 40, 30, 7, 0, 0.6);
            cairo_restore(c);
        },
        g.tint, 0.65);
    finish(cr, g, {wallPart(g), basePart(g, -10), starFoot}, line, 165);
    // Candy-striped band under the rim.
    const double y = 14, h = 9;
    const double half = hw(4, y) + g.wall;
    cairo_save(cr);
    roundedRect(cr, kCx - half, y, 2 * half, h, h / 2);
    // The clip keeps the stripes inside the rounded band. Preserving the path lets the white fill
    // below reuse it.
    cairo_clip_preserve(cr);
    setColor(cr, pal::white, 0.9);
    cairo_fill(cr);
    // Each stripe is 4 wide, leans 6 to the right and repeats every 9, leaving 5 of white.
    // Starting 10 before the band and ending after it fills both ends.
    for (double x = kCx - half - 10; x < kCx + half + 10; x += 9) {
        cairo_move_to(cr, x, y + h);
        cairo_line_to(cr, x + 6, y);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x + 4, y + h);
        cairo_close_path(cr);
    }
    setColor(cr, pal::cherry);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline is drawn after the restore because the clip would cut away its outer half.
    roundedRect(cr, kCx - half, y, 2 * half, h, h / 2);
    stroke(cr, 1.2 * line);
}

} // namespace

// Indexes count from 1, and one past the end wraps round to the tumbler. The table's order fixes
// which number means which glass, so reordering it changes the artwork behind existing indexes.
// The save and restore keep painters' colours and line settings from reaching the caller.
void drawGlass(cairo_t* cr, int index, double line) {
    using Fn = void (*)(cairo_t*, double);
    static const Fn glasses[vessels::kGlassCount] = {tumbler,  mug,    highball,    wineGlass, goblet,   tulip,
                                                     masonJar, barrel, bubbleGlass, hurricane, curvyMug, candyGlass};
    cairo_save(cr);
    glasses[(index - 1) % vessels::kGlassCount](cr, line);
    cairo_restore(cr);
}

} // namespace resgen::art
