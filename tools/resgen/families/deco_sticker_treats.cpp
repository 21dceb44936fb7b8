// Sweet and fruity stickers: strawberry, cupcake, doughnut, lollipop,
// cherries, watermelon, apple, wrapped sweet, cookie and orange slice.
#include "families/deco_sticker_art.h"

namespace resgen::deco::sticker {
namespace {

using namespace resgen::style;

// Painting order matters here: body, seeds, leaf crown, stalk, then the face, each laid over what
// came before. Coordinates run from the middle of the sticker with y pointing down, and the
// drawings below stay within about 48 units of it, apart from line width.
void strawberry(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 44);
    cairo_curve_to(cr, -30, 36, -44, 0, -38, -16);
    cairo_curve_to(cr, -30, -34, 30, -34, 38, -16);
    cairo_curve_to(cr, 44, 0, 30, 36, 0, 44);
    cairo_close_path(cr);
    p.paint(pal::cherry, 0.45);
    Rand r(7);
    for (int row = 0; row < 4; ++row) {
        for (int i = -2; i <= 2; ++i) {
            const double x = i * 13 + (row % 2) * 6.5 - 3, y = -6 + row * 12;
            // The allowed half-width shrinks by 6 per row to follow the narrowing fruit. Row 0
            // allows 34 and keeps all five seeds, from x -29 to 23. Row 3 allows 16, so of -22.5,
            // -9.5, 3.5, 16.5 and 29.5 just -9.5 and 3.5 remain.
            if (std::abs(x) > 34 - row * 6) continue;
            ellipse(cr, x, y, 1.8, 2.8);
        }
    }
    // The loops only gather ellipses into the path, so this one fill colours every seed at once.
    style::setColor(cr, pal::banana);
    cairo_fill(cr);
    star(cr, 0, -26, 22, 8, 6, 0, 0.4);
    p.paint(pal::leaf, 0.2);
    roundedRect(cr, -2.5, -44, 5, 14, 2.5);
    p.paint(shade(pal::leaf, -0.2), 0.1);
    eyes(p, 0, 6, 12, 4);
    smile(p, 0, 15, 4.5);
    blush(p, 0, 12, 20, 4.5);
}

void cupcake(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -32, 4);
    cairo_line_to(cr, 32, 4);
    cairo_line_to(cr, 24, 44);
    cairo_line_to(cr, -24, 44);
    cairo_close_path(cr);
    p.paint(pal::sky, 0.2);
    // The pleats follow the taper of the case: they stand 9 apart at the top and 7 apart at the
    // foot. The outermost runs from x 27 to 21, inside an edge that goes from 32 to 24. All seven
    // share one path and one stroke.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 9, 8);
        cairo_line_to(cr, i * 7, 42);
    }
    p.line(shade(pal::blue, 0.1), 1.4, 0.7);
    // The icing comes after the case because its lower bar reaches from y -4 to 12 and has to hide
    // the case's top edge at y 4. The callback just lays paths; colour and shading are given once
    // for the four shapes together.
    paintUnion(
        p,
        [&] {
            roundedRect(cr, -38, -4, 76, 16, 8);
            circle(cr, -20, -8, 17);
            circle(cr, 18, -8, 17);
            circle(cr, 0, -20, 19);
        },
        shade(pal::pink, 0.3), 0.45);
    const double sp[][3] = {{-22, -8, 20}, {-6, -24, -40}, {12, -14, 70}, {24, -2, -10}, {-10, 2, 50}, {4, -2, 0}};
    // The count 6 must match the rows of sp. Only odd colour indexes are used, 1, 3, 5 up to 11.
    for (int i = 0; i < 6; ++i) sprinkle(p, sp[i][0], sp[i][1], 7, sp[i][2], candyColour(i * 2 + 1));
    cherry(p, 2, -40, 8);
}

void doughnut(const Pen& p) {
    cairo_t* cr = p.cr;
    circle(cr, 0, 0, 40);
    p.paint(pal::caramel, 0.3);
    // With a radius near 33 on a ring of 40, the icing leaves a rim of dough showing around it.
    blob(cr, 0, -2, 33, 0.07, 7, 0.4);
    p.paint(pal::berry, 0.45);
    for (int i = 0; i < 10; ++i) {
        // Ten sprinkles sit 36 degrees apart, at radius 23 and 26 in turn. Both lie between the
        // hole at 11 and the icing's edge near 33, and they share the icing's centre at y -2.
        const double a = i * 2 * kPi / 10 + 0.3, r = 23 + (i % 2) * 3;
        sprinkle(p, r * std::cos(a), -2 + r * std::sin(a), 7, i * 47, candyColour(i));
    }
    // The hole shows the sticker paper.
    circle(cr, 0, -2, 11);
    p.flat(pal::white, 2);
}

void lollipop(const Pen& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, -4, 8, 8, 40, 4);
    p.paint(pal::white, 0.3);
    circle(cr, 0, -14, 32);
    p.paint(pal::white, 0.2);
    cairo_save(cr);
    circle(cr, 0, -14, 32);
    // Clipping uses up the path, so the disc is laid again for the outline further down. The clip
    // is needed because the spirals end at radius 34.6, outside the disc's 32.
    cairo_clip(cr);
    const Rgb bands[] = {pal::pink, pal::lemon, pal::sky};
    for (int b = 0; b < 3; ++b) {
        cairo_new_sub_path(cr);
        for (int i = 0; i <= 80; ++i) {
            // Each band is a spiral drawn as 80 short lines, started a third of a turn after the
            // last. One full turn takes about 39 steps and moves outwards by 16.5, so neighbouring
            // bands lie 5.5 apart. At 4.5 wide they leave about 1 unit of white between them.
            const double a = i * 0.16 + b * 2 * kPi / 3, r = 1 + i * 0.42;
            const double x = r * std::cos(a), y = -14 + r * std::sin(a);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        p.line(bands[b], 4.5);
    }
    // Drop the clip before outlining, or the outer half of the rim's stroke would be cut away.
    cairo_restore(cr);
    circle(cr, 0, -14, 32);
    p.stroke();
    shine(cr, -12, -28, 8, 5, 0.7);
    // The bow is two triangles mirrored by s that touch at (0, 22). The small circle drawn after
    // them is the knot and covers the point where they meet.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 22);
        cairo_line_to(cr, s * 14, 15);
        cairo_line_to(cr, s * 14, 29);
        cairo_close_path(cr);
        p.paint(pal::cherry, 0.2);
    }
    circle(cr, 0, 22, 4);
    p.paint(pal::cherry, 0.2);
}

void cherries(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb stem = shade(pal::leaf, -0.2);
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 18, 14);
        cairo_curve_to(cr, s * 16, -6, s * 4, -26, 4, -36);
        // Each stem is stroked twice along the same curve: 4.0 wide in the outline colour, then
        // 2.0 wide in green, which leaves a dark edge of 1 unit on either side. Both curves must
        // stay identical. The two stems end at the same point (4, -36), where the leaf is
        // attached.
        p.line(pal::outline, 4.0);
        cairo_move_to(cr, s * 18, 14);
        cairo_curve_to(cr, s * 16, -6, s * 4, -26, 4, -36);
        p.line(stem, 2.0);
    }
    leafShape(p, 4, -36, 26, -20, pal::leaf);
    for (int s = -1; s <= 1; s += 2) {
        // The fruit is painted after the stems so that it covers their lower ends: a stem starts
        // at y 14, while the cherry's top is near y 6.
        blob(cr, s * 18, 24, 18, 0.04, 2, kPi / 2);
        p.paint(pal::cherry, 0.0);
        shine(cr, s * 18 - 7, 17, 6, 4, 0.85);
    }
    happyEyes(p, -18, 24, 6, 3);
    smile(p, 18, 26, 4);
    eyes(p, 18, 20, 6, 2.8);
}

void watermelon(const Pen& p) {
    cairo_t* cr = p.cr;
    // Lays a half disc with its flat side up at y -18. With y pointing down, the arc from 0 to pi
    // passes through the bottom, and closing the path draws the straight top. Rind, pith and flesh
    // are the same shape at 46, 40 and 35.
    auto slice = [&](double r) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, -18, r, 0, kPi);
        cairo_close_path(cr);
    };
    slice(46);
    p.paint(pal::leaf, 0.2);
    slice(40);
    p.flat(shade(pal::lime, 0.6), 0);
    slice(35);
    p.flat(shade(pal::cherry, 0.15), 0);
    // The inner slices share the flat top edge and paint over part of its outline, so the outline
    // is stroked again once they are done.
    slice(46);
    p.stroke();
    const double seeds[][2] = {{-22, -4}, {-8, 6}, {8, 6}, {22, -4}, {0, 18}, {-14, 16}, {14, 16}};
    for (const auto& s : seeds) {
        drop(cr, s[0], s[1], 2.4);
        style::setColor(cr, shade(pal::outline, -0.2));
        cairo_fill(cr);
    }
    eyes(p, 0, -10, 12, 3.8);
    smile(p, 0, -2, 4);
    blush(p, 0, -4, 20, 4);
}

void apple(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 0, -26);
    cairo_curve_to(cr, 0, -34, 4, -40, 8, -44);
    p.line(pal::outline, 5.5);
    cairo_move_to(cr, 0, -26);
    cairo_curve_to(cr, 0, -34, 4, -40, 8, -44);
    p.line(pal::choc, 3);
    leafShape(p, 4, -36, 24, -30, pal::leaf);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -24);
    // The right side is drawn downwards and the left side back up with the same control points
    // negated in x. A change to one curve needs the matching change in its mirror, or the apple
    // turns lopsided.
    cairo_curve_to(cr, 18, -38, 46, -30, 42, 2);
    cairo_curve_to(cr, 40, 30, 20, 46, 0, 38);
    cairo_curve_to(cr, -20, 46, -40, 30, -42, 2);
    cairo_curve_to(cr, -46, -30, -18, -38, 0, -24);
    cairo_close_path(cr);
    p.paint(pal::lime, 0.5);
    eyes(p, 0, 4, 13, 4.2);
    smile(p, 0, 14, 5);
    blush(p, 0, 12, 22, 5);
}

void wrappedSweet(const Pen& p) {
    cairo_t* cr = p.cr;
    // The wrapper ends go first: their inner tips at x 20 and -20 disappear under the sweet, which
    // is 26 wide to each side.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 20, 0);
        cairo_curve_to(cr, s * 34, -6, s * 40, -22, s * 48, -20);
        cairo_curve_to(cr, s * 44, -8, s * 44, 8, s * 48, 20);
        cairo_curve_to(cr, s * 40, 22, s * 34, 6, s * 20, 0);
        cairo_close_path(cr);
        p.paint(pal::orange, 0.3);
        for (int k = -1; k <= 1; ++k) {
            // The creases fan out, from 3 apart near the sweet to 10 apart near the end of the
            // wrapper.
            cairo_move_to(cr, s * 30, k * 3);
            cairo_line_to(cr, s * 42, k * 10);
        }
        p.line(shade(pal::orange, -0.25), 1.2, 0.7);
    }
    ellipse(cr, 0, 0, 26, 22);
    p.paint(pal::tangerine, 0.3);
    cairo_save(cr);
    ellipse(cr, 0, 0, 26, 22);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        // Each stripe leans 20 to the right over a rise of 48 and crosses y 0 at i * 10, so the
        // seven reach from -30 to 30. That is more than the sweet's half-width of 26, and the clip
        // trims the rest.
        cairo_move_to(cr, i * 10 - 10, 24);
        cairo_line_to(cr, i * 10 + 10, -24);
    }
    p.line(pal::banana, 3.5);
    cairo_restore(cr);
    ellipse(cr, 0, 0, 26, 22);
    p.stroke();
    shine(cr, -10, -10, 7, 4, 0.7);
}

void cookie(const Pen& p) {
    cairo_t* cr = p.cr;
    blob(cr, 0, 0, 40, 0.04, 9, 0.7);
    p.paint(shade(pal::caramel, 0.25), 0.3);
    const double chips[][2] = {{-22, -16}, {14, -24}, {26, 4}, {-26, 14}, {6, 26}, {-4, -4}, {-10, 28}, {28, -14}};
    for (const auto& c : chips) {
        // The chip's own x doubles as the last argument. All eight x values differ, so no two
        // chips are drawn with the same set of values.
        blob(cr, c[0], c[1], 4.5, 0.15, 3, c[0]);
        p.flat(pal::choc, 1.0);
    }
    Rand r(3);
    for (int i = 0; i < 10; ++i) {
        // Placing crumbs by angle and distance keeps them between 8 and 32 from the centre, inside
        // the cookie's edge at about 40.
        const double a = r.range(0, 2 * kPi), d = r.range(8, 32);
        dot(p, d * std::cos(a), d * std::sin(a), 1, shade(pal::caramel, -0.15));
    }
    happyEyes(p, 2, 8, 10, 4);
    smile(p, 2, 16, 4);
}

void orangeSlice(const Pen& p) {
    cairo_t* cr = p.cr;
    circle(cr, 0, 0, 42);
    p.paint(pal::orange, 0.3);
    circle(cr, 0, 0, 36);
    p.flat(shade(pal::banana, 0.4), 0);
    for (int i = 0; i < 8; ++i) {
        // Each segment takes 45 degrees less 0.06 radians on both sides. Neighbours are therefore
        // 0.12 radians apart, about 3.8 units at the outer radius of 32, and the pale pith shows
        // through.
        const double a0 = i * kPi / 4 + 0.06, a1 = (i + 1) * kPi / 4 - 0.06;
        cairo_new_sub_path(cr);
        // The inner corner lies 4 units out along the segment's middle line, which keeps the eight
        // points from running together in the centre. The arc call adds the straight side from
        // here to its own start.
        cairo_move_to(cr, 4 * std::cos((a0 + a1) / 2), 4 * std::sin((a0 + a1) / 2));
        cairo_arc(cr, 0, 0, 32, a0, a1);
        cairo_close_path(cr);
        // The pen's look is taken and its line set to 0, so the segments are shaded but get no
        // outline of their own.
        style::Look l = p.look(0.3, 0.1);
        l.line = 0;
        style::paint(cr, shade(pal::orange, 0.2), l);
    }
    circle(cr, 0, 0, 42);
    p.stroke();
    shine(cr, -14, -16, 6, 4, 0.6);
}

} // namespace

// The drawings have internal linkage, so other files reach them through this list alone. Position
// is all that tells one entry from another; reordering changes which drawing an index gives.
std::vector<Art> treats() {
    return {strawberry, cupcake, doughnut, lollipop, cherries, watermelon, apple, wrappedSweet, cookie, orangeSlice};
}

} // namespace resgen::deco::sticker
