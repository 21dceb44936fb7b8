/*
 * Draws a glass cup chosen by number from a table of looks, each pairing a tint, a body shape, a
 * front pattern and an accent colour. drawCup() is the way in: it picks the look, has partsFor()
 * describe the outside as a list of tinted paths, passes that list to drawParts(), then adds body
 * details, pattern, inner edge, shine and rim on top. The interior outline from the vessels
 * helpers is common to all of them, so bodies are built outward from it and patterns are clipped
 * to it. Coordinates are fixed canvas points; `line` only scales line widths.
 */
#include "shapes/CupArt.h"

#include "core/Style.h"
#include "shapes/Parts.h"
#include "shapes/Profile.h"
#include "shapes/Vessels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace resgen::art {
namespace {

using namespace resgen::style;
using shapes::Part;

// The cup's vertical axis; shapes are placed as offsets to either side of it.
constexpr double kCx = vessels::kCupW / 2;
constexpr double kPi = 3.14159265358979323846;

// Every cup shares the interior (and so the smoothie's mask); what tells them
// apart is the outside: the body's silhouette, its foot and what sticks out.
enum class Body {
    Tapered,
    Straight,
    Tub,
    Sundae,
    Bear,
    Bucket,
    Flower,
    Rings,
    Facets,
    Trophy,
    Jar,
    Trumpet,
    Box,
    Wavy,
    HeartMug,
    Mason
};
enum class Pattern { None, Dots, Stripes, Hearts, Stars, Sleeve, Zigzag, Candy };

// One row of the table below. `body` selects the cases in partsFor() and bodyDetails(), `pattern`
// the case in pattern(), and `accent` colours that pattern.
struct CupLook {
    Rgb tint;
    Body body;
    Pattern pattern;
    Rgb accent;
};

// Row order is the cup number, so moving a row changes which cup a number draws. If kCupCount
// grows without new rows, the extra entries get the enums' zero values, Tapered and None.
const CupLook kCups[vessels::kCupCount] = {
    {pal::pink, Body::Tapered, Pattern::Dots, pal::white},
    {pal::sky, Body::Straight, Pattern::Stripes, pal::white},
    {pal::lemon, Body::Tub, Pattern::Hearts, pal::cherry},
    {pal::mint, Body::Sundae, Pattern::Stars, pal::lemon},
    {pal::lilac, Body::Bear, Pattern::Sleeve, pal::grape},
    {pal::peach, Body::Bucket, Pattern::Zigzag, pal::tangerine},
    {pal::lime, Body::Flower, Pattern::Candy, pal::leaf},
    {pal::orange, Body::Rings, Pattern::None, pal::white},
    {pal::teal, Body::Facets, Pattern::Sleeve, pal::lemon},
    {pal::cherry, Body::Trophy, Pattern::Hearts, pal::white},
    {pal::grape, Body::Jar, Pattern::Dots, pal::pink},
    {pal::banana, Body::Trumpet, Pattern::Zigzag, pal::orange},
    {pal::blue, Body::Box, Pattern::Candy, pal::white},
    {pal::berry, Body::Wavy, Pattern::Stars, pal::lemon},
    {pal::leaf, Body::HeartMug, Pattern::Stripes, pal::white},
    {pal::caramel, Body::Mason, Pattern::Hearts, pal::pink},
};

// Half-width of the interior at height y. Bodies add their wall to it, while the shine subtracts
// from it.
double hw(double y) { return vessels::cupInteriorHalfWidth(y); }
const double kTop = vessels::cupInteriorTop();
const double kBottom = vessels::cupInteriorBottom();

// Describes a filled piece. The Part's fourth value, which handle() uses for a stroke width, stays
// at its default.
Part fill(std::function<void(cairo_t*)> path, Rgb tint, double alpha = 0.6) { return {std::move(path), tint, alpha}; }

// The glass body around the interior: its outer half-width follows `outer`
// but never comes closer than a wall's thickness to the interior.
Part shell(Rgb tint, double bottom, double corner, std::function<double(double)> outer) {
    // Everything is captured by value because the path runs later, after this function and its
    // arguments are gone.
    return fill(
        [=](cairo_t* cr) {
            // Below the interior the minimum keeps using the half-width at kBottom, so the thick
            // base cannot pinch in. A fixed outer value of 57 gives way wherever the interior is
            // wider than 53, because the wall needs 4.
            shapes::profilePath(
                cr, kCx, kTop - 1, bottom,
                [outer](double y) { return std::max(outer(y), hw(std::min(y, kBottom)) + 4); }, corner);
        },
        tint, 0.5);
}

Part knotShell(Rgb tint, double bottom, double corner, std::vector<std::array<double, 2>> knots) {
    // Each knot is a height and a half-width, listed from the top down. The lambda owns its copy
    // of the vector, which keeps the pointer handed to easeKnots valid whenever the path is run.
    // The cast relies on std::array<double, 2> being laid out like double[2].
    return shell(tint, bottom, corner, [knots](double y) {
        return shapes::easeKnots(reinterpret_cast<const double(*)[2]>(knots.data()), static_cast<int>(knots.size()), y);
    });
}

// A loop handle from y0 to y1 whose middle lies `out` from the centre. The
// canvas leaves 75 points either side of the centre, and the outline adds
// its width beyond the stroke, so out + width / 2 stays under about 72.
Part handle(Rgb tint, double side, double y0, double y1, double out = 68.5, double width = 6) {
    return {[=](cairo_t* cr) {
                // Both ends start 2 outside the interior, which is within the shell's minimum wall
                // of 4, so the handle joins the glass without a gap.
                const double a = hw(y0) + 2, b = hw(y1) + 2;
                // A cubic with both controls at `reach` peaks near t = 1/2.
                const double reach = (out - (a + b) / 8) / 0.75;
                // At t = 1/2 the ends weigh 1/8 each and the controls 3/8 each. With a = b = 56
                // and out = 68.5, reach is 54.5 / 0.75, about 72.7, and the midpoint comes back to
                // 14 + 54.5 = 68.5. `side` is 1 for the right and -1 for the left.
                cairo_move_to(cr, kCx + side * a, y0);
                cairo_curve_to(cr, kCx + side * reach, y0 - 6, kCx + side * reach, y1 + 6, kCx + side * b, y1);
            },
            tint, 0.6, width};
}

Part footDisc(Rgb tint, double y, double half, double h) {
    // A radius of half the height rounds the ends fully, like a disc seen from the side.
    return fill([=](cairo_t* cr) { roundedRect(cr, kCx - half, y, 2 * half, h, h / 2); }, tint, 0.65);
}

// Only describes the pieces; their paths are run when drawCup() hands the list on. A new body
// needs a case here, and one in bodyDetails() only if it has extra lines. Pieces that meet are
// made to overlap by a little so that no gap shows between them.
std::vector<Part> partsFor(const CupLook& c) {
    const Rgb t = c.tint;
    const double base = hw(kBottom) + 4.5;
    std::vector<Part> parts;
    switch (c.body) {
    case Body::Tapered: // the classic party cup with a thick bottom
        parts.push_back(shell(t, 137, 9, [](double y) { return hw(y) + 4.5; }));
        break;
    case Body::Straight: // a straight-sided mug
        parts.push_back(handle(t, 1, 34, 104));
        parts.push_back(shell(t, 137, 10, [](double) { return 57.0; }));
        break;
    case Body::Tub: // a round-bellied tub
        // Half-width 57 at the lip swells to 65 at y = 60 and narrows to 52 at the base.
        parts.push_back(knotShell(t, 136, 14, {{{kTop, 57}}, {{60, 65}}, {{136, 52}}}));
        break;
    case Body::Sundae: // a sundae dish on a short stem
        parts.push_back(shell(t, 128, 12, [](double y) { return hw(y) + 4; }));
        parts.push_back(fill(
            [](cairo_t* cr) {
                // The stem begins at 126, 2 above the end of the bowl at 128, and spreads from 24
                // to 88 wide. The foot disc from 142 to 150 then covers its lower edge.
                cairo_move_to(cr, kCx - 12, 126);
                cairo_line_to(cr, kCx + 12, 126);
                cairo_curve_to(cr, kCx + 9, 136, kCx + 14, 143, kCx + 44, 145);
                cairo_line_to(cr, kCx - 44, 145);
                cairo_curve_to(cr, kCx - 14, 143, kCx - 9, 136, kCx - 12, 126);
                cairo_close_path(cr);
            },
            t, 0.65));
        parts.push_back(footDisc(t, 142, 46, 8));
        break;
    case Body::Bear: // a teddy cup: round ears, a round tummy
        for (double s : {-1.0, 1.0})
            parts.push_back(fill([s](cairo_t* cr) { circle(cr, kCx + s * 57, 20, 13); }, t, 0.65));
        parts.push_back(knotShell(t, 138, 16, {{{kTop, 57}}, {{90, 50}}, {{138, 47}}}));
        for (double s : {-1.0, 1.0})
            parts.push_back(fill([s](cairo_t* cr) { ellipse(cr, kCx + s * 24, 136, 13, 7); }, t, 0.7));
        break;
    case Body::Bucket: // a little bucket with a rolled rim and lugs
        parts.push_back(shell(t, 136, 6, [](double y) { return hw(y) + 3.5; }));
        for (double s : {-1.0, 1.0})
            parts.push_back(fill([s](cairo_t* cr) { circle(cr, kCx + s * 55, 30, 7); }, t, 0.7));
        // This band serves as the rim, so hasOwnRim() must go on listing Bucket.
        parts.push_back(fill([](cairo_t* cr) { roundedRect(cr, kCx - 61, 3, 122, 12, 6); }, t, 0.7));
        break;
    case Body::Flower: // stands on a flower-shaped foot
        parts.push_back(shell(t, 131, 10, [](double y) { return hw(y) + 4.5; }));
        parts.push_back(fill(
            [](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, kCx, 133);
                // Squashing the blob to 0.22 turns a radius of 48 into a half-height of about
                // 10.6, like a flower seen from a low angle. Cairo keeps the path's points already
                // transformed, so after the restore the shape stays flat while a later outline is
                // even in width.
                cairo_scale(cr, 1, 0.22);
                blob(cr, 0, 0, 48, 0.1, 9);
                cairo_restore(cr);
            },
            t, 0.65));
        break;
    case Body::Rings: // stacked rings at the foot
        parts.push_back(shell(t, 120, 8, [](double y) { return hw(y) + 4.5; }));
        // The discs span 116 to 126, 125 to 136 and 135 to 145, each overlapping the next by 1 and
        // growing by 5 on each side. The first hides the end of the shell at 120.
        parts.push_back(footDisc(t, 116, base, 10));
        parts.push_back(footDisc(t, 125, base + 5, 11));
        parts.push_back(footDisc(t, 135, base + 10, 10));
        break;
    case Body::Facets: // a cut-glass cup, straight-sided with a wide heel
        // The heel begins at 112 and widens by half a point per point down, adding 13.5 by the
        // base at 139.
        parts.push_back(shell(t, 139, 3, [](double y) { return y < 112 ? hw(y) + 5 : hw(y) + 5 + (y - 112) * 0.5; }));
        break;
    case Body::Trophy: // a trophy cup with two handles
        for (double s : {-1.0, 1.0}) parts.push_back(handle(t, s, 22, 84));
        parts.push_back(knotShell(t, 122, 18, {{{kTop, 57}}, {{70, 55}}, {{122, 44}}}));
        // The stem from 118 to 138 overlaps the bowl above and the foot below by 4 each.
        parts.push_back(fill([](cairo_t* cr) { roundedRect(cr, kCx - 14, 118, 28, 20, 6); }, t, 0.65));
        parts.push_back(footDisc(t, 134, 36, 10));
        break;
    case Body::Jar: // a jam jar: narrow neck band, round lower body
        parts.push_back(knotShell(t, 138, 20, {{{kTop, 57}}, {{22, 55}}, {{34, 58}}, {{100, 66}}, {{138, 58}}}));
        parts.push_back(fill([](cairo_t* cr) { roundedRect(cr, kCx - 59, 4, 118, 14, 5); }, t, 0.7));
        break;
    case Body::Trumpet: // flares out wide at the lip
        parts.push_back(knotShell(t, 137, 10, {{{kTop, 68}}, {{38, 55}}, {{137, 47}}}));
        break;
    case Body::Box: // a square carton-like cup
        parts.push_back(shell(t, 138, 5, [](double) { return 60.0; }));
        break;
    case Body::Wavy: // soft ripples down the sides
        // The ripple repeats every 32 points and swings the wall between 3.5 and 10.5 outside the
        // interior; the shell's minimum of 4 flattens the deepest dips a little.
        parts.push_back(
            shell(t, 138, 12, [](double y) { return hw(y) + 7 + 3.5 * std::sin((y - kTop) / 16.0 * kPi); }));
        break;
    case Body::HeartMug: { // a mug whose handle is a heart
        parts.push_back(shell(t, 137, 12, [](double y) { return hw(y) + 5; }));
        parts.push_back(fill([](cairo_t* cr) { heart(cr, kCx + 54, 64, 32); }, t, 0.65));
        break;
    }
    case Body::Mason: // a mason jar with a side handle
        parts.push_back(handle(t, -1, 44, 110));
        // The wall steps out at y = 26 to form the shoulder. Above it the 3.5 is raised to 4 by
        // the shell's minimum.
        parts.push_back(shell(t, 138, 14, [](double y) { return y < 26 ? hw(y) + 3.5 : hw(y) + 7; }));
        break;
    }
    return parts;
}

// Details drawn over the finished body: facet lines, screw threads, the
// heart handle's hole.
void bodyDetails(cairo_t* cr, const CupLook& c, double line) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (c.body) {
    case Body::Facets:
        // Each line keeps the same fraction of the width at both ends. The larger allowance at the
        // bottom, 12 against 2, makes the outer lines lean out with the heel.
        for (double f : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
            cairo_move_to(cr, kCx + f * (hw(kTop + 6) + 2), kTop + 6);
            cairo_line_to(cr, kCx + f * (hw(kBottom) + 12), 135);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
        cairo_set_line_width(cr, 2.4 * line);
        cairo_stroke(cr);
        break;
    case Body::Mason:
    case Body::Jar:
        // The threads lie at 26 and 32 on the jar, under its neck band that ends at 18, and at 16
        // and 23 on the mason jar, above its shoulder at 26.
        for (double y : {c.body == Body::Jar ? 26.0 : 16.0, c.body == Body::Jar ? 32.0 : 23.0}) {
            cairo_move_to(cr, kCx - hw(y) - 5, y);
            cairo_curve_to(cr, kCx - 20, y + 3, kCx + 20, y + 3, kCx + hw(y) + 5, y - 1);
        }
        setColor(cr, pal::outline, 0.45);
        cairo_set_line_width(cr, 1.2 * line);
        cairo_stroke(cr);
        break;
    case Body::HeartMug:
        heart(cr, kCx + 55, 63, 13);
        // CLEAR erases to transparent, cutting a real hole instead of painting one, so this has to
        // follow the drawing of the parts. It removes whatever the surface held there, not just
        // the glass. OVER must be back before the stroke, or the hole's outline would be erased as
        // well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        stroke(cr, 1.6 * line);
        break;
    case Body::Box:
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, kCx + s * 56, kTop + 10);
            cairo_line_to(cr, kCx + s * 56, 130);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_set_line_width(cr, 2 * line);
        cairo_stroke(cr);
        break;
    default: break;
    }
    cairo_restore(cr);
}

// Patterns sit on the front of the cup, inside its outline.
void pattern(cairo_t* cr, const CupLook& c, double line) {
    cairo_save(cr);
    // With this clip in place the patterns can run past the edges of the glass and be trimmed to
    // its shape. The restore at the end lifts it again.
    vessels::cupInterior(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double a = 0.55;
    switch (c.pattern) {
    case Pattern::Dots:
        for (int r = 0; r < 6; ++r)
            for (int k = -4; k <= 4; ++k) {
                // Odd rows move right by 9, half a column, to stagger the dots.
                circle(cr, kCx + k * 18 + (r % 2) * 9, 22 + r * 19, 4.5);
                setColor(cr, c.accent, a);
                cairo_fill(cr);
            }
        break;
    case Pattern::Stripes:
        for (int k = -3; k <= 3; ++k) {
            // Spacing shrinks from 16 at the top to 12.5 at the bottom so the stripes follow the
            // taper; the outermost go from 48 to 37.5 off centre.
            cairo_move_to(cr, kCx + k * 16, kTop);
            cairo_line_to(cr, kCx + k * 12.5, kBottom + 8);
        }
        setColor(cr, c.accent, a);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        break;
    case Pattern::Hearts:
    case Pattern::Stars:
        // Rows alternate four and three motifs, all whole inside the cup.
        for (int r = 0; r < 3; ++r) {
            const int n = r % 2 ? 3 : 4;
            for (int k = 0; k < n; ++k) {
                // Centres each row whatever its count: four motifs sit at -33, -11, 11 and 33,
                // three at -22, 0 and 22.
                const double x = kCx + (k - (n - 1) / 2.0) * 22, y = 32 + r * 34;
                if (c.pattern == Pattern::Hearts) heart(cr, x, y, 13);
                else star(cr, x, y, 8, 3.8, 5, r * 12);
                setColor(cr, c.accent, c.pattern == Pattern::Hearts ? 0.7 : 0.8);
                cairo_fill_preserve(cr);
                setColor(cr, pal::outline, 0.5);
                cairo_set_line_width(cr, 0.9 * line);
                cairo_stroke(cr);
            }
        }
        break;
    case Pattern::Sleeve:
        // The band spans 56 to 94, so its middle is 75, where the heart goes.
        roundedRect(cr, kCx - 60, 56, 120, 38, 4);
        setColor(cr, c.accent, 0.85);
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline, 0.8);
        cairo_set_line_width(cr, 1.4 * line);
        cairo_stroke(cr);
        heart(cr, kCx, 75, 20);
        paintFlat(cr, pal::white, 1.2 * line);
        break;
    case Pattern::Zigzag:
        for (double y : {40.0, 90.0}) {
            // Twelve steps of 10 cross from -60 to 60. Even steps rise by 9 and odd ones return to
            // y.
            cairo_move_to(cr, kCx - 60, y);
            for (int k = 0; k < 12; ++k) cairo_line_to(cr, kCx - 60 + (k + 1) * 10, y + ((k % 2) ? 0 : -9));
        }
        setColor(cr, c.accent, 0.75);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        break;
    case Pattern::Candy:
        for (double x = -80; x < 80; x += 24) {
            // Each stripe leans 50 to the right on its way up. Both ends run past the interior so
            // that the clip, not the line's square end, shapes them.
            cairo_move_to(cr, kCx + x, kBottom + 10);
            cairo_line_to(cr, kCx + x + 50, kTop - 4);
        }
        setColor(cr, c.accent, a);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        break;
    case Pattern::None: break;
    }
    cairo_restore(cr);
}

void shine(cairo_t* cr, double line) {
    cairo_new_path(cr);
    // Traces the left wall 7 inside the interior, so the highlight bends with the glass.
    for (double y = kTop + 12; y <= kBottom - 14; y += 1) cairo_line_to(cr, kCx - hw(y) + 7, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    // The square root lets highlights grow more slowly than outlines: a `line` of 4 only doubles
    // them.
    cairo_set_line_width(cr, 5 * std::sqrt(line));
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (double y = kTop + 16; y <= kTop + 40; y += 1) cairo_line_to(cr, kCx + hw(y) - 8, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2.5 * std::sqrt(line));
    cairo_stroke(cr);
}

void rim(cairo_t* cr, const CupLook& c, double line) {
    // The ellipse reaches 3 past the interior on each side, so it lies over most of the wall's
    // thickness at the lip.
    const double rx = hw(kTop) + 3;
    ellipse(cr, kCx, kTop, rx, 3.5);
    setColor(cr, shade(c.tint, 0.6), 0.7);
    cairo_fill_preserve(cr);
    stroke(cr, 1.3 * line);
}

// These two bodies already have a band at the lip from partsFor(), and a second rim would be drawn
// across it.
bool hasOwnRim(Body b) { return b == Body::Bucket || b == Body::Jar; }

} // namespace

void drawCup(cairo_t* cr, int index, double line) {
    // Numbers start at 1, and kCupCount + 1 wraps round to the first cup. The index must be at
    // least 1, since 0 would give a subscript of -1.
    const CupLook& c = kCups[(index - 1) % vessels::kCupCount];
    cairo_save(cr);
    shapes::drawParts(
        cr, partsFor(c), kLine * 1.1 * line, [](cairo_t* x) { vessels::cupInterior(x); }, c.tint, 0.12);
    // The order matters from here on: details may cut through the finished glass, the pattern
    // covers the front, and the interior's edge, the shine and the rim must stay visible above the
    // pattern.
    bodyDetails(cr, c, line);
    pattern(cr, c, line);
    vessels::cupInterior(cr);
    setColor(cr, pal::outline, 0.4);
    cairo_set_line_width(cr, 1.1 * line);
    cairo_stroke(cr);
    shine(cr, line);
    if (!hasOwnRim(c.body)) rim(cr, c, line);
    cairo_restore(cr);
}

} // namespace resgen::art
