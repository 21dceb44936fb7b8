// The studio's 24 stamps, packed into DrawResources/stamp/stamp.plist.
// Each is a sticker-like picture printed at full size on the canvas.
#include "core/Registry.h"
#include "core/Style.h"
#include "shapes/Backdrop.h"
#include "shapes/Treats.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace resgen;
using namespace resgen::style;

// Draws 24 pictures with cairo, each on its own transparent square of kS by kS units with kC as
// the middle, then hands them over as the named frames of one atlas. A drawing function builds a
// path and fills or strokes it before starting the next, and later shapes cover earlier ones, so
// the order of statements is the order of depth. The face helpers eyes, smile and cheeks are
// shared by several pictures and go on after the body. Many coordinates are plain numbers measured
// in the 80-unit square, so changing kS alone would not rescale the art.
constexpr double kS = 80, kC = 40;
constexpr double kPi = 3.14159265358979323846;

// The gap is half the distance between the eyes: they sit at cx - gap and cx + gap. The white
// glint is moved left and up for both eyes rather than mirrored, so the light seems to come from
// one side. With r = 3 the glint is 0.9 left, 1.05 up and 1.05 in radius.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r = 3) {
    for (double s : {-1.0, 1.0}) {
        circle(cr, cx + s * gap, cy, r);
        setColor(cr, pal::outline);
        cairo_fill(cr);
        circle(cr, cx + s * gap - r * 0.3, cy - r * 0.35, r * 0.35);
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
}

// With y pointing down, the arc from 0.2 pi to 0.8 pi passes through the lowest point of the
// circle, which gives a smile and not a frown. For r = 5 the corners lie about 2.9 below cy and
// the middle 5 below. The path is cleared first because cairo_arc would otherwise draw a line from
// any current point to the arc's start.
void smile(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0.2 * kPi, 0.8 * kPi);
    stroke(cr, 2.2);
}

void cheeks(cairo_t* cr, double cx, double cy, double gap) {
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, cx + s * gap, cy, 4, 2.6);
        setColor(cr, pal::pink, 0.8);
        cairo_fill(cr);
    }
}

void starStamp(cairo_t* cr) {
    star(cr, kC, kC + 2, 34, 16, 5, 0, 0.45);
    paint(cr, pal::lemon, {2.5, 0.2, 0.5});
    eyes(cr, kC, kC, 7);
    smile(cr, kC, kC + 4, 5);
}

void heartStamp(cairo_t* cr) {
    heart(cr, kC, kC + 2, 68);
    paint(cr, pal::cherry, {2.5, 0.2, 0.5});
}

void flowerStamp(cairo_t* cr) {
    // Six petals at 60 degree steps, the first pointing straight up. Each is moved 21 out from the
    // middle and turned so that its long half-axis of 15 points outward, which puts the petal tips
    // 36 from the middle and leaves 4 units to the canvas edge.
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 - kPi / 2;
        cairo_save(cr);
        cairo_translate(cr, kC + 21 * std::cos(a), kC + 21 * std::sin(a));
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, 15, 11.5);
        cairo_restore(cr);
    }
    // cairo_restore brings back the transform but leaves the path alone, so all six petals are
    // still in the path and are coloured by this one call.
    paintMerged(cr, pal::pink, {2.5, 0.15, 0.4});
    // A soft crease between neighbouring petals.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The extra pi / 6 turns these lines halfway between two petals. They start 14 from the
    // middle, just outside the disc of radius 13 that is painted afterwards over the inner ends of
    // the petals.
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3 - kPi / 2 + kPi / 6;
        cairo_move_to(cr, kC + 14 * std::cos(a), kC + 14 * std::sin(a));
        cairo_line_to(cr, kC + 25 * std::cos(a), kC + 25 * std::sin(a));
    }
    setColor(cr, pal::outline, 0.35);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    circle(cr, kC, kC, 13);
    paint(cr, pal::lemon, {2.2, 0.15, 0.5});
}

void sunStamp(cairo_t* cr) {
    star(cr, kC, kC, 37, 26, 12, 0, 0.5);
    paint(cr, pal::orange, {2.5, 0.15, 0.3});
    circle(cr, kC, kC, 24);
    paint(cr, pal::lemon, {2.2, 0.15, 0.5});
    eyes(cr, kC, kC - 3, 8);
    smile(cr, kC, kC + 2, 8);
    cheeks(cr, kC, kC + 6, 15);
}

void cloudStamp(cairo_t* cr) {
    cairo_push_group(cr);
    circle(cr, 22, 46, 15);
    circle(cr, 40, 34, 20);
    circle(cr, 59, 45, 15);
    roundedRect(cr, 10, 42, 62, 20, 10);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Outline the merged cloud by redrawing its pieces' union edge.
    cairo_push_group(cr);
    // The path is built twice because cairo_stroke empties it. The first pass strokes the edge of
    // every piece, including the parts that run through the inside of the cloud. The second fills
    // the same pieces white on top, which hides those inner lines and the inner half of the
    // stroke, so 2.5 of the 5 units remain as an outline around the whole.
    for (int pass = 0; pass < 2; ++pass) {
        circle(cr, 22, 46, 15);
        circle(cr, 40, 34, 20);
        circle(cr, 59, 45, 15);
        roundedRect(cr, 10, 42, 62, 20, 10);
        if (pass == 0) {
            setColor(cr, pal::outline);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        } else {
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            setColor(cr, pal::white);
            cairo_fill(cr);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    eyes(cr, 40, 44, 8, 2.5);
    cheeks(cr, 40, 50, 15);
}

void rainbowStamp(cairo_t* cr) {
    const Rgb bands[] = {pal::cherry, pal::orange, pal::lemon, pal::leaf, pal::sky, pal::grape};
    cairo_new_path(cr);
    // Half a ring: over the top at radius 34, then back at radius 10 in the opposite direction, so
    // the two arcs form one closed band. The angles from pi to 2 pi are the upper half because y
    // points down.
    cairo_arc(cr, kC, 60, 34, kPi, 2 * kPi);
    cairo_arc_negative(cr, kC, 60, 10, 2 * kPi, kPi);
    cairo_close_path(cr);
    stroke(cr, 5);
    // The bands have radii 30, 26, 22, 18, 14 and 10. They are 4 apart but 4.4 wide, so neighbours
    // overlap slightly and no background shows between them.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kC, 60, 30 - i * 4, kPi, 2 * kPi);
        setColor(cr, bands[i]);
        cairo_set_line_width(cr, 4.4);
        cairo_stroke(cr);
    }
    // The clouds come last because they sit over the flat ends of the bands at y = 60.
    for (double x : {14.0, 66.0}) backdrop::cloud(cr, x, 60, 8);
}

void butterflyStamp(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, kC + s * 17, 28, 16, 17);
        paint(cr, pal::sky, {2.2, 0.15, 0.4});
        ellipse(cr, kC + s * 14, 54, 12, 12);
        paint(cr, pal::lilac, {2.2, 0.15, 0.4});
        circle(cr, kC + s * 18, 28, 5);
        setColor(cr, pal::white, 0.8);
        cairo_fill(cr);
    }
    // The wings stop short of the middle, the upper pair by 1 unit and the lower pair by 2. The
    // body spans x 36 to 44 and is painted after them, so it closes that gap.
    roundedRect(cr, kC - 4, 20, 8, 44, 4);
    paint(cr, pal::choc, {2, 0.1, 0.3});
    cairo_move_to(cr, kC - 2, 21);
    cairo_curve_to(cr, kC - 6, 12, kC - 10, 10, kC - 12, 8);
    cairo_move_to(cr, kC + 2, 21);
    cairo_curve_to(cr, kC + 6, 12, kC + 10, 10, kC + 12, 8);
    stroke(cr, 2);
}

void catStamp(cairo_t* cr) {
    // Both ears go into one path and are painted before the head, which then hides nearly all of
    // their lower edges. The head reaches up to y = 17, while the ear tips are at y = 8.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kC + s * 30, 34);
        cairo_line_to(cr, kC + s * 28, 8);
        cairo_line_to(cr, kC + s * 10, 20);
        cairo_close_path(cr);
    }
    paint(cr, pal::orange, {2.5, 0.1, 0});
    ellipse(cr, kC, 44, 32, 27);
    paint(cr, pal::orange, {2.5, 0.15, 0.4});
    eyes(cr, kC, 40, 11, 3.5);
    cheeks(cr, kC, 50, 19);
    cairo_move_to(cr, kC - 3, 48);
    cairo_line_to(cr, kC + 3, 48);
    cairo_line_to(cr, kC, 51);
    cairo_close_path(cr);
    paintFlat(cr, pal::pink, 1.2);
    for (double s : {-1.0, 1.0})
        for (double dy : {-2.0, 3.0}) {
            // Each side gets two whiskers, from x 24 to 36 off the middle, so they stick out 4
            // units past the head's half-width of 32. For dy = -2 the line rises from 48 to 44.8;
            // for dy = 3 it is almost level, from 53 to 52.8.
            cairo_move_to(cr, kC + s * 24, 50 + dy);
            cairo_line_to(cr, kC + s * 36, 48 + dy * 1.6);
        }
    stroke(cr, 1.4);
}

void cherryStamp(cairo_t* cr) {
    // The stems meet at (52, 10) and are drawn first, so the leaf covers the join and the fruits
    // cover the lower ends. The fruits, 30 apart with radius 15, just touch at x = 39.
    cairo_move_to(cr, 24, 52);
    cairo_curve_to(cr, 30, 30, 40, 16, 52, 10);
    cairo_move_to(cr, 54, 50);
    cairo_curve_to(cr, 52, 34, 52, 20, 52, 10);
    stroke(cr, 3);
    blob(cr, 56, 14, 9, 0.0, 1);
    cairo_new_path(cr);
    ellipse(cr, 62, 12, 11, 5);
    paint(cr, pal::leaf, {2, 0.1, 0.3});
    for (double x : {24.0, 54.0}) {
        circle(cr, x, 58, 15);
        paint(cr, pal::cherry, {2.5, 0.2, 0.6});
    }
}

void strawberryStamp(cairo_t* cr) {
    cairo_move_to(cr, kC, 74);
    cairo_curve_to(cr, 10, 60, 8, 22, kC, 22);
    cairo_curve_to(cr, 72, 22, 70, 60, kC, 74);
    cairo_close_path(cr);
    paint(cr, pal::cherry, {2.5, 0.2, 0.5});
    for (int r = 0; r < 4; ++r)
        for (int k = -2; k <= 2; ++k) {
            // Odd rows are shifted by half a step of 9, which staggers the seeds.
            const double x = kC + k * 9 + (r % 2) * 4.5, y = 34 + r * 10;
            // The allowed distance from the middle shrinks by 4 per row to follow the narrowing
            // fruit. The limits 22, 18, 14 and 10 leave 5, 4, 3 and 2 seeds; in odd rows this also
            // drops the extra seed that the shift pushes out on the right.
            if (std::abs(x - kC) > 22 - r * 4) continue;
            ellipse(cr, x, y, 1.5, 2.2);
            setColor(cr, pal::banana);
            cairo_fill(cr);
        }
    star(cr, kC, 22, 17, 7, 6, 0, 0.5);
    paint(cr, pal::leaf, {2.2, 0.1, 0.3});
}

void lemonStamp(cairo_t* cr) {
    circle(cr, kC, kC, 34);
    paint(cr, pal::lemon, {2.5, 0.1, 0.3});
    circle(cr, kC, kC, 28);
    paint(cr, pal::banana, {1.4, 0.05, 0.3});
    // The eight spokes are collected in one path and stroked once. Stroking them one by one would
    // add up the 0.9 opacity where they cross in the middle. At 27 long they end just inside the
    // inner disc of radius 28.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        cairo_move_to(cr, kC, kC);
        cairo_line_to(cr, kC + 27 * std::cos(a), kC + 27 * std::sin(a));
    }
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void appleStamp(cairo_t* cr) {
    // The outline starts at the dip under the stem, goes down the left side to the notch at (40,
    // 70) and returns up the right. The control points at y = 10 lift both shoulders above the dip
    // at y = 24.
    cairo_move_to(cr, kC, 24);
    cairo_curve_to(cr, 20, 10, 4, 30, 12, 52);
    cairo_curve_to(cr, 18, 70, 32, 76, kC, 70);
    cairo_curve_to(cr, 48, 76, 62, 70, 68, 52);
    cairo_curve_to(cr, 76, 30, 60, 10, kC, 24);
    cairo_close_path(cr);
    paint(cr, pal::cherry, {2.5, 0.2, 0.55});
    cairo_move_to(cr, kC, 24);
    cairo_curve_to(cr, kC, 16, kC + 2, 10, kC + 5, 6);
    stroke(cr, 3);
    ellipse(cr, kC + 14, 12, 10, 5);
    paint(cr, pal::leaf, {2, 0.1, 0.3});
}

void cupcakeStamp(cairo_t* cr) {
    cairo_move_to(cr, 14, 44);
    cairo_line_to(cr, 66, 44);
    cairo_line_to(cr, 58, 74);
    cairo_line_to(cr, 22, 74);
    cairo_close_path(cr);
    paint(cr, pal::sky, {2.5, 0.15, 0.3});
    // Five pleats, from x = 24 to x = 56. Their lower ends run from 25 to 57, inside the case's
    // bottom edge of 22 to 58, so no clipping is needed.
    for (double x = 24; x < 60; x += 8) {
        cairo_move_to(cr, x, 46);
        cairo_line_to(cr, x + 1, 72);
    }
    setColor(cr, pal::outline, 0.3);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    blob(cr, kC, 36, 26, 0.08, 7, 0.5);
    paint(cr, pal::pink, {2.5, 0.15, 0.5});
    circle(cr, kC, 12, 7);
    paint(cr, pal::cherry, {2.2, 0.2, 0.6});
}

void donutStamp(cairo_t* cr) {
    // With the even-odd rule the inner circle becomes a hole whichever way the two circles run.
    // The dough and then the icing both rely on it, so the rule must stay set until both are
    // painted. The icing's hole is 14 in radius against 11, which leaves a rim of dough showing.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, kC, kC, 34);
    circle(cr, kC, kC, 11);
    paint(cr, pal::caramel, {2.5, 0.15, 0.3});
    blob(cr, kC, kC, 28, 0.07, 8);
    circle(cr, kC, kC, 14);
    paint(cr, pal::pink, {2, 0.15, 0.5});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const Rgb sprinkles[] = {pal::sky, pal::lemon, pal::white, pal::mint};
    for (int k = 0; k < 12; ++k) {
        // The sprinkles are 30 degrees apart and alternate between radius 24 and 21. Each is 4
        // long and tilted 1 radian from the line to the middle, which keeps it on the icing. They
        // are stroked one by one because the colour changes with k.
        const double a = k * kPi / 6 + 0.2, r = k % 2 ? 21 : 24;
        const double x = kC + r * std::cos(a), y = kC + r * std::sin(a);
        cairo_move_to(cr, x - 2 * std::cos(a + 1), y - 2 * std::sin(a + 1));
        cairo_line_to(cr, x + 2 * std::cos(a + 1), y + 2 * std::sin(a + 1));
        setColor(cr, sprinkles[k % 4]);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void lollipopStamp(cairo_t* cr) {
    roundedRect(cr, kC - 3, 40, 6, 38, 3);
    paint(cr, pal::white, {2, 0.1, 0.2});
    circle(cr, kC, 30, 26);
    paint(cr, pal::grape, {2.5, 0.15, 0.5});
    cairo_new_path(cr);
    // The radius grows as 1.3 t over three full turns, to about 24.5 in a disc of 26. Turns lie
    // about 8.2 apart, so grape shows between the 3.5 wide lines. On an empty path the first
    // cairo_line_to acts as a move, so no stray line leads into the spiral.
    for (double t = 0; t < 6 * kPi; t += 0.1) cairo_line_to(cr, kC + t * 1.3 * std::cos(t), 30 + t * 1.3 * std::sin(t));
    setColor(cr, pal::white, 0.85);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void candyStamp(cairo_t* cr) {
    // The wrapper ends point inward to 16 from the middle, inside the sweet's half-width of 20, so
    // the sweet painted next covers their tips.
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kC + s * 16, kC);
        cairo_line_to(cr, kC + s * 36, kC - 16);
        cairo_line_to(cr, kC + s * 36, kC + 16);
        cairo_close_path(cr);
    }
    paint(cr, pal::lemon, {2.2, 0.1, 0.3});
    ellipse(cr, kC, kC, 20, 16);
    paint(cr, pal::orange, {2.5, 0.2, 0.6});
    cairo_save(cr);
    // The ellipse is built again to serve as the clip, which keeps the slanted stripes from
    // running out over the wrappers. The restore at the end lifts the clip.
    ellipse(cr, kC, kC, 20, 16);
    cairo_clip(cr);
    for (double x = -20; x < 20; x += 10) {
        cairo_move_to(cr, kC + x, kC - 16);
        cairo_line_to(cr, kC + x + 10, kC + 16);
    }
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void iceCreamStamp(cairo_t* cr) { treats::iceCreamCone(cr, kC, 44, 62); }

void balloonStamp(cairo_t* cr) {
    // The string starts at y = 58 and the balloon reaches down to 60, so painting the balloon
    // second hides the string's upper end. The knot then goes over both.
    cairo_move_to(cr, kC, 58);
    cairo_curve_to(cr, kC - 6, 66, kC + 6, 70, kC - 2, 78);
    stroke(cr, 1.8);
    ellipse(cr, kC, 32, 24, 28);
    paint(cr, pal::sky, {2.5, 0.2, 0.6});
    cairo_move_to(cr, kC - 4, 64);
    cairo_line_to(cr, kC + 4, 64);
    cairo_line_to(cr, kC, 58);
    cairo_close_path(cr);
    paintFlat(cr, pal::sky, 2);
}

void noteStamp(cairo_t* cr) {
    cairo_move_to(cr, 30, 60);
    cairo_line_to(cr, 30, 16);
    cairo_line_to(cr, 62, 8);
    cairo_line_to(cr, 62, 52);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 9);
    // The path is kept for a second, narrower stroke. Grape at width 5 over outline at width 9
    // leaves a border of 2 on each side. The path stays open, so no line joins the two feet, which
    // the note heads then cover.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::grape);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipse(cr, 22, 62, 11, 8);
    ellipse(cr, 54, 54, 11, 8);
    paint(cr, pal::grape, {2.5, 0.2, 0.5});
}

void crownStamp(cairo_t* cr) {
    cairo_move_to(cr, 10, 62);
    cairo_line_to(cr, 8, 22);
    cairo_line_to(cr, 26, 38);
    cairo_line_to(cr, kC, 14);
    cairo_line_to(cr, 54, 38);
    cairo_line_to(cr, 72, 22);
    cairo_line_to(cr, 70, 62);
    cairo_close_path(cr);
    paint(cr, pal::lemon, {2.5, 0.2, 0.5});
    // All entries must have the same tuple type for the list to be deduced, so the coordinates are
    // written as doubles; an 8 in place of 8.0 would not compile.
    for (auto [x, y, c] :
         {std::tuple{8.0, 20.0, pal::cherry}, std::tuple{kC, 12.0, pal::sky}, std::tuple{72.0, 20.0, pal::mint}}) {
        circle(cr, x, y, 5);
        paint(cr, c, {1.8, 0.1, 0.6});
    }
    roundedRect(cr, 10, 56, 60, 10, 4);
    paint(cr, pal::orange, {2.2, 0.1, 0.3});
}

void moonStamp(cairo_t* cr) {
    cairo_new_path(cr);
    // The outer arc runs round the left side and ends near (55, 11). The inner arc starts close
    // by, near (52, 10), and runs back the other way around a centre shifted right and up, which
    // cuts out the crescent. Closing the path forms the blunt lower tip.
    cairo_arc(cr, kC, kC, 32, 0.35 * kPi, 1.65 * kPi);
    cairo_arc_negative(cr, kC + 16, kC - 6, 24, 1.45 * kPi, 0.62 * kPi);
    cairo_close_path(cr);
    paint(cr, pal::lemon, {2.5, 0.15, 0.5});
    backdrop::sparkle(cr, 62, 58, 7, pal::orange);
    backdrop::sparkle(cr, 64, 26, 5, pal::orange);
}

void fishStamp(cairo_t* cr) {
    cairo_move_to(cr, 56, kC);
    cairo_line_to(cr, 76, 24);
    cairo_line_to(cr, 76, 56);
    cairo_close_path(cr);
    paint(cr, pal::orange, {2.5, 0.1, 0.3});
    ellipse(cr, 36, kC, 28, 20);
    paint(cr, pal::tangerine, {2.5, 0.2, 0.5});
    // A gap of 0 puts both eyes on the same spot, which gives the single eye of a side view.
    eyes(cr, 24, 36, 0, 4);
    for (double x : {38.0, 48.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, kC, 10, -0.4 * kPi, 0.4 * kPi);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void bowStamp(cairo_t* cr) {
    for (double s : {-1.0, 1.0}) {
        cairo_move_to(cr, kC, kC);
        cairo_curve_to(cr, kC + s * 20, 10, kC + s * 40, 16, kC + s * 34, kC + 4);
        cairo_curve_to(cr, kC + s * 30, 64, kC + s * 14, 58, kC, kC);
        cairo_close_path(cr);
    }
    paint(cr, pal::pink, {2.5, 0.15, 0.5});
    for (double s : {-1.0, 1.0}) {
        // Each ribbon starts 3 units on the far side of the middle, so the two cross. Their upper
        // ends lie within the knot's radius of 8 and vanish when the knot is painted last.
        cairo_move_to(cr, kC - 3 * s, kC + 4);
        cairo_line_to(cr, kC + s * 16, 74);
        cairo_line_to(cr, kC + s * 6, 72);
        cairo_close_path(cr);
    }
    paint(cr, pal::berry, {2, 0.1, 0.3});
    circle(cr, kC, kC, 8);
    paint(cr, pal::berry, {2.2, 0.15, 0.5});
}

void smileyStamp(cairo_t* cr) {
    circle(cr, kC, kC, 33);
    paint(cr, pal::lemon, {2.5, 0.2, 0.5});
    eyes(cr, kC, 32, 11, 4.5);
    cairo_new_path(cr);
    // Drawn here and not with smile() because that helper has a fixed line width of 2.2 and a
    // narrower arc.
    cairo_arc(cr, kC, 42, 16, 0.15 * kPi, 0.85 * kPi);
    stroke(cr, 3);
    cheeks(cr, kC, 48, 22);
}

} // namespace

RESGEN_FAMILY("studio_stamps") {
    using Draw = void (*)(cairo_t*);
    // The position in this array decides the file name: entry 0 becomes stamp_1.png and entry 23
    // becomes stamp_24.png. Reordering it changes which picture a name shows.
    const Draw stamps[24] = {starStamp,      heartStamp, flowerStamp,   sunStamp,        cloudStamp,    rainbowStamp,
                             butterflyStamp, catStamp,   cherryStamp,   strawberryStamp, lemonStamp,    appleStamp,
                             cupcakeStamp,   donutStamp, lollipopStamp, candyStamp,      iceCreamStamp, balloonStamp,
                             noteStamp,      crownStamp, moonStamp,     fishStamp,       bowStamp,      smileyStamp};
    std::vector<Canvas> pictures;
    for (Draw d : stamps) {
        pictures.emplace_back(kS, kS);
        // The context is fetched from the canvas just added and used at once, so it does not
        // matter that the vector may move its elements when it grows.
        d(pictures.back().cr());
    }
    std::vector<AtlasFrame> frames;
    // The frames are made in a second loop, when the list of pictures is complete and no longer
    // grows.
    for (int i = 0; i < 24; ++i) frames.emplace_back("stamp_" + std::to_string(i + 1) + ".png", pictures[i]);
    out.atlas("DrawResources/stamp/stamp.plist", frames);
}
