#pragma once
// The patterns an ice-pop stick can carry, painted inside its outline.
// A stick is described by its free end (the tip the child holds) at (0, 0)
// and the direction `d` its body runs from there: +1 down the picture, -1 up.
// A point `t` along the stick from its tip lies at y = d * t; pictures with
// a right way up (hearts, faces, the name tag) are always drawn upright.

#include "making_common.h"

namespace resgen::stick {

using namespace resgen::mk;

struct Frame {
    double len, w; // length and width of the stick
    double d;      // +1: body runs down from the tip, -1: up
    double y(double t) const { return d * t; }
};

// Wood grain: a few wavy fibres along the stick and a knot.
inline void grain(cairo_t* cr, const Frame& f, Rgb wood, uint32_t seed) {
    Rand r(seed);
    for (int i = 0; i < 4; ++i) {
        const double x0 = f.w * (-0.33 + 0.22 * i) + r.range(-0.5, 0.5);
        const double a = f.w * r.range(0.04, 0.09), p = f.w * r.range(2.2, 3.4);
        cairo_move_to(cr, x0, f.y(0));
        for (double t = 2; t <= f.len; t += 2) cairo_line_to(cr, x0 + a * std::sin(t / p + i), f.y(t));
    }
    line(cr, darker(wood, 0.22), std::max(0.8, f.w * 0.06), 0.7);
    ellipse(cr, f.w * 0.18, f.y(f.len * 0.62), f.w * 0.12, f.w * 0.3);
    line(cr, darker(wood, 0.3), std::max(0.8, f.w * 0.06), 0.7);
}

// A name tag carved into the wood near the tip, with its string hole.
inline void nameTag(cairo_t* cr, const Frame& f, Rgb wood) {
    const double hw = f.w * 0.3, t0 = f.w * 0.55, t1 = f.w * 2.6, pt = f.w * 0.28;
    auto tag = [&](double dx, double dy) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, dx, f.y(t0) + dy);
        cairo_line_to(cr, dx + hw, f.y(t0 + pt) + dy);
        cairo_line_to(cr, dx + hw, f.y(t1) + dy);
        cairo_line_to(cr, dx - hw, f.y(t1) + dy);
        cairo_line_to(cr, dx - hw, f.y(t0 + pt) + dy);
        cairo_close_path(cr);
        circle(cr, dx, f.y(t0 + pt * 1.1) + dy, f.w * 0.07);
    };
    const double cut = std::max(0.9, f.w * 0.07);
    tag(0, 0);
    flat(cr, lighter(wood, 0.22), 0.9);
    tag(0.5, 0.5);
    line(cr, lighter(wood, 0.5), cut, 0.8);
    tag(0, 0);
    line(cr, darker(wood, 0.38), cut, 0.9);
    // Three short carved lines stand for the name.
    for (int i = 0; i < 3; ++i) {
        const double t = t0 + pt * 2.2 + i * f.w * 0.36;
        cairo_move_to(cr, -hw * 0.55, f.y(t));
        cairo_line_to(cr, hw * (i == 2 ? 0.1 : 0.55), f.y(t));
    }
    line(cr, darker(wood, 0.35), cut, 0.75);
}

// Diagonal stripes in turn from `cols`, like a candy twist.
inline void twist(cairo_t* cr, const Frame& f, const Rgb* cols, int n, double period) {
    int k = 0;
    for (double t = -f.w; t < f.len + f.w; t += period, ++k) {
        cairo_move_to(cr, -f.w, f.y(t + f.w * 0.7));
        cairo_line_to(cr, f.w, f.y(t - f.w * 0.7));
        line(cr, cols[k % n], period * 0.5, 0.95);
    }
}

// Bands straight across, in turn from `cols`.
inline void bands(cairo_t* cr, const Frame& f, const Rgb* cols, int n, double period) {
    int k = 0;
    for (double t = f.w * 0.6; t < f.len; t += period, ++k) {
        cairo_rectangle(cr, -f.w, f.y(t) - period * 0.3, 2 * f.w, period * 0.6);
        flat(cr, cols[k % n], 0.95);
    }
}

// Small pictures along the stick, swinging from side to side.
template <class Draw>
inline void along(const Frame& f, double step, double from, Draw draw) {
    int k = 0;
    for (double t = from; t < f.len - f.w * 0.3; t += step, ++k) draw((k % 2 ? -1 : 1) * f.w * 0.14, f.y(t), k);
}

inline void dots(cairo_t* cr, const Frame& f, Rgb c) {
    along(f, f.w * 0.75, f.w * 0.5, [&](double x, double y, int) {
        circle(cr, x * 1.4, y, f.w * 0.16);
        flat(cr, c, 0.95);
    });
}

inline void hearts(cairo_t* cr, const Frame& f, Rgb c) {
    along(f, f.w * 1.05, f.w * 0.65, [&](double x, double y, int) {
        heart(cr, x, y, f.w * 0.26);
        paint(cr, c, std::max(0.7, f.w * 0.05), 1.0, 0.3);
    });
}

inline void stars(cairo_t* cr, const Frame& f, Rgb c) {
    along(f, f.w * 1.0, f.w * 0.65, [&](double x, double y, int k) {
        const double r = f.w * (k % 3 == 1 ? 0.22 : 0.3);
        star(cr, x, y, r, r * 0.45);
        paint(cr, c, std::max(0.7, f.w * 0.05), 1.0, 0.3);
    });
}

// A four-pointed twinkle.
inline void twinkle(cairo_t* cr, double x, double y, double r) { star(cr, x, y, r, r * 0.28, 4); }

inline void glitter(cairo_t* cr, const Frame& f, Rgb a, Rgb b, uint32_t seed) {
    Rand r(seed);
    for (double t = f.w * 0.3; t < f.len; t += f.w * 0.28) {
        const double x = r.range(-0.38, 0.38) * f.w, s = r.range(0.04, 0.08) * f.w;
        circle(cr, x, f.y(t), s);
        flat(cr, r.next() < 0.5 ? a : b, 0.9);
    }
    for (double t = f.w * 0.6; t < f.len; t += f.w * 1.1) {
        twinkle(cr, r.range(-0.2, 0.2) * f.w, f.y(t), f.w * 0.3);
        flat(cr, {1, 1, 1}, 0.95);
    }
}

inline void zigzag(cairo_t* cr, const Frame& f, Rgb c) {
    for (double t = f.w * 0.6; t < f.len; t += f.w * 0.9) {
        for (int i = 0; i <= 4; ++i) cairo_line_to(cr, f.w * (-0.6 + 0.3 * i), f.y(t + (i % 2 ? -0.2 : 0.2) * f.w));
        line(cr, c, f.w * 0.16, 0.95);
    }
}

inline void waves(cairo_t* cr, const Frame& f, Rgb c) {
    for (double t = f.w * 0.6; t < f.len; t += f.w * 0.8) {
        cairo_move_to(cr, -f.w * 0.6, f.y(t));
        cairo_curve_to(cr, -f.w * 0.2, f.y(t - 0.35 * f.w), f.w * 0.2, f.y(t + 0.35 * f.w), f.w * 0.6, f.y(t));
        line(cr, c, f.w * 0.14, 0.95);
    }
}

inline void checks(cairo_t* cr, const Frame& f, Rgb c) {
    const double s = f.w / 3;
    for (int j = 0; j * s < f.len + s; ++j)
        for (int i = 0; i < 3; ++i)
            if ((i + j) % 2 == 0) {
                cairo_rectangle(cr, -f.w / 2 + i * s, f.y(j * s) - (f.d > 0 ? 0 : s), s, s);
                flat(cr, c, 0.55);
            }
}

inline void diamonds(cairo_t* cr, const Frame& f, Rgb c) {
    const double h = f.w * 0.55;
    for (double t = h; t < f.len; t += h * 2) {
        cairo_move_to(cr, 0, f.y(t - h));
        cairo_line_to(cr, f.w * 0.42, f.y(t));
        cairo_line_to(cr, 0, f.y(t + h));
        cairo_line_to(cr, -f.w * 0.42, f.y(t));
        cairo_close_path(cr);
        flat(cr, c, 0.9);
    }
}

inline void confetti(cairo_t* cr, const Frame& f, uint32_t seed) {
    static const uint32_t c[] = {0xff5f8f, 0x4fb8ff, 0xffd23a, 0x6fd35a, 0xb07aff, 0xff9a3c};
    Rand r(seed);
    int k = 0;
    for (double t = f.w * 0.35; t < f.len; t += f.w * 0.32, ++k) {
        cairo_save(cr);
        cairo_translate(cr, r.range(-0.32, 0.32) * f.w, f.y(t));
        cairo_rotate(cr, r.range(0, kPi));
        rrect(cr, -f.w * 0.12, -f.w * 0.04, f.w * 0.24, f.w * 0.08, f.w * 0.04);
        flat(cr, hex(c[k % 6]));
        cairo_restore(cr);
    }
}

inline void bubbles(cairo_t* cr, const Frame& f, uint32_t seed) {
    Rand r(seed);
    for (double t = f.w * 0.5; t < f.len; t += f.w * 0.55) {
        const double s = r.range(0.1, 0.22) * f.w;
        circle(cr, r.range(-0.25, 0.25) * f.w, f.y(t), s);
        flat(cr, {1, 1, 1}, 0.35);
        circle(cr, r.range(-0.25, 0.25) * f.w, f.y(t), s);
        line(cr, {1, 1, 1}, std::max(0.6, f.w * 0.045), 0.9);
    }
}

inline void flowers(cairo_t* cr, const Frame& f, Rgb petal) {
    along(f, f.w * 1.0, f.w * 0.65, [&](double x, double y, int) {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            circle(cr, x + std::cos(a) * f.w * 0.15, y + std::sin(a) * f.w * 0.15, f.w * 0.12);
        }
        flat(cr, petal);
        circle(cr, x, y, f.w * 0.08);
        flat(cr, hex(0xffd23a));
    });
}

// A sky of night colours: a crescent near the tip and little stars.
inline void night(cairo_t* cr, const Frame& f) {
    const double cy = f.y(f.w * 0.9);
    circle(cr, 0, cy, f.w * 0.32);
    circle(cr, f.w * 0.16, cy - f.w * 0.1, f.w * 0.28);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    flat(cr, hex(0xffe27a));
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rand r(7);
    for (double t = f.w * 1.8; t < f.len; t += f.w * 0.7) {
        twinkle(cr, r.range(-0.28, 0.28) * f.w, f.y(t), f.w * r.range(0.12, 0.2));
        flat(cr, hex(0xfff2b0), 0.95);
    }
}

// Seeds of a strawberry and its green leaves round the tip.
inline void strawberry(cairo_t* cr, const Frame& f) {
    along(f, f.w * 0.42, f.w * 1.0, [&](double x, double y, int k) {
        ellipse(cr, x * 2.2 * (k % 4 < 2 ? 1 : -0.6), y, f.w * 0.05, f.w * 0.08);
        flat(cr, hex(0xffe58a));
    });
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * f.w * 0.22 - f.w * 0.12, f.y(0));
        cairo_line_to(cr, i * f.w * 0.22, f.y(f.w * (i % 2 ? 0.55 : 0.8)));
        cairo_line_to(cr, i * f.w * 0.22 + f.w * 0.12, f.y(0));
        cairo_close_path(cr);
    }
    flat(cr, hex(0x5cc24a));
}

// A colour that slides from `a` at the tip to `b` at the far end.
inline void ombre(cairo_t* cr, const Frame& f, Rgb a, Rgb b, Rgb c) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, f.y(0), 0, f.y(f.len * 0.6));
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
    cairo_rectangle(cr, -f.w, std::min(f.y(0), f.y(f.len)), 2 * f.w, f.len);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

} // namespace resgen::stick
