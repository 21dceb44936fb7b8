// The familiar sticker pictures: star, heart, flower, sun, rainbow, cat,
// bear, bunny, butterfly, cloud, moon and crown first, then a few twists on
// them (rain cloud, daisy, sun with sunglasses) and three small things.
#include "families/deco_sticker_art.h"

namespace resgen::deco::sticker {
namespace {

using namespace resgen::style;

// ---- outlines shared by a picture and its twists ---------------------------

void starShape(cairo_t* cr) { star(cr, 0, 3, 48, 23, 5, 0, 0.45); }
void heartShape(cairo_t* cr) { heart(cr, 0, 2, 92); }
void sunShape(cairo_t* cr) { star(cr, 0, 0, 48, 36, 12, 0, 0.7); }
// Traces the head and both ears as one path and leaves the painting to catArt. The factor s runs
// over -1 and 1, so each ear is the mirror image of the other. The head ellipse tops out at 6 - 36
// = -30, and the ear tips at -44 stand 14 units above it.
void catShape(cairo_t* cr) {
    ellipse(cr, 0, 6, 44, 36);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 40, -6);
        cairo_line_to(cr, s * 36, -44);
        cairo_line_to(cr, s * 10, -28);
        cairo_close_path(cr);
    }
}
// Puts three circles and a rounded bar into one path. The pieces overlap, so stroking this path as
// it stands would also draw the arcs inside the cloud. That is why cloudArt hands it to paintUnion
// instead of painting it directly.
void cloudShape(cairo_t* cr) {
    circle(cr, -24, 8, 20);
    circle(cr, 0, -6, 26);
    circle(cr, 24, 6, 20);
    roundedRect(cr, -40, 4, 80, 26, 13);
}
void moonShape(cairo_t* cr) {
    // Outer disc minus a disc shifted up and right; the arcs meet where the
    // two circles cross.
    const double r1 = 42, cx2 = 18, cy2 = -12, r2 = 34;
    // The second centre lies d = 21.6 units from the first, in direction base, about -34 degrees.
    // The two circles must cross, which needs d between r1 - r2 = 8 and r1 + r2 = 76. Outside that
    // range the acos below gets an argument beyond 1 or -1 and every angle becomes NaN.
    const double d = std::hypot(cx2, cy2), base = std::atan2(cy2, cx2);
    // Law of cosines in the triangle of the two centres and a crossing point: 1076 / 1817 = 0.592,
    // so half is about 54 degrees. The crossings, seen from the first centre, are then at about 20
    // and -87 degrees.
    const double half = std::acos((r1 * r1 + d * d - r2 * r2) / (2 * r1 * d));
    const double a1 = base + half, a2 = base - half;
    // The same two crossing points seen from the second centre, about 51 and -118 degrees. Both
    // pairs of angles must describe the same points, or the arcs would be joined by stray straight
    // lines.
    const double b1 = std::atan2(r1 * std::sin(a1) - cy2, r1 * std::cos(a1) - cx2);
    const double b2 = std::atan2(r1 * std::sin(a2) - cy2, r1 * std::cos(a2) - cx2);
    cairo_new_sub_path(cr);
    // Runs the long way round the left side, from 20 to about 273 degrees. The negative arc that
    // follows comes back along the left edge of the second disc, which leaves a crescent.
    cairo_arc(cr, 0, 0, r1, a1, a2 + 2 * kPi);
    cairo_arc_negative(cr, cx2, cy2, r2, b2, b1);
    cairo_close_path(cr);
}

// ---- the pictures ------------------------------------------------------------

void starArt(const Pen& p, int v) {
    // The palette is indexed by v without a check, here and in the other pictures that have a
    // five-colour table, so v has to stay within 0 to 4.
    static const Rgb c[] = {pal::lemon, pal::pink, pal::sky, pal::mint, pal::orange};
    starShape(p.cr);
    p.paint(c[v], 0.5);
    cuteFace(p, 0, 8, 34);
}

void heartArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::cherry, pal::pink, pal::lilac, pal::tangerine, pal::berry};
    heartShape(p.cr);
    p.paint(c[v], 0.55);
    star(p.cr, 22, -22, 10, 3.5, 4, 0, 0.2);
    style::setColor(p.cr, pal::white);
    cairo_fill(p.cr);
}

void flowerArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::pink, pal::white, pal::lilac, pal::sky, pal::peach};
    // Gives 5, 6, 7, 5 and 6 petals for v = 0 to 4. Petal centres sit 26 units out with radius 18,
    // so the petals reach from 8 to 44 units. The middle disc of radius 20 is painted after them
    // and hides their inner ends.
    const int petals = 5 + v % 3;
    for (int i = 0; i < petals; ++i) {
        const double a = i * 2 * kPi / petals;
        ellipse(p.cr, 26 * std::cos(a), 26 * std::sin(a), 18, 18);
        p.paint(c[v], 0.3);
    }
    circle(p.cr, 0, 0, 20);
    p.paint(pal::lemon, 0.4);
    cuteFace(p, 0, 2, 26, false);
}

void sunArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::lemon, pal::orange, pal::banana, pal::tangerine, pal::lemon};
    sunShape(p.cr);
    p.paint(shade(c[v], -0.05), 0.2);
    circle(p.cr, 0, 0, 30);
    // The disc takes the next colour of the table, and the remainder wraps v = 4 back to entry 0.
    // For v = 0 an orange disc lies on lemon rays.
    p.paint(c[(v + 1) % 5], 0.5);
    cuteFace(p, 0, 3, 36);
    if (v == 4) {
        // Sunglasses.
        cairo_t* cr = p.cr;
        // Both lenses go into one path and are painted together, after the face so that they lie
        // on top of it. The bridge then joins their inner edges at x = -4 and x = 4.
        roundedRect(cr, -22, -10, 18, 11, 5);
        roundedRect(cr, 4, -10, 18, 11, 5);
        p.paint(shade(pal::outline, -0.1), 0.5);
        cairo_move_to(cr, -4, -6);
        cairo_line_to(cr, 4, -6);
        p.stroke(1.6);
    }
}

void rainbowArt(const Pen& p, int v) {
    cairo_t* cr = p.cr;
    static const Rgb bands[] = {pal::cherry, pal::orange, pal::lemon, pal::lime, pal::sky, pal::grape};
    // Odd variants start one colour later. Five of the six colours are used: cherry to sky for
    // even v, orange to grape for odd v.
    const int first = v % 2;
    // Sticker paper under the arch, so the cut runs round the outside only.
    cairo_new_sub_path(cr);
    // The paper has radius 16 while the innermost band ends at 14, so the band overlaps it by 2
    // units and no transparent seam is left between them.
    cairo_arc(cr, 0, 14, 16, kPi, 2 * kPi);
    cairo_close_path(cr);
    style::setColor(cr, pal::white);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        const double r = 44 - i * 6;
        cairo_new_sub_path(cr);
        // With y growing downwards, the angles from pi to 2 pi pass over the top. The negative arc
        // returns along the inner radius, which closes a band 6 units thick. The bands start at
        // radii 44, 38, 32, 26 and 20.
        cairo_arc(cr, 0, 14, r, kPi, 2 * kPi);
        cairo_arc_negative(cr, 0, 14, r - 6, 2 * kPi, kPi);
        cairo_close_path(cr);
        style::setColor(cr, bands[(i + first) % 6]);
        cairo_fill(cr);
    }
    // The outline comes after all five fills and follows only radii 44 and 14, so the colours
    // touch each other without dark lines between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 14, 44, kPi, 2 * kPi);
    cairo_arc_negative(cr, 0, 14, 14, 2 * kPi, kPi);
    cairo_close_path(cr);
    p.stroke();
    static const Rgb cloud[] = {pal::white, pal::white, pal::lilac, pal::sky, pal::pink};
    // The clouds come after the arch so that they stand in front of its feet, and the two small
    // faces go on last.
    for (int s = -1; s <= 1; s += 2) {
        paintUnion(
            p,
            [&] {
                circle(cr, s * 36, 18, 14);
                circle(cr, s * 26, 24, 10);
                circle(cr, s * 46, 24, 9);
            },
            shade(cloud[v], 0.5));
    }
    cuteFace(p, -34, 20, 18, false);
    cuteFace(p, 34, 20, 18, false);
}

void catArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::orange, pal::steel, pal::cream, pal::lilac, pal::peach};
    cairo_t* cr = p.cr;
    catShape(cr);
    p.paint(c[v], 0.3);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 34, -14);
        cairo_line_to(cr, s * 32, -36);
        cairo_line_to(cr, s * 16, -26);
        cairo_close_path(cr);
        style::setColor(cr, pal::pink, 0.8);
        cairo_fill(cr);
        // Three whiskers a side, 6 units apart at the cheek and 9 apart at the tips, so they fan
        // out. For k = -1 the line runs from y = 6 to y = -1. All three are gathered in one path
        // and stroked by a single call.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, s * 22, 12 + k * 6);
            cairo_line_to(cr, s * 42, 8 + k * 9);
        }
        p.line(pal::outline, 1.2, 0.8);
    }
    if (v % 2 == 0) {
        // Tabby stripes on the forehead.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, k * 9, -28);
            cairo_line_to(cr, k * 7, -18);
        }
        p.line(shade(c[v], -0.35), 3.0);
    }
    cuteFace(p, 0, 8, 44);
    // The nose is filled after the face, 2 units below the face's centre, so it ends up on top.
    style::ellipse(cr, 0, 10, 3.5, 2.5);
    style::setColor(cr, pal::pink);
    cairo_fill(cr);
}

void bearArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::caramel, pal::choc, pal::white, pal::pink, pal::lemon};
    cairo_t* cr = p.cr;
    // Ears go first so that the head disc, painted later, covers their lower parts.
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 30, -26, 15);
        p.paint(c[v], 0.2);
        circle(cr, s * 30, -26, 8);
        // White cannot be made any lighter, so the white bear gets a darker inner ear where the
        // other colours get a lighter one.
        style::setColor(cr, shade(c[v], v == 2 ? -0.15 : 0.35));
        cairo_fill(cr);
    }
    circle(cr, 0, 6, 40);
    p.paint(c[v], 0.4);
    ellipse(cr, 0, 18, 16, 12);
    p.paint(shade(c[v], 0.5), 0.0);
    ellipse(cr, 0, 12, 5, 3.5);
    style::setColor(cr, pal::outline);
    cairo_fill(cr);
    cuteFace(p, 0, 4, 46);
}

void bunnyArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::white, pal::pink, pal::lilac, pal::peach, pal::sky};
    cairo_t* cr = p.cr;
    // Each ear is painted with its pink inside before the head, which then covers the lower ends.
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 15, -26, 11, 26);
        p.paint(shade(c[v], 0.3), 0.2);
        ellipse(cr, s * 15, -24, 5, 18);
        style::setColor(cr, pal::pink, 0.9);
        cairo_fill(cr);
    }
    ellipse(cr, 0, 16, 38, 32);
    p.paint(shade(c[v], 0.3), 0.4);
    cuteFace(p, 0, 18, 40);
    // A bow on one ear.
    const Rgb bow = candyColour(v + 2);
    // The bow is two mirrored triangles that meet at (22, -12), a point on the right ear, whose
    // ellipse spans x = 4 to 26.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, 22, -12);
        cairo_line_to(cr, 22 + s * 11, -18);
        cairo_line_to(cr, 22 + s * 11, -6);
        cairo_close_path(cr);
        p.paint(bow, 0.2);
    }
}

void butterflyArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::sky, pal::pink, pal::lemon, pal::mint, pal::grape};
    cairo_t* cr = p.cr;
    // The second colour is two places further on, wrapping at the end: v = 0 pairs sky with lemon,
    // v = 4 pairs grape with pink. Each wing carries a spot in a tint of the other wing's colour.
    const Rgb a = c[v], b = c[(v + 2) % 5];
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 24, -16, 24, 22);
        p.paint(a, 0.4);
        ellipse(cr, s * 18, 20, 17, 18);
        p.paint(b, 0.3);
        circle(cr, s * 26, -16, 8);
        style::setColor(cr, shade(b, 0.4));
        cairo_fill(cr);
        circle(cr, s * 18, 22, 5);
        style::setColor(cr, shade(a, 0.4));
        cairo_fill(cr);
        cairo_move_to(cr, s * 2, -30);
        cairo_curve_to(cr, s * 4, -40, s * 10, -46, s * 14, -46);
        p.stroke(1.8);
    }
    // The body is painted last, over the line where the left and right wings meet. The antennae
    // start at its top edge, y = -30.
    roundedRect(cr, -5, -30, 10, 62, 5);
    p.paint(pal::choc, 0.2);
}

void cloudArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::white, pal::sky, pal::pink, pal::lilac, pal::mint};
    cairo_t* cr = p.cr;
    paintUnion(
        p, [&] { cloudShape(cr); }, shade(c[v], 0.55));
    cuteFace(p, 0, 8, 40);
    if (v % 2 == 1) {
        // Raindrops or hearts falling underneath.
        for (int i = -1; i <= 1; ++i) {
            // Only v = 1 and v = 3 get here: v = 3 draws pink hearts and v = 1 sky-coloured drops,
            // at x = -20, 0 and 20.
            if (v == 3) heart(cr, i * 20, 42, 10);
            else drop(cr, i * 20, 44, 4.5);
            p.paint(v == 3 ? pal::pink : pal::sky, 0.3);
        }
    }
}

void moonArt(const Pen& p, int v) {
    static const Rgb c[] = {pal::lemon, pal::banana, pal::peach, pal::lilac, pal::sky};
    cairo_t* cr = p.cr;
    moonShape(cr);
    p.paint(c[v], 0.4);
    // A sleepy face.
    cairo_new_sub_path(cr);
    // Angles between 0 and pi lie below the centre because y grows downwards, so this arc is a
    // closed eyelid. Eye, mouth and cheek sit on the left, where the crescent is; its hollow holds
    // the star.
    cairo_arc(cr, -22, 0, 5, 0.1 * kPi, 0.9 * kPi);
    p.line(pal::outline, 2.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -14, 14, 5, 0.15 * kPi, 0.85 * kPi);
    p.line(pal::outline, 2.0);
    style::ellipse(cr, -30, 10, 5, 3);
    style::setColor(cr, pal::cherry, 0.3);
    cairo_fill(cr);
    star(cr, 28, 8, 12, 5, 5, 0, 0.4);
    // A lemon moon gets an orange star, because a lemon one would not stand out from it.
    p.paint(v == 0 ? pal::orange : pal::lemon, 0.4);
}

// Four small things: crown, balloon, fish and ice-cream cone.
void miscShape(cairo_t* cr, int v) {
    switch (v) {
    case 0: // crown
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -40, 26);
        cairo_line_to(cr, -44, -22);
        cairo_line_to(cr, -20, 0);
        cairo_line_to(cr, 0, -34);
        cairo_line_to(cr, 20, 0);
        cairo_line_to(cr, 44, -22);
        cairo_line_to(cr, 40, 26);
        cairo_close_path(cr);
        break;
    case 1: // balloon
        ellipse(cr, 0, -10, 32, 38);
        break;
    case 2: // fish
        ellipse(cr, -6, 0, 36, 26);
        cairo_new_sub_path(cr);
        // The tail's point lies at x = 24, 6 units inside the body's right end at x = 30, so body
        // and tail join without a gap.
        cairo_move_to(cr, 24, 0);
        cairo_line_to(cr, 46, -22);
        cairo_line_to(cr, 46, 22);
        cairo_close_path(cr);
        break;
    default: // ice-cream cone
        circle(cr, 0, -16, 28);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -24, -6);
        cairo_line_to(cr, 24, -6);
        cairo_line_to(cr, 0, 46);
        cairo_close_path(cr);
        break;
    }
}

void miscArt(const Pen& p, int v) {
    cairo_t* cr = p.cr;
    switch (v) {
    case 0:
        miscShape(cr, 0);
        p.paint(pal::lemon, 0.5);
        for (int i = -1; i <= 1; ++i) {
            circle(cr, i * 20, 12, 5);
            p.paint(i == 0 ? pal::cherry : pal::sky, 0.5);
        }
        // These centres repeat the three crown tips from miscShape, so they have to move whenever
        // the tips do.
        circle(cr, 0, -34, 5);
        circle(cr, -44, -22, 5);
        circle(cr, 44, -22, 5);
        p.paint(pal::pink, 0.3);
        break;
    case 1:
        // The string starts at the balloon's lowest point, -10 + 38 = 28, and is drawn before it.
        // The knot comes last and covers the join.
        cairo_move_to(cr, 0, 28);
        cairo_curve_to(cr, -8, 36, 8, 40, 0, 48);
        p.stroke(1.8);
        miscShape(cr, 1);
        p.paint(pal::cherry, 0.6);
        cairo_move_to(cr, -5, 28);
        cairo_line_to(cr, 5, 28);
        cairo_line_to(cr, 0, 22);
        cairo_close_path(cr);
        p.paint(pal::cherry, 0.0);
        break;
    case 2:
        miscShape(cr, 2);
        p.paint(pal::orange, 0.4);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -4 + i * 10, 0, 12, -0.35 * kPi, 0.35 * kPi);
            p.line(shade(pal::orange, -0.3), 1.6, 0.8);
        }
        dot(p, -24, -6, 5, pal::outline);
        dot(p, -22.5, -7.5, 1.8, pal::white);
        break;
    default:
        // The cone is painted before the scoop, which reaches down to y = 12 and so hides the
        // cone's rim at y = -6 and the tops of the waffle lines.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -24, -6);
        cairo_line_to(cr, 24, -6);
        cairo_line_to(cr, 0, 46);
        cairo_close_path(cr);
        p.paint(pal::caramel, 0.2);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 10 - 6, -6);
            cairo_line_to(cr, i * 5 + 8, 26);
        }
        p.line(shade(pal::caramel, -0.3), 1.2, 0.7);
        blob(cr, 0, -16, 28, 0.05, 6);
        p.paint(pal::pink, 0.5);
        cuteFace(p, 0, -14, 30);
        break;
    }
}

// Art is a plain function pointer with no room for a variant number, so the number is fixed as a
// template argument and each pair of picture and variant becomes its own function. A lambda that
// captured v could not be converted to Art.
template <void (*F)(const Pen&, int), int V>
void as(const Pen& p) {
    F(p, V);
}

} // namespace

// The order here decides the sticker numbers. ordered() keeps the first twelve entries as stickers
// 1 to 12, so at least twelve must be present, and feeds the rest in at every sixth turn. Adding
// or removing an entry changes the total, and ordered() then throws unless kCount changes with it.
std::vector<Art> classics() {
    return {as<starArt, 0>, as<heartArt, 0>, as<flowerArt, 0>, as<sunArt, 0>, as<rainbowArt, 0>, as<catArt, 0>,
            as<bearArt, 0>, as<bunnyArt, 0>, as<butterflyArt, 0>, as<cloudArt, 0>, as<moonArt, 0>, as<miscArt, 0>,
            // after the first twelve
            as<miscArt, 1>, as<miscArt, 2>, as<miscArt, 3>, as<cloudArt, 1>, as<flowerArt, 1>, as<sunArt, 4>};
}

} // namespace resgen::deco::sticker
