// Sticker things: rocket, planet, music notes, present, umbrella, gem,
// clover, toadstool, shooting star, paw print, bow, tulip and cactus.
#include "families/deco_sticker_art.h"

namespace resgen::deco::sticker {
namespace {

using namespace resgen::style;

// Painted from back to front: flame, fins, hull, then nose and window. The hull outline is built
// three times with the same numbers, to fill it, to clip the nose and to redraw its edge, so a
// change to one must be made in all three.
void rocket(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -10, 30);
    cairo_curve_to(cr, -12, 42, -4, 46, 0, 50);
    cairo_curve_to(cr, 4, 46, 12, 42, 10, 30);
    cairo_close_path(cr);
    p.paint(pal::orange, 0.2);
    drop(cr, 0, 30, 5);
    style::setColor(cr, pal::lemon);
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 14, 6);
        cairo_curve_to(cr, s * 30, 12, s * 32, 26, s * 30, 36);
        cairo_line_to(cr, s * 12, 26);
        cairo_close_path(cr);
        p.paint(pal::cherry, 0.2);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 26, -30, 22, 10, 14, 30);
    cairo_line_to(cr, -14, 30);
    cairo_curve_to(cr, -22, 10, -26, -30, 0, -48);
    cairo_close_path(cr);
    p.paint(pal::white, 0.4);
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 26, -30, 22, 10, 14, 30);
    cairo_line_to(cr, -14, 30);
    cairo_curve_to(cr, -22, 10, -26, -30, 0, -48);
    cairo_close_path(cr);
    // The clip keeps the red rectangle inside the hull. The rectangle ends at y = -30 and the hull
    // starts at y = -48, so just the top 18 units turn red.
    cairo_clip(cr);
    roundedRect(cr, -30, -60, 60, 30, 0);
    style::setColor(cr, pal::cherry);
    cairo_fill(cr);
    // The clip has to be lifted before the final outline, or the outer half of that line would be
    // cut away.
    cairo_restore(cr);
    cairo_move_to(cr, -17, -30);
    cairo_line_to(cr, 17, -30);
    p.stroke(1.6);
    circle(cr, 0, -6, 10);
    p.paint(pal::sky, 0.6);
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 26, -30, 22, 10, 14, 30);
    cairo_line_to(cr, -14, 30);
    cairo_curve_to(cr, -22, 10, -26, -30, 0, -48);
    cairo_close_path(cr);
    p.stroke();
}

void planet(const Pen& p) {
    cairo_t* cr = p.cr;
    // Leaves a tilted ellipse in the path. The rotation is undone straight away, but cairo has
    // already transformed the points, so the tilt stays. The ring is stroked wide and dark, then
    // narrower in lemon, which leaves a dark rim on both sides.
    auto ring = [&] {
        cairo_save(cr);
        cairo_rotate(cr, -0.35);
        ellipse(cr, 0, 0, 48, 13);
        cairo_restore(cr);
    };
    ring();
    p.line(pal::outline, 9.0);
    ring();
    p.line(pal::lemon, 5.0);
    circle(cr, 0, 0, 30);
    p.paint(pal::grape, 0.4);
    // The stripes are 40 units in half-width against a planet radius of 30, so the clip trims them
    // to the disc. They cover the inner half of its outline, which is why it is stroked again
    // afterwards.
    cairo_save(cr);
    circle(cr, 0, 0, 30);
    cairo_clip(cr);
    ellipse(cr, 0, 8, 40, 6);
    ellipse(cr, 0, -14, 40, 4);
    style::setColor(cr, pal::lilac, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    circle(cr, 0, 0, 30);
    p.stroke();
    // The front half of the ring passes over the planet.
    cairo_save(cr);
    cairo_rotate(cr, -0.35);
    // In the tilted frame this rectangle holds just the lower half of the ring, the part in front.
    // The upper half stays hidden behind the planet.
    cairo_rectangle(cr, -60, 0, 120, 40);
    cairo_clip(cr);
    ellipse(cr, 0, 0, 48, 13);
    p.line(pal::outline, 9.0);
    ellipse(cr, 0, 0, 48, 13);
    p.line(pal::lemon, 5.0);
    cairo_restore(cr);
    happyEyes(p, 0, -4, 10, 3.6);
    smile(p, 0, 4, 4);
    star(cr, 32, -32, 8, 3, 4, 0, 0.2);
    p.paint(pal::lemon, 0.2);
    star(cr, -36, 30, 6, 2.4, 4, 0, 0.2);
    p.paint(pal::lemon, 0.2);
}

void notes(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb c = pal::pink;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -18, -32);
    cairo_line_to(cr, 30, -42);
    cairo_line_to(cr, 30, -30);
    cairo_line_to(cr, -18, -20);
    cairo_close_path(cr);
    p.paint(c, 0.3);
    for (int s = 0; s < 2; ++s) {
        // The right stem has both ends 10 units higher than the left, matching the beam's rise
        // from -32 to -42. Both stems are 56 units long.
        const double x = s ? 28 : -20, top = s ? -38 : -28, bottom = s ? 18 : 28;
        roundedRect(cr, x - 1, top, 5, bottom - top, 2.5);
        p.paint(c, 0.2);
        cairo_save(cr);
        cairo_translate(cr, x - 8, bottom);
        cairo_rotate(cr, -0.4);
        ellipse(cr, 0, 0, 13, 10);
        cairo_restore(cr);
        p.paint(c, 0.5);
    }
    // The eyes sit at the centres of the note heads, (x - 8, bottom), which gives (-28, 28) and
    // (20, 18). They must be changed together with the stems.
    eyes(p, -28, 28, 5, 2.4);
    eyes(p, 20, 18, 5, 2.4);
}

void present(const Pen& p) {
    cairo_t* cr = p.cr;
    // The ribbon loops come first so that the lid and the knot cover the ends where they meet.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, s * 11, -26);
        cairo_rotate(cr, s * 0.5);
        ellipse(cr, 0, 0, 13, 8);
        cairo_restore(cr);
        p.paint(pal::lemon, 0.3);
    }
    roundedRect(cr, -34, -8, 68, 48, 5);
    p.paint(pal::teal, 0.3);
    roundedRect(cr, -40, -22, 80, 16, 5);
    p.paint(shade(pal::teal, 0.15), 0.4);
    // The ribbon runs from the lid's top at -22 to the box's bottom at 40 and paints over their
    // outlines. Box and lid are therefore stroked again after it.
    roundedRect(cr, -7, -22, 14, 62, 2);
    p.flat(pal::lemon, 0);
    roundedRect(cr, -34, -8, 68, 48, 5);
    p.stroke();
    roundedRect(cr, -40, -22, 80, 16, 5);
    p.stroke();
    circle(cr, 0, -24, 6);
    p.paint(pal::lemon, 0.3);
    // The remainder picks the column and the quotient the row: i = 3 lands at (-22 + 38, 6 + 18) =
    // (16, 24).
    for (int i = 0; i < 4; ++i) dot(p, -22 + (i % 2) * 38, 6 + (i / 2) * 18, 3, shade(pal::teal, 0.6));
}

void umbrella(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 0, -10);
    cairo_line_to(cr, 0, 34);
    // Going from pi down to 0 passes below the centre, so the handle hooks downwards and ends at
    // (16, 34). The arc begins at (0, 34), exactly where the shaft ends.
    cairo_arc_negative(cr, 8, 34, 8, kPi, 0);
    p.line(pal::outline, 6.5);
    cairo_move_to(cr, 0, -10);
    cairo_line_to(cr, 0, 34);
    cairo_arc_negative(cr, 8, 34, 8, kPi, 0);
    p.line(pal::choc, 3.5);
    auto canopy = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 46, kPi, 2 * kPi);
        // Four scallops of width 23 fill the dome's width of 92. They run from right to left
        // because the dome's arc ends at x = 46, and the negative direction makes each one cut
        // upwards into the canopy.
        for (int i = 3; i >= 0; --i) cairo_arc_negative(cr, -34.5 + i * 23, 0, 11.5, 0, kPi);
        cairo_close_path(cr);
    };
    canopy();
    p.paint(pal::sky, 0.4);
    cairo_save(cr);
    canopy();
    cairo_clip(cr);
    // The second panel mirrors the first: each x has the form -k + i * 2k, so -14 becomes 14 and
    // -23 becomes 23. Both reach below the scallops, and the clip trims them to the edge.
    for (int i = 0; i < 2; ++i) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -46);
        cairo_curve_to(cr, -14 + i * 28, -30, -20 + i * 40, -10, -23 + i * 46, 4);
        cairo_line_to(cr, -11.5 + i * 23, 10);
        cairo_curve_to(cr, -10 + i * 20, -10, -6 + i * 12, -30, 0, -46);
        cairo_close_path(cr);
    }
    style::setColor(cr, pal::white, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    canopy();
    p.stroke();
    circle(cr, 0, -47, 4);
    p.paint(pal::sky, 0.2);
}

// The facets share their corners with the outline and with the lines drawn at the end, so moving
// one corner means changing every path that uses it.
void gem(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb c = pal::teal;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -24, -30);
    cairo_line_to(cr, 24, -30);
    cairo_line_to(cr, 44, -10);
    cairo_line_to(cr, 0, 40);
    cairo_line_to(cr, -44, -10);
    cairo_close_path(cr);
    p.paint(c, 0.2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -24, -30);
    cairo_line_to(cr, 24, -30);
    cairo_line_to(cr, 14, -10);
    cairo_line_to(cr, -14, -10);
    cairo_close_path(cr);
    style::setColor(cr, shade(c, 0.55));
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -14, -10);
    cairo_line_to(cr, 14, -10);
    cairo_line_to(cr, 0, 40);
    cairo_close_path(cr);
    style::setColor(cr, shade(c, 0.3));
    cairo_fill(cr);
    // The first segment is the horizontal line at the widest point. The second path goes down from
    // the top left corner to the tip and up again, so a single stroke draws all the facet edges.
    cairo_move_to(cr, -44, -10);
    cairo_line_to(cr, 44, -10);
    cairo_move_to(cr, -24, -30);
    cairo_line_to(cr, -14, -10);
    cairo_line_to(cr, 0, 40);
    cairo_line_to(cr, 14, -10);
    cairo_line_to(cr, 24, -30);
    p.line(shade(c, -0.3), 1.4, 0.8);
    star(cr, -24, -18, 7, 2.2, 4, 0, 0.2);
    style::setColor(cr, pal::white);
    cairo_fill(cr);
}

void clover(const Pen& p) {
    cairo_t* cr = p.cr;
    // The stem is stroked wide and dark and then narrower in green, which gives a line its own
    // outline. It comes before the leaves so that they cover its upper end.
    cairo_move_to(cr, 2, 4);
    cairo_curve_to(cr, 6, 20, 16, 34, 26, 42);
    p.line(pal::outline, 6);
    cairo_move_to(cr, 2, 4);
    cairo_curve_to(cr, 6, 20, 16, 34, 26, 42);
    p.line(pal::leaf, 3);
    paintUnion(
        p,
        [&] {
            for (int i = 0; i < 4; ++i) {
                // Each leaf starts again from the unrotated frame; without the save and restore
                // the turns would add up. Read backwards, the steps move the heart up by 19, half
                // its size, turn it by 45, 135, 225 or 315 degrees and shift it to the centre at
                // (0, -2).
                cairo_save(cr);
                cairo_translate(cr, 0, -2);
                cairo_rotate(cr, i * kPi / 2 + kPi / 4);
                cairo_translate(cr, 0, -19);
                heart(cr, 0, 0, 38);
                cairo_restore(cr);
            }
        },
        pal::leaf, 0.35);
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        cairo_move_to(cr, 0, -2);
        // The direction (sin a, -cos a) is straight up turned by a, the same turn the leaves get.
        // For 45 degrees the vein ends near (15.6, -17.6).
        cairo_line_to(cr, 22 * std::sin(a), -2 - 22 * std::cos(a));
    }
    p.line(shade(pal::leaf, -0.25), 1.4, 0.8);
}

void toadstool(const Pen& p) {
    cairo_t* cr = p.cr;
    roundedRect(cr, -16, -4, 32, 44, 14);
    p.paint(pal::cream, 0.3);
    cairo_new_sub_path(cr);
    // The cap's lower edge reaches y = 8.5 in the middle, below the stem's top at -4, so painting
    // it second hides the join.
    cairo_move_to(cr, -46, 4);
    cairo_curve_to(cr, -48, -46, 48, -46, 46, 4);
    cairo_curve_to(cr, 30, 10, -30, 10, -46, 4);
    cairo_close_path(cr);
    p.paint(pal::cherry, 0.45);
    // Each spot is x, y and radius.
    const double spots[][3] = {{-24, -16, 7}, {4, -28, 8}, {28, -10, 6}, {-4, -6, 5}, {-38, -2, 3.5}};
    for (const auto& s : spots) {
        circle(cr, s[0], s[1], s[2]);
        p.flat(pal::white, 0);
    }
    eyes(p, 0, 18, 8, 3.4);
    smile(p, 0, 27, 4);
    blush(p, 0, 24, 12, 3.5);
}

void shootingStar(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb trail[] = {pal::pink, pal::sky, pal::mint};
    // All three dark stripes are laid down before any colour. With both strokes in one loop, the
    // outline of the next stripe would fall on the colour of the one before. Neighbouring stripes
    // are shifted by (6, 6), which is nearly at right angles to their length.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4 + (i - 1) * 6, -4 + (i - 1) * 6);
        cairo_line_to(cr, -40 + (i - 1) * 6, 38 + (i - 1) * 6);
        p.line(pal::outline, 8.0);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4 + (i - 1) * 6, -4 + (i - 1) * 6);
        cairo_line_to(cr, -40 + (i - 1) * 6, 38 + (i - 1) * 6);
        p.line(trail[i], 4.5);
    }
    // The star comes after the trail and covers the upper ends of the stripes.
    star(cr, 14, -14, 32, 15, 5, 15, 0.45);
    p.paint(pal::lemon, 0.5);
    happyEyes(p, 14, -12, 8, 3.2);
    smile(p, 14, -4, 4);
}

void pawPrint(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb c = pal::choc, pad = shade(pal::pink, 0.2);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 20, 0, 34, 22, 28, 34);
    cairo_curve_to(cr, 22, 46, 8, 38, 0, 38);
    cairo_curve_to(cr, -8, 38, -22, 46, -28, 34);
    cairo_curve_to(cr, -34, 22, -20, 0, 0, 0);
    cairo_close_path(cr);
    p.paint(c, 0.3);
    ellipse(cr, 0, 24, 16, 10);
    p.flat(pad, 0);
    // Each toe is x, y and a tilt in degrees. The outer toes lean out by 30 degrees and the inner
    // ones by 10, in mirrored pairs.
    const double toes[][3] = {{-34, -8, -30}, {-13, -28, -10}, {13, -28, 10}, {34, -8, 30}};
    for (const auto& t : toes) {
        cairo_save(cr);
        cairo_translate(cr, t[0], t[1]);
        cairo_rotate(cr, t[2] * kPi / 180);
        ellipse(cr, 0, 0, 11, 14);
        p.paint(c, 0.3);
        // The pink pad is drawn in the toe's own turned frame, so it follows the tilt. It sits 1
        // unit below the toe's centre.
        ellipse(cr, 0, 1, 6, 8);
        p.flat(pad, 0);
        cairo_restore(cr);
    }
}

void bow(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb c = pal::berry;
    // Each side is built from back to front: tail, loop, crease. The loops of both sides start and
    // end at (0, 0), and the knot painted last covers that point.
    for (int s = -1; s <= 1; s += 2) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 4, 4);
        cairo_line_to(cr, s * 18, 40);
        cairo_line_to(cr, s * 26, 30);
        cairo_line_to(cr, s * 34, 36);
        cairo_line_to(cr, s * 12, 2);
        cairo_close_path(cr);
        p.paint(shade(c, 0.1), 0.2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 20, -30, s * 50, -24, s * 46, -2);
        cairo_curve_to(cr, s * 44, 18, s * 20, 14, 0, 0);
        cairo_close_path(cr);
        p.paint(c, 0.45);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, s * 8, -2);
        cairo_curve_to(cr, s * 20, -16, s * 34, -14, s * 36, -6);
        p.line(shade(c, -0.3), 1.4, 0.7);
    }
    // Even i goes left and odd i goes right, in three steps outwards at 20, 28 and 36. The i % 3
    // term staggers the heights so that the two sides do not match exactly: i = 3 gives (28, -3),
    // while its partner i = 2 gives (-28, -9).
    for (int i = 0; i < 6; ++i)
        dot(p, (i % 2 ? 1 : -1) * (20 + (i / 2) * 8), -10 + (i / 2) * 7 - (i % 3) * 3, 2.4, shade(c, 0.6));
    roundedRect(cr, -9, -10, 18, 20, 7);
    p.paint(shade(c, -0.05), 0.3);
}

void tulip(const Pen& p) {
    cairo_t* cr = p.cr;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 46);
    p.line(pal::outline, 6.5);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 46);
    p.line(pal::leaf, 3.5);
    leafShape(p, 0, 44, 34, -60, pal::leaf);
    leafShape(p, 0, 44, 28, -130, shade(pal::leaf, 0.1));
    // The cup is painted after the stem and reaches down to y = 8, so it covers the stem's top end
    // at y = 0.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -24, -30);
    cairo_line_to(cr, -12, -18);
    cairo_line_to(cr, 0, -40);
    cairo_line_to(cr, 12, -18);
    cairo_line_to(cr, 24, -30);
    cairo_curve_to(cr, 28, -6, 20, 8, 0, 8);
    cairo_curve_to(cr, -20, 8, -28, -6, -24, -30);
    cairo_close_path(cr);
    p.paint(pal::tangerine, 0.45);
    // The creases start in the two notches of the rim, at x = -12 and x = 12, and meet at y = 6,
    // just above the bottom of the cup. They have to follow the notches if those move.
    cairo_move_to(cr, -12, -18);
    cairo_curve_to(cr, -8, -6, -4, 2, 0, 6);
    cairo_move_to(cr, 12, -18);
    cairo_curve_to(cr, 8, -6, 4, 2, 0, 6);
    p.line(shade(pal::tangerine, -0.25), 1.3, 0.7);
}

void cactus(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb g = pal::mint;
    paintUnion(
        p,
        [&] {
            // Trunk first, then an upright and a crossbar for each arm. The left crossbar spans x
            // = -36 to -6 and so runs 8 units into the trunk, which starts at -14. Painted
            // separately, the joints would show outlines.
            roundedRect(cr, -14, -40, 28, 68, 14);
            roundedRect(cr, -36, -20, 14, 28, 7);
            roundedRect(cr, -36, 0, 30, 12, 6);
            roundedRect(cr, 22, -28, 14, 28, 7);
            roundedRect(cr, 6, -8, 30, 12, 6);
        },
        shade(g, -0.1), 0.35);
    // The pot comes after the plant, and its rim, y = 18 to 28, covers the rounded foot of the
    // trunk.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -26, 24);
    cairo_line_to(cr, 26, 24);
    cairo_line_to(cr, 20, 48);
    cairo_line_to(cr, -20, 48);
    cairo_close_path(cr);
    p.paint(pal::tangerine, 0.2);
    roundedRect(cr, -30, 18, 60, 10, 4);
    p.paint(shade(pal::tangerine, 0.15), 0.3);
    for (int i = 0; i < 5; ++i) {
        // Five petals, 72 degrees apart and 5 units from (0, -44), just above the trunk's top at y
        // = -40. The lemon dot is painted last to cover the middle.
        circle(cr, std::cos(i * 2 * kPi / 5) * 5, -44 + std::sin(i * 2 * kPi / 5) * 5, 4.2);
        p.paint(pal::pink, 0.2);
    }
    dot(p, 0, -44, 2.6, pal::lemon);
    eyes(p, 0, -14, 6, 2.8);
    smile(p, 0, -6, 3.5);
    blush(p, 0, -8, 10, 3);
}

} // namespace

// ordered() gives this list two of every six turns after sticker 12. While no list has run out,
// rocket becomes sticker 14 and planet 17. Reordering entries renumbers stickers, and a changed
// length makes ordered() throw unless kCount is adjusted as well.
std::vector<Art> things() {
    return {rocket,    planet,       notes,    present, umbrella, gem,   clover,
            toadstool, shootingStar, pawPrint, bow,     tulip,    cactus};
}

} // namespace resgen::deco::sticker
