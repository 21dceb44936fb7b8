// Animal stickers: eighteen friendly faces and little creatures.
#include "families/deco_sticker_art.h"

namespace resgen::deco::sticker {
namespace {

using namespace resgen::style;

const Rgb kDark = shade(pal::outline, -0.25);

// Adds a tilted ellipse to the path without painting it. With y down, a positive angle turns
// clockwise, so callers pass s times an angle to mirror a pair. The restore happens before
// painting, which keeps the tilt out of the pen's stroke.
void ellipseAt(cairo_t* cr, double x, double y, double rx, double ry, double deg) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, deg * kPi / 180);
    ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

// Starting a new sub-path keeps the triangle from being joined to earlier shapes, so several can
// be gathered into one fill.
void triangle(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

void panda(const Pen& p) {
    cairo_t* cr = p.cr;
    // s is -1 for the left side and +1 for the right, a pattern used throughout these animals. The
    // ears go first so that the head covers their lower parts.
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 29, -27, 14);
        p.paint(kDark, 0.2);
    }
    circle(cr, 0, 4, 39);
    p.paint(pal::white, 0.3);
    for (int s = -1; s <= 1; s += 2) {
        // The tilt is +30 degrees on the left and -30 on the right, so the patches lean together
        // at the top and spread at the bottom.
        ellipseAt(cr, s * 15, 0, 9, 12, s * -30);
        p.flat(kDark, 0);
        dot(p, s * 14, -1, 3.6, pal::white);
        dot(p, s * 14, -1, 2.2, kDark);
    }
    ellipse(cr, 0, 13, 5.5, 3.8);
    p.flat(kDark, 0);
    smile(p, 0, 21, 5);
    blush(p, 0, 17, 26, 5);
}

void pig(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb skin = shade(pal::pink, 0.25);
    for (int s = -1; s <= 1; s += 2) {
        triangle(cr, s * 16, -26, s * 40, -40, s * 36, -8);
        p.paint(skin, 0.2);
    }
    // The head overlaps the inner corners of the ears, so it has to follow them. The snout later
    // uses the unlightened pink to stand out from the skin.
    ellipse(cr, 0, 6, 42, 36);
    p.paint(skin, 0.4);
    eyes(p, 0, -6, 16, 4.5);
    ellipse(cr, 0, 14, 15, 10.5);
    p.paint(pal::pink, 0.3);
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 5.5, 14, 2.6, 4);
        p.flat(shade(pal::berry, -0.2), 0);
    }
    blush(p, 0, 8, 28, 6);
}

void frog(const Pen& p) {
    cairo_t* cr = p.cr;
    // Head and eye bumps go to paintUnion as one shape. The white eyes then share the bumps'
    // centres with radius 10 against 15, leaving a green rim of 5.
    paintUnion(
        p,
        [&] {
            ellipse(cr, 0, 12, 44, 30);
            circle(cr, -22, -16, 15);
            circle(cr, 22, -16, 15);
        },
        pal::lime, 0.35);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 22, -16, 10);
        p.flat(pal::white, 1.2);
        dot(p, s * 22, -15, 5, kDark);
        // The 1.8 is not multiplied by s, so both glints sit on the same side, as if from one
        // light.
        dot(p, s * 22 + 1.8, -17, 1.8, pal::white);
    }
    cairo_new_sub_path(cr);
    // The arc's circle is centred well above the mouth: with centre y = 2 and radius 24 the
    // smile's lowest point is y = 26.
    cairo_arc(cr, 0, 2, 24, 0.2 * kPi, 0.8 * kPi);
    p.line(kDark, 2.2);
    blush(p, 0, 16, 30, 6);
}

void chick(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int i = -1; i <= 1; ++i) {
        // The three feathers fan out at -28, 0 and 28 degrees around an upright middle one; the
        // head drawn later hides their roots.
        ellipseAt(cr, i * 7, -38, 5, 11, i * 28);
        p.paint(pal::lemon, 0.2);
    }
    for (int s = -1; s <= 1; s += 2) {
        // The wings sit almost on the body's edge, at 36 against a radius of 37, so the body
        // painted over them leaves just their outer parts showing.
        ellipseAt(cr, s * 36, 12, 10, 16, s * -30);
        p.paint(shade(pal::lemon, -0.1), 0.2);
    }
    circle(cr, 0, 4, 37);
    p.paint(pal::lemon, 0.45);
    eyes(p, 0, -2, 14, 4.6);
    triangle(cr, -7, 8, 7, 8, 0, 17);
    p.paint(pal::orange, 0.2);
    blush(p, 0, 10, 24, 5.5);
}

void owl(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb body = pal::grape;
    paintUnion(
        p,
        [&] {
            ellipse(cr, 0, 6, 38, 42);
            triangle(cr, -36, -14, -30, -44, -8, -30);
            triangle(cr, 36, -14, 30, -44, 8, -30);
        },
        body, 0.35);
    ellipse(cr, 0, 24, 22, 20);
    p.flat(shade(pal::lilac, 0.4), 0);
    // The rows lie at y = 16, 25 and 34 with one small arc on each side, and each row is stroked
    // on its own.
    for (int i = 0; i < 3; ++i) {
        for (int j = -1; j <= 1; j += 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, j * 7 + (i % 2) * 0, 16 + i * 9, 4, 0.1 * kPi, 0.9 * kPi);
        }
        p.line(shade(body, -0.1), 1.4, 0.8);
    }
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 15, -8, 13);
        p.flat(pal::white, 1.6);
        // The pupils sit one unit closer to the middle than the whites. The beak comes after the
        // eyes and fills the space just below and between them.
        dot(p, s * 14, -7, 6, kDark);
        dot(p, s * 14 + 2.2, -9.2, 2.2, pal::white);
    }
    triangle(cr, -5, 2, 5, 2, 0, 11);
    p.paint(pal::orange, 0.2);
}

void penguin(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int s = -1; s <= 1; s += 2) {
        // The feet are painted before the body, so only their lower parts stick out beneath it.
        ellipse(cr, s * 14, 40, 11, 6);
        p.paint(pal::orange, 0.2);
    }
    ellipse(cr, 0, 2, 36, 42);
    p.paint(shade(pal::blue, -0.35), 0.3);
    // Two circles and an ellipse make a face and belly patch with a dip at the forehead. It
    // reaches x = 29 at eye height where the body reaches about 35, so a dark border remains.
    paintUnion(
        p,
        [&] {
            circle(cr, -12, -6, 17);
            circle(cr, 12, -6, 17);
            ellipse(cr, 0, 18, 24, 22);
        },
        pal::white, 0.2);
    eyes(p, 0, -8, 11, 4);
    triangle(cr, -6, 0, 6, 0, 0, 8);
    p.paint(pal::orange, 0.2);
    blush(p, 0, 4, 20, 4.5);
}

void mouse(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb fur = shade(pal::steel, -0.05);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 30, -22, 20);
        p.paint(fur, 0.2);
        circle(cr, s * 30, -22, 12);
        p.flat(pal::pink, 0);
    }
    ellipse(cr, 0, 12, 33, 30);
    p.paint(fur, 0.4);
    eyes(p, 0, 6, 13, 4.2);
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 2; ++k) {
            // The upper whisker rises from y = 18 to 14 and the lower drops from 23 to 24, so they
            // spread outwards. Both end at 34, just past the head's half width of 33. The nose
            // follows, over the fur between them.
            cairo_move_to(cr, s * 10, 18 + k * 5);
            cairo_line_to(cr, s * 34, 14 + k * 10);
        }
        p.line(pal::outline, 1.1, 0.7);
    }
    circle(cr, 0, 16, 4.2);
    p.paint(pal::pink, 0.3);
    smile(p, 0, 25, 4);
}

void fox(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int s = -1; s <= 1; s += 2) {
        triangle(cr, s * 12, -22, s * 38, -46, s * 40, -6);
        p.paint(pal::tangerine, 0.2);
        triangle(cr, s * 20, -22, s * 35, -37, s * 35, -14);
        p.flat(shade(pal::outline, -0.1), 0);
    }
    cairo_new_sub_path(cr);
    // The outline narrows to a chin at (0, 38), and the white cheeks below end at the same point.
    cairo_move_to(cr, -44, -6);
    cairo_curve_to(cr, -44, -34, 44, -34, 44, -6);
    cairo_curve_to(cr, 44, 12, 14, 34, 0, 38);
    cairo_curve_to(cr, -14, 34, -44, 12, -44, -6);
    cairo_close_path(cr);
    p.paint(pal::tangerine, 0.4);
    cairo_new_sub_path(cr);
    // The upper edge dips from each cheek to (0, 36) and the lower edge runs close to the jaw, so
    // the white is widest on the cheeks and only 2 high at the chin. A plain fill keeps it free of
    // an outline.
    cairo_move_to(cr, -38, 4);
    cairo_curve_to(cr, -20, 2, -6, 12, 0, 36);
    cairo_curve_to(cr, 6, 12, 20, 2, 38, 4);
    cairo_curve_to(cr, 30, 20, 12, 34, 0, 38);
    cairo_curve_to(cr, -12, 34, -30, 20, -38, 4);
    cairo_close_path(cr);
    style::setColor(cr, pal::white);
    cairo_fill(cr);
    eyes(p, 0, -4, 15, 4.2);
    ellipse(cr, 0, 30, 5, 3.6);
    p.flat(kDark, 0);
    blush(p, 0, 8, 27, 5);
}

void puppy(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb fur = shade(pal::cream, -0.08), ear = pal::choc;
    circle(cr, 0, 2, 37);
    p.paint(fur, 0.4);
    // A single patch on one side, painted before the eyes so that the right eye lands on top of
    // it.
    ellipseAt(cr, 14, -6, 11, 10, 0);
    p.flat(shade(pal::caramel, 0.2), 0);
    for (int s = -1; s <= 1; s += 2) {
        // Unlike the upright ears of the other animals, these come after the head because they
        // hang down over its sides.
        ellipseAt(cr, s * 36, 0, 12, 26, s * -18);
        p.paint(ear, 0.2);
    }
    eyes(p, 0, -4, 14, 4.4);
    ellipse(cr, 0, 12, 13, 9);
    p.flat(pal::white, 0);
    ellipse(cr, 0, 8, 5.5, 4);
    p.flat(kDark, 0);
    cairo_new_sub_path(cr);
    // The half disc reaches y = 24.5, past the muzzle's lower edge at 21. The two small smiles
    // follow so that the mouth lines run over its top.
    cairo_arc(cr, 0, 20, 4.5, 0, kPi);
    p.paint(pal::pink, 0.0);
    smile(p, -4, 15, 4);
    smile(p, 4, 15, 4);
}

void koala(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb fur = pal::steel;
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 36, -16, 20);
        p.paint(fur, 0.2);
        circle(cr, s * 36, -15, 11);
        p.flat(shade(pal::pink, 0.5), 0);
    }
    // The ears reach far behind the head, which covers their inner parts, so the head must be
    // painted between the ears and the face.
    ellipse(cr, 0, 8, 38, 34);
    p.paint(fur, 0.4);
    eyes(p, 0, -2, 17, 4.2);
    ellipse(cr, 0, 10, 8, 11);
    p.paint(shade(pal::outline, -0.1), 0.3);
    blush(p, 0, 14, 25, 5);
    smile(p, 0, 26, 4);
}

void lion(const Pen& p) {
    cairo_t* cr = p.cr;
    // Painted from back to front as mane, ears and head. The ear centres lie about 32.6 from the
    // head's centre against its radius of 30, so nearly half of each ear is hidden.
    blob(cr, 0, 2, 44, 0.08, 12);
    p.paint(pal::caramel, 0.25);
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, s * 22, -20, 8);
        p.paint(pal::lemon, 0.2);
    }
    circle(cr, 0, 4, 30);
    p.paint(pal::lemon, 0.4);
    eyes(p, 0, -4, 12, 4);
    ellipse(cr, 0, 14, 11, 8);
    p.flat(shade(pal::banana, 0.5), 0);
    triangle(cr, -5, 9, 5, 9, 0, 14);
    p.paint(pal::choc, 0.2);
    smile(p, -3.5, 17, 3.5);
    smile(p, 3.5, 17, 3.5);
    blush(p, 0, 10, 21, 4.5);
}

void unicorn(const Pen& p) {
    cairo_t* cr = p.cr;
    // The horn's base at y = -22 lies below the head's top at -26, so the head painted later hides
    // the joint.
    triangle(cr, -8, -22, 8, -22, 2, -54);
    p.paint(pal::lemon, 0.3);
    for (int i = 0; i < 3; ++i) {
        // The stripes shorten as the horn tapers: the first spans x = -6 to 6 and the third x = -2
        // to 3.6. Both ends climb 8 per stripe.
        cairo_move_to(cr, -6 + i * 2, -28 - i * 8);
        cairo_line_to(cr, 6 - i * 1.2, -32 - i * 8);
    }
    p.line(shade(pal::orange, -0.1), 1.2);
    for (int s = -1; s <= 1; s += 2) {
        triangle(cr, s * 12, -22, s * 30, -38, s * 30, -12);
        p.paint(pal::white, 0.2);
    }
    ellipse(cr, 0, 8, 32, 34);
    p.paint(pal::white, 0.35);
    const Rgb mane[] = {pal::pink, pal::lilac, pal::sky, pal::mint};
    for (int i = 0; i < 4; ++i) {
        // The mane runs down the left side over the head, each lock 1 smaller than the one above.
        // The face is centred at x = 4 instead of 0 to leave room for it.
        circle(cr, -30 + i * 3, -18 + i * 13, 11 - i);
        p.paint(mane[i], 0.3);
    }
    circle(cr, -14, -22, 10);
    p.paint(pal::pink, 0.3);
    happyEyes(p, 4, 4, 12, 4.5);
    ellipse(cr, 4, 26, 14, 10);
    p.flat(shade(pal::pink, 0.55), 0);
    smile(p, 4, 26, 4);
    blush(p, 4, 14, 20, 5);
}

void ladybug(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 6, -36);
        cairo_curve_to(cr, s * 8, -44, s * 14, -48, s * 20, -46);
        p.stroke(1.8);
        dot(p, s * 20, -46, 3, kDark);
    }
    circle(cr, 0, -24, 17);
    p.paint(kDark, 0.3);
    // The shell overlaps the lower part of the head, which is why it comes second.
    circle(cr, 0, 8, 36);
    p.paint(pal::cherry, 0.45);
    cairo_move_to(cr, 0, -26);
    cairo_line_to(cr, 0, 43);
    p.line(kDark, 2);
    // Each entry is x, y and radius. The spots are not clipped, so each must fit within the shell
    // by itself: the one at (31, 12) reaches about 35.3 from the shell's centre, inside the radius
    // of 36.
    const double spots[][3] = {{-18, -4, 7}, {19, -2, 6.5}, {-14, 24, 6}, {15, 25, 7}, {-30, 12, 4}, {31, 12, 4}};
    for (const auto& s : spots) dot(p, s[0], s[1], s[2], kDark);
    for (int s = -1; s <= 1; s += 2) {
        // The eyes straddle the shell's upper edge near y = -27 and must come after it, or their
        // lower halves would be covered.
        dot(p, s * 7, -28, 3.2, pal::white);
        dot(p, s * 7, -27.5, 1.8, kDark);
    }
}

void bee(const Pen& p) {
    cairo_t* cr = p.cr;
    for (int s = -1; s <= 1; s += 2) {
        ellipseAt(cr, s * 14, -28, 13, 20, s * 25);
        style::paint(cr, shade(pal::sky, 0.6), {p.w(kLine), 0.1, 0.5, 0.85});
    }
    // The sting's base at x = 34 lies under the body, which reaches 38, so only the tip shows.
    triangle(cr, 34, 6, 48, 10, 34, 16);
    p.paint(kDark, 0.1);
    ellipse(cr, 0, 10, 38, 28);
    p.paint(pal::lemon, 0.4);
    cairo_save(cr);
    ellipse(cr, 0, 10, 38, 28);
    cairo_clip(cr);
    // The bars run from y = -20 to 40, longer than the body's -18 to 38, and the clip trims them
    // to its curve. Starting at x = -4 leaves the left side free for the face.
    for (int i = 0; i < 3; ++i) roundedRect(cr, -4 + i * 15, -20, 7, 60, 3);
    style::setColor(cr, kDark);
    cairo_fill(cr);
    cairo_restore(cr);
    // The stripes painted over the inner half of the body's outline, so the same ellipse is laid
    // again and stroked once the clip is gone.
    ellipse(cr, 0, 10, 38, 28);
    p.stroke();
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, -24 + s * 5, -14);
        cairo_curve_to(cr, -24 + s * 6, -24, -24 + s * 10, -30, -24 + s * 14, -30);
        p.stroke(1.8);
    }
    eyes(p, -22, 6, 7, 3.4);
    smile(p, -22, 15, 4);
    blush(p, -22, 12, 12, 3.5);
}

void snail(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb body = shade(pal::mint, 0.1);
    for (int s = 0; s < 2; ++s) {
        const double x = -36 + s * 10;
        cairo_move_to(cr, x, -4);
        cairo_line_to(cr, x - 4 + s * 6, -26);
        // Stroking the stalk dark at 5.5 and again in the body colour at 3.0 leaves an outline of
        // 1.25 on each side. The path is rebuilt for the second stroke.
        p.line(pal::outline, 5.5);
        cairo_move_to(cr, x, -4);
        cairo_line_to(cr, x - 4 + s * 6, -26);
        p.line(body, 3.0);
        dot(p, x - 4 + s * 6, -27, 3.6, kDark);
    }
    cairo_new_sub_path(cr);
    // The path rises into a head on the left and runs on as a flat foot to the right. It covers
    // the stalks' lower ends and is in turn partly covered by the shell.
    cairo_move_to(cr, -44, 30);
    cairo_curve_to(cr, -48, 10, -44, -6, -32, -6);
    cairo_curve_to(cr, -22, -6, -20, 10, -14, 20);
    cairo_line_to(cr, 40, 22);
    cairo_curve_to(cr, 48, 24, 46, 34, 38, 34);
    cairo_line_to(cr, -38, 34);
    cairo_curve_to(cr, -42, 34, -44, 32, -44, 30);
    cairo_close_path(cr);
    p.paint(body, 0.3);
    circle(cr, 8, -2, 29);
    p.paint(pal::pink, 0.4);
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // The spiral shares the shell's centre and turns through 12 radians, a little under two
        // turns. Its radius grows from 2 to 24.8 and so stays inside the shell's 29.
        const double a = i * 0.2, r = 2 + i * 0.38;
        const double x = 8 + r * std::cos(a), y = -2 + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    p.line(shade(pal::berry, 0.1), 2.4);
    eyes(p, -31, 6, 5, 2.8);
    smile(p, -31, 14, 3.5);
}

void turtle(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb skin = shade(pal::lime, 0.2), shell = pal::leaf;
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, s * 24, 24, 9, 8);
        p.paint(skin, 0.2);
    }
    circle(cr, -40, 2, 14);
    p.paint(skin, 0.35);
    cairo_new_sub_path(cr);
    // The dome is the upper half of a circle, from (-34, 18) over y = -20 to (42, 18). The curve
    // that follows closes it with a shallow belly.
    cairo_arc(cr, 4, 18, 38, kPi, 2 * kPi);
    cairo_curve_to(cr, 42, 24, -34, 24, -34, 18);
    cairo_close_path(cr);
    p.paint(shell, 0.4);
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 4, 18, 38, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_clip(cr);
    // An inner radius of 11 against an outer one of 13 makes the six-pointed star nearly a
    // hexagon, which reads as a shell plate. All three plates share one fill, limited by the clip
    // to the dome.
    star(cr, 4, -2, 13, 11, 6, 0, 0.2);
    for (int s = -1; s <= 1; s += 2) star(cr, 4 + s * 22, 8, 9, 7.5, 6, 0, 0.2);
    style::setColor(cr, shade(shell, 0.4));
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim overhangs the dome by 2 at each end, and its span from y = 16 to 23 hides the belly
    // curve, which dips to 22.5.
    roundedRect(cr, -36, 16, 80, 7, 3.5);
    p.paint(shade(pal::lemon, 0.1), 0.2);
    eyes(p, -42, 0, 5, 2.8);
    smile(p, -42, 8, 3.5);
    blush(p, -42, 6, 8, 2.5);
}

void whale(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb body = pal::sky;
    for (int i = -1; i <= 1; ++i) {
        // The middle drop sits 6 higher than its neighbours, at y = -42 against -36, so the three
        // form a spout.
        drop(cr, -12 + i * 10, -36 - (i == 0 ? 6 : 0), 4);
        p.paint(shade(pal::sky, 0.4), 0.4);
    }
    // The body and the three tilted ellipses of the tail are painted as one shape, so the tail
    // does not look stuck on.
    paintUnion(
        p,
        [&] {
            ellipse(cr, -6, 8, 40, 28);
            ellipseAt(cr, 40, -10, 8, 14, 30);
            ellipseAt(cr, 46, -14, 12, 6, -20);
            ellipseAt(cr, 34, -22, 6, 12, -10);
        },
        body, 0.35);
    cairo_save(cr);
    ellipse(cr, -6, 8, 40, 28);
    cairo_clip(cr);
    // The belly ellipse spans y = 20 to 52, but the clip repeats the body's ellipse and cuts it
    // off at the body's lower edge, y = 36.
    ellipse(cr, -6, 36, 40, 16);
    style::setColor(cr, shade(body, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
    eyes(p, -20, 2, 8, 3.6);
    smile(p, -20, 12, 5);
    blush(p, -20, 9, 14, 4);
}

void octopus(const Pen& p) {
    cairo_t* cr = p.cr;
    const Rgb skin = pal::lilac;
    paintUnion(
        p,
        [&] {
            circle(cr, 0, -10, 32);
            for (int i = -2; i <= 2; ++i) {
                // The angle is negative on the right and positive on the left, which swings the
                // lower ends outwards. The round tips lie further out still: for i = 2 the arm is
                // centred at x = 30 and its tip at 38.
                ellipseAt(cr, i * 15, 24, 8, 16, i * -12);
                circle(cr, i * 17 + (i < 0 ? -4 : (i > 0 ? 4 : 0)), 38, 6);
            }
        },
        skin, 0.4);
    for (int i = -2; i <= 2; ++i) {
        // The second sucker on each arm is 8 lower and 1 further out, following the arm's lean;
        // the middle arm counts as a right one.
        for (int k = 0; k < 2; ++k) dot(p, i * 15 + (i < 0 ? -1 : 1) * k, 22 + k * 8, 2, shade(skin, 0.5));
    }
    dot(p, 14, -28, 4, shade(skin, -0.1));
    dot(p, -18, -26, 3, shade(skin, -0.1));
    eyes(p, 0, -8, 12, 4.4);
    smile(p, 0, 2, 5);
    blush(p, 0, -1, 21, 5);
}

} // namespace

std::vector<Art> animals() {
    // The list holds the painters themselves, and nothing is drawn here. Callers receive them in
    // this order, so inserting one in the middle moves every later sticker by a place.
    return {panda, pig,  frog,    chick,   owl, penguin, mouse,  fox,   puppy,
            koala, lion, unicorn, ladybug, bee, snail,   turtle, whale, octopus};
}

} // namespace resgen::deco::sticker
