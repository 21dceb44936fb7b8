// Soft sweets: gummies, jelly beans, gumdrops, cotton candy and dango.
#include "families/deco_candy_kinds.h"

#include <cmath>

namespace resgen::deco::candy {

using namespace resgen::style;

// Painted from back to front in one body colour: limbs, trunk, ears, head, muzzle. Each part hides
// where the one behind it joins on, so the order of the paint calls matters. Colours b and c are
// used only for the heart and bow when v is set.
void gummyBear(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    Look l = p.look(0.5, 0.25);
    circle(cr, -20, 6, 9);
    circle(cr, 20, 6, 9);
    circle(cr, -15, 38, 10);
    circle(cr, 15, 38, 10);
    paint(cr, f.a, l);
    ellipse(cr, 0, 18, 22, 26);
    paint(cr, f.a, l);
    circle(cr, -16, -38, 9);
    circle(cr, 16, -38, 9);
    paint(cr, f.a, l);
    ellipse(cr, 0, -22, 24, 21);
    paint(cr, f.a, l);
    ellipse(cr, 0, -14, 10, 7);
    setColor(cr, shade(f.a, 0.35));
    cairo_fill(cr);
    if (f.v == 0) {
        ellipse(cr, 0, 20, 12, 14);
        setColor(cr, shade(f.a, 0.3), 0.7);
        cairo_fill(cr);
    } else {
        heart(cr, 0, 20, 20);
        p.paint(f.b, 0.3);
        // The bow sits at y -2, where the head, ending at -1, meets the trunk, which starts at -8.
        bow(p, 0, -2, 10, f.c);
    }
    cuteFace(p, 0, -22, 36, false);
}

void jellyBeans(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto bean = [&](double x, double y, double ang, Rgb c) {
        cairo_save(cr);
        // Moving first and turning second makes each bean rotate about its own centre, so the
        // outline can be written around the origin.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, ang);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -20, -2);
        // The two upper curves meet at (0, -8) and form the dent between the humps. The third
        // swings underneath and closes the bean.
        cairo_curve_to(cr, -22, -16, -4, -18, 0, -8);
        cairo_curve_to(cr, 4, -18, 22, -16, 20, -2);
        cairo_curve_to(cr, 20, 14, -20, 14, -20, -2);
        cairo_close_path(cr);
        p.paint(c, 0.6);
        // Adding 40 keeps the value positive before the cast, since converting a negative double
        // to an unsigned type is undefined. The beans at x -14, 18 and 0 get seeds 35, 67 and 49,
        // so their speckles differ.
        if (f.v) dots(p, 0, 0, 12, 5, 5, 1.8, pal::white, 9 + static_cast<uint32_t>(x + 40), 0.85);
        cairo_restore(cr);
    };
    bean(-14, 18, 0.4, f.a);
    bean(18, 14, -0.5, f.b);
    bean(0, -16, 0.1, f.c);
}

void gumdrop(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Here base is the y of the lower edge, w half the width and h the height above base. With
    // base 34 and h 62 the top is at -28. The seed gives each drop its own sugar pattern.
    auto drop = [&](double cx, double base, double w, double h, Rgb c, uint32_t seed) {
        auto path = [&] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, cx - w, base);
            cairo_curve_to(cr, cx - w, base - h * 0.9, cx - w * 0.45, base - h, cx, base - h);
            cairo_curve_to(cr, cx + w * 0.45, base - h, cx + w, base - h * 0.9, cx + w, base);
            cairo_curve_to(cr, cx + w * 0.5, base + 4, cx - w * 0.5, base + 4, cx - w, base);
            cairo_close_path(cr);
        };
        filled(p, path, c, [&] {
            dots(p, cx, base - h * 0.45, w * 0.85, h * 0.5, 22, 1.7, pal::white, seed, 0.9);
            shine(cr, cx - w * 0.4, base - h * 0.7, w * 0.25, h * 0.15, 0.6);
        });
    };
    if (f.v == 0) {
        drop(0, 34, 38, 62, f.a, 11);
    } else {
        // The back pair stands on y 36 with tops at -4. The front drop ends at 12, so it is drawn
        // last and covers part of both.
        drop(-20, 36, 24, 40, f.b, 12);
        drop(20, 36, 24, 40, f.c, 13);
        drop(0, 12, 26, 44, f.a, 14);
    }
}

// One curve is stroked several times, from wide to narrow: dark outline, body in b, core in a,
// then faint rings. The path is laid down again before each stroke.
void gummyWorm(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto path = [&] {
        cairo_move_to(cr, -40, 26);
        cairo_curve_to(cr, -34, -12, -12, -12, -6, 8);
        cairo_curve_to(cr, 0, 28, 22, 26, 24, -2);
        cairo_curve_to(cr, 26, -20, 34, -30, 40, -32);
    };
    // Line widths are given in points, so the 16 drawing units are multiplied by ptsPerUnit. The
    // extra 4 on the outline leaves 2 points showing on each side.
    const double wPts = 16 * p.ptsPerUnit;
    path();
    p.line(pal::outline, wPts + 4);
    path();
    p.line(f.b, wPts);
    path();
    p.line(f.a, wPts * 0.5);
    path();
    // Saving the state does not touch the current path, so the curve just laid down is still there
    // to stroke. The restore takes the dash pattern off again, so that later lines come out solid.
    cairo_save(cr);
    const double dash[] = {p.w(1.2), p.w(4.0)};
    cairo_set_dash(cr, dash, 2, 0);
    p.line(shade(f.b, -0.2), wPts, 0.35);
    cairo_restore(cr);
    // The head, with a face.
    circle(cr, 40, -32, 10);
    p.paint(f.b, 0.4);
    cuteFace(p, 40, -32, 18, false);
    if (f.v) dots(p, 0, 0, 40, 30, 26, 1.5, pal::white, 77, 0.9);
}

void cottonCandy(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Paper cone.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -10, 8);
    cairo_line_to(cr, 10, 8);
    cairo_line_to(cr, 3, 52);
    cairo_line_to(cr, -3, 52);
    cairo_close_path(cr);
    filled(
        p,
        [&] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -10, 8);
            cairo_line_to(cr, 10, 8);
            cairo_line_to(cr, 3, 52);
            cairo_line_to(cr, -3, 52);
            cairo_close_path(cr);
        },
        pal::white, [&] { stripes(p, 9, 4, 30, f.c, 0.9); }, 0.2);
    cairo_new_path(cr);
    auto cloud = [&] {
        circle(cr, -22, -14, 19);
        circle(cr, 22, -14, 19);
        circle(cr, 0, -30, 22);
        circle(cr, -8, 0, 16);
        circle(cr, 10, 0, 16);
    };
    // The cloud follows the cone because its lower circles reach y 16 and must hide the cone's rim
    // at 8.
    cloud();
    paintMerged(cr, f.a, p.look(0.35, 0.15));
    circle(cr, 14, -26, 12);
    circle(cr, -16, -6, 10);
    setColor(cr, f.b, 0.75);
    cairo_fill(cr);
    if (f.v) {
        star(cr, 16, -40, 9, 4, 5, 0, 0.4);
        p.paint(pal::lemon, 0.3);
    }
}

void dango(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    cairo_save(cr);
    cairo_rotate(cr, f.v ? 0.35 : -0.35);
    stick(p, 0, -52, 52, 3, pal::wood);
    const Rgb balls[] = {f.a, f.b, f.c};
    for (int i = 0; i < 3; ++i) {
        // The balls are centred at y -28, -4 and 20. With radius 15 and a spacing of 24, each
        // covers 6 units of the one before it.
        const double y = -28 + i * 24;
        circle(cr, 0, y, 15);
        p.paint(balls[i], 0.5);
    }
    if (f.v) {
        auto glaze = [&] {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -15, -40);
            cairo_curve_to(cr, -10, -48, 10, -48, 15, -40);
            cairo_line_to(cr, 15, 10);
            cairo_curve_to(cr, 8, 16, -8, 6, -15, 12);
            cairo_close_path(cr);
        };
        glaze();
        Look l = p.look(0.6, 0.1);
        // Partly transparent, so the ball colours show through the glaze. The face is drawn later,
        // on the middle ball, so that the glaze does not dim it.
        l.alpha = 0.7;
        l.line = 0;
        paint(cr, pal::caramel, l);
    }
    cuteFace(p, 0, -4, 22, true);
    cairo_restore(cr);
}

void jellySlice(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    auto slice = [&](double cx, double cy, double r, double ang, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, ang);
        auto path = [&] {
            cairo_new_sub_path(cr);
            // With y pointing down, angles from pi to 2 pi trace the upper half circle, so the
            // flat side lies on the local origin.
            cairo_arc(cr, 0, 0, r, kPi, 2 * kPi);
            cairo_close_path(cr);
        };
        filled(p, path, shade(c, 0.15), [&] {
            cairo_new_sub_path(cr);
            // The flesh has a radius 5 smaller but the same flat side, which leaves a lighter rind
            // along the curve only.
            cairo_arc(cr, 0, 0, r - 5, kPi, 2 * kPi);
            cairo_close_path(cr);
            setColor(cr, c);
            cairo_fill(cr);
            for (int i = 1; i < 5; ++i) {
                const double a = kPi + i * kPi / 5;
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, (r - 6) * std::cos(a), (r - 6) * std::sin(a));
            }
            p.line(shade(c, 0.55), 1.4, 0.9);
            dots(p, 0, -r * 0.5, r * 0.9, r * 0.45, 18, 1.5, pal::white, 5 + static_cast<uint32_t>(r), 0.9);
        });
        cairo_restore(cr);
    };
    if (f.v == 0) {
        slice(-12, 24, 34, -0.25, f.b);
        slice(10, 6, 38, 0.15, f.a);
    } else {
        slice(0, 22, 46, 0.0, f.a);
        leafShape(p, 4, -18, 22, -60, pal::leaf);
    }
}

} // namespace resgen::deco::candy
