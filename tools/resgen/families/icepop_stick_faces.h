/*
 * Builds a face in three passes: ears chosen by animal, then eyes and cheeks, then a nose and
 * mouth chosen by animal. Measurements are fractions of the stick's width, so the face grows with
 * the stick. Only the centre height depends on the stick's direction; the features are offset from
 * it in picture coordinates, where a smaller y is higher. Each shape is coloured as soon as it is
 * laid, so later ones cover earlier ones.
 */
#pragma once
// Animal faces painted on the tip of an ice-pop stick, always upright: the
// ears sit above the eyes whichever way the stick runs.

#include "icepop_stick_motifs.h"

namespace resgen::stick {

// A new animal needs a case in the ear switch, which has no default, or it gets no ears. The nose
// switch does have one and would give it the plain nose and mouth.
enum class Animal { Bear, Bunny, Cat, Frog, Panda, Chick, Pig };

inline void face(cairo_t* cr, const Frame& f, Animal a, Rgb fur) {
    // The centre lies 0.95 widths from the tip, 19 for a width of 20. The floor of 0.7 on ink
    // takes over below a width of about 11.7, so the mouth stays visible on small sticks.
    const double w = f.w, cy = f.y(w * 0.95), ink = std::max(0.7, w * 0.06);
    const Rgb dark = outlineColour(), pink = hex(0xff8fb0);
    // Ears first, so the features lie over them.
    switch (a) {
    case Animal::Bear:
    case Animal::Panda:
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * w * 0.3, cy - w * 0.42, w * 0.15);
            flat(cr, a == Animal::Panda ? dark : darker(fur, 0.25));
        }
        break;
    case Animal::Bunny:
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * w * 0.2, cy - w * 0.55, w * 0.1, w * 0.22);
            flat(cr, pink);
        }
        break;
    case Animal::Cat:
    case Animal::Pig:
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * w * 0.12, cy - w * 0.32);
            cairo_line_to(cr, s * w * 0.34, cy - w * 0.62);
            cairo_line_to(cr, s * w * 0.42, cy - w * 0.26);
            cairo_close_path(cr);
            flat(cr, a == Animal::Pig ? darker(fur, 0.12) : pink);
        }
        break;
    case Animal::Frog:
        for (int s = -1; s <= 1; s += 2) {
            // These white discs are the bulging eyes. They lie almost under the dark pupils drawn
            // later, and their radius of 0.17 against 0.09 leaves a white ring.
            circle(cr, s * w * 0.22, cy - w * 0.16, w * 0.17);
            flat(cr, {1, 1, 1});
        }
        break;
    case Animal::Chick:
        for (int i = -1; i <= 1; ++i) {
            ellipse(cr, i * w * 0.08, cy - w * 0.42, w * 0.05, w * 0.12);
            flat(cr, darker(fur, 0.15));
        }
        break;
    }
    // Eyes with a glint.
    for (int s = -1; s <= 1; s += 2) {
        const double ex = s * w * 0.2, ey = cy - w * 0.12;
        // The panda is the reverse of the others: a dark patch with a white eye on it and no
        // glint.
        if (a == Animal::Panda) {
            ellipse(cr, ex, ey + w * 0.02, w * 0.13, w * 0.11);
            flat(cr, dark);
        }
        circle(cr, ex, ey, w * 0.09);
        flat(cr, a == Animal::Panda ? Rgb{1, 1, 1} : dark);
        if (a != Animal::Panda) {
            // The glint's shift is not multiplied by s, so it falls on the upper right of both
            // eyes, as if from one light.
            circle(cr, ex + w * 0.03, ey - w * 0.03, w * 0.034);
            flat(cr, {1, 1, 1});
        }
        ellipse(cr, s * w * 0.3, cy + w * 0.1, w * 0.09, w * 0.06);
        flat(cr, pink, 0.7);
    }
    // Nose and mouth.
    switch (a) {
    case Animal::Chick:
        cairo_move_to(cr, -w * 0.1, cy + w * 0.02);
        cairo_line_to(cr, w * 0.1, cy + w * 0.02);
        cairo_line_to(cr, 0, cy + w * 0.18);
        cairo_close_path(cr);
        flat(cr, hex(0xff9a3c));
        break;
    case Animal::Pig:
        ellipse(cr, 0, cy + w * 0.1, w * 0.16, w * 0.11);
        flat(cr, darker(fur, 0.15));
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * w * 0.06, cy + w * 0.1, w * 0.03);
            flat(cr, dark);
        }
        break;
    case Animal::Bear:
        ellipse(cr, 0, cy + w * 0.1, w * 0.17, w * 0.13);
        flat(cr, lighter(fur, 0.45));
        // The bear's muzzle goes under the ordinary nose and mouth, which the default case then
        // draws.
        [[fallthrough]];
    default:
        circle(cr, 0, cy + w * 0.05, w * 0.05);
        flat(cr, dark);
        cairo_move_to(cr, -w * 0.1, cy + w * 0.14);
        // Two mirrored curves meet at cy + 0.1w, exactly at the nose's lower edge, and are stroked
        // as one line.
        cairo_curve_to(cr, -w * 0.05, cy + w * 0.2, 0, cy + w * 0.18, 0, cy + w * 0.1);
        cairo_curve_to(cr, 0, cy + w * 0.18, w * 0.05, cy + w * 0.2, w * 0.1, cy + w * 0.14);
        line(cr, dark, ink * 0.8);
        break;
    }
}

} // namespace resgen::stick
