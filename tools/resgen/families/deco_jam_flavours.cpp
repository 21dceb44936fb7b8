/*
 * Defines the flavours of sauces, jams and dips and draws them in two ways, as a labelled jar and
 * as a dripping coat. iceCream is the master table; smoothie and icePop only pick entries from it,
 * so a colour changed there reaches them as well. jar finishes with labelArt, which passes fruit
 * flavours on to fruit::draw. coat knows nothing of what it covers: the caller supplies a function
 * that lays the shape's path, along with matching measurements in the same units, and strokes the
 * shape's own outline afterwards.
 */
#include "families/deco_jam_flavours.h"

#include "families/deco_fruit_motifs.h"

namespace resgen::deco::jam {
namespace {

using namespace resgen::style;

const Rgb kChoc = hex(0x6e3f24), kWhiteChoc = hex(0xfff3dc), kCaramel = hex(0xd98a32), kHoney = hex(0xf5b731);

// fruit is the number that fruit::draw takes, 1 to 20. Flavours of other kinds carry 0, which
// labelArt does not read.
Flavour fruitJam(uint32_t colour, int fruit) { return {hex(colour), Label::Fruit, fruit}; }

void labelArt(const Pen& p, const Flavour& f, double cx, double cy, double size) {
    cairo_t* cr = p.cr;
    switch (f.label) {
    case Label::Fruit: {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, size / 100, size / 100);
        // Fruit motifs are about 100 units across, so size 28 draws them at 0.28. The new pen's
        // points per unit shrink by the same factor to match the scaled context.
        fruit::draw(Pen{cr, p.ptsPerUnit * size / 100}, f.fruit);
        cairo_restore(cr);
        break;
    }
    case Label::Chocolate:
    case Label::WhiteChocolate: {
        const Rgb c = f.label == Label::Chocolate ? kChoc : kWhiteChoc;
        roundedRect(cr, cx - size * 0.4, cy - size * 0.3, size * 0.8, size * 0.6, size * 0.08);
        p.paint(c, 0.3);
        cairo_move_to(cr, cx, cy - size * 0.3);
        cairo_line_to(cr, cx, cy + size * 0.3);
        cairo_move_to(cr, cx - size * 0.4, cy);
        cairo_line_to(cr, cx + size * 0.4, cy);
        p.line(shade(c, -0.3), 1.2);
        break;
    }
    case Label::Honey: {
        for (int i = 0; i < 3; ++i) {
            const double x = cx + (i - 1) * size * 0.3, y = cy + (i == 1 ? -size * 0.12 : size * 0.1);
            star(cr, x, y, size * 0.18, size * 0.16, 6, 30, 0.2);
            p.paint(kHoney, 0.3);
        }
        break;
    }
    case Label::Mint: leafShape(p, cx - size * 0.35, cy + size * 0.2, size * 0.7, -35, pal::mint); break;
    // Caramel ends up here, as would any label without a case of its own: a drop in the flavour's
    // colour.
    default:
        drop(cr, cx, cy + size * 0.12, size * 0.22);
        p.paint(f.colour, 0.5);
        break;
    }
}

} // namespace

Flavour iceCream(int n) {
    switch (n) {
    case 1: return {kChoc, Label::Chocolate, 0};
    case 2: return fruitJam(0xe8344e, 1);
    case 3: return {kCaramel, Label::Caramel, 0};
    case 4: return fruitJam(0x5a5fd6, 9);
    case 5: return fruitJam(0xffa62b, 15);
    case 6: return fruitJam(0x8cc63a, 4);
    case 7: return fruitJam(0xd8245e, 10);
    case 8: return fruitJam(0xffdf3a, 3);
    case 9: return fruitJam(0x9a3fc4, 11);
    case 10: return fruitJam(0xff8a1c, 2);
    case 11: return fruitJam(0xc8102e, 8);
    case 12: return fruitJam(0xffa07a, 14);
    case 13: return {kWhiteChoc, Label::WhiteChocolate, 0};
    case 14: return fruitJam(0xffe680, 7);
    case 15: return {hex(0x7fd6a4), Label::Mint, 0};
    case 16: return {kHoney, Label::Honey, 0};
    case 17: return fruitJam(0xff5a6e, 5);
    case 18: return fruitJam(0xffd23f, 6);
    case 19: return fruitJam(0x5b2a5e, 20);
    default: return fruitJam(0xff5fa8, 17);
    }
}

// Adding 8 before the modulo keeps the index from going negative: n = 0 gives pick[7], ice-cream
// flavour 12, and n = 9 wraps round to pick[0]. icePop does the same with six.
Flavour smoothie(int n) {
    static const int pick[] = {2, 4, 5, 6, 7, 1, 3, 12};
    return iceCream(pick[(n - 1 + 8) % 8]);
}

Flavour icePop(int n) {
    static const int pick[] = {1, 2, 13, 3, 4, 8};
    return iceCream(pick[(n - 1 + 6) % 6]);
}

void jar(const Pen& p, const Flavour& f) {
    cairo_t* cr = p.cr;
    // Glass jar filled with jam.
    roundedRect(cr, -32, -22, 64, 70, 16);
    p.paint(shade(pal::glass, 0.2), 0.0);
    roundedRect(cr, -27, -12, 54, 55, 12);
    paint(cr, f.colour, p.look(0.35, 0.25));
    streak(cr, -20, -6, 30, p.w(4), 0.6);
    // Lid with a gingham cloth tied round it.
    roundedRect(cr, -30, -34, 60, 14, 5);
    p.paint(pal::white, 0.0);
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -34, -30);
    cairo_curve_to(cr, -20, -50, 20, -50, 34, -30);
    for (int i = 0; i < 6; ++i) {
        const double x0 = 34 - i * 68.0 / 6, x1 = x0 - 68.0 / 6;
        cairo_curve_to(cr, x0 - 2, -18, x1 + 2, -18, x1, -26 + (i % 2) * 3);
    }
    cairo_close_path(cr);
    // The clip uses up the path, so a copy is kept for the outline. That is stroked after the
    // restore, when the clip no longer cuts off the outer half of the line. The copy has to be
    // destroyed by hand.
    cairo_path_t* cloth = cairo_copy_path(cr);
    setColor(cr, pal::white);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Gingham: two sets of bands, darker where they cross.
    const Rgb check = f.label == Label::Fruit ? pal::cherry : pal::sky;
    // The two sets of bands are filled separately, so a crossing gets 0.4 twice and is covered to
    // 1 - 0.6 * 0.6 = 0.64. A single fill would leave it no darker.
    for (int i = -6; i <= 6; ++i) cairo_rectangle(cr, i * 9, -60, 4.5, 60);
    setColor(cr, check, 0.4);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, -40, -48 + i * 9, 80, 4.5);
    setColor(cr, check, 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, cloth);
    p.stroke();
    cairo_path_destroy(cloth);
    cairo_move_to(cr, -30, -26);
    cairo_curve_to(cr, -10, -22, 10, -22, 30, -26);
    p.line(pal::outline, 5.2);
    cairo_move_to(cr, -30, -26);
    cairo_curve_to(cr, -10, -22, 10, -22, 30, -26);
    p.line(pal::lemon, 3.0);
    // Round label with the flavour's picture.
    circle(cr, 0, 16, 19);
    p.paint(pal::cream, 0.0);
    labelArt(p, f, 0, 16, 28);
}

void coat(const Pen& p, const std::function<void()>& shape, double top, double coverTo, double halfWidth, double cx,
          const Flavour& f, int seed) {
    cairo_t* cr = p.cr;
    // The region overshoots by 10 at each side and 20 at the top, so its straight edges fall
    // outside the shape and the clip hides them. For the scoop, halfWidth 30 gives 80 across and
    // drips 16 apart.
    const double x0 = cx - halfWidth - 10, x1 = cx + halfWidth + 10;
    const int drips = 5;
    const double step = (x1 - x0) / drips;
    auto region = [&] {
        // The generator starts afresh on each call, so the fill and the outline get the same
        // drips. A shared one would put the line somewhere else.
        Rand rr(seed);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0, top - 20);
        cairo_line_to(cr, x1, top - 20);
        cairo_line_to(cr, x1, coverTo);
        for (int i = 0; i < drips; ++i) {
            const double a = x1 - i * step, b = a - step;
            // For the scoop coverTo - top is 30, so a drip hangs between 0.08 and 0.22 of 70, or
            // 5.6 to 15.4 units.
            const double depth = rr.range(0.08, 0.22) * (coverTo - top + 40);
            const double xa = a - step * 0.25, xb = b + step * 0.25, xm = (xa + xb) / 2, dw = (xa - xb) * 0.35;
            const double base = coverTo + rr.range(-4, 4);
            cairo_curve_to(cr, a - step * 0.1, base, xa + 2, base, xa, base + 2);
            cairo_curve_to(cr, xa, base + depth * 0.7, xm + dw, base + depth, xm, base + depth);
            cairo_curve_to(cr, xm - dw, base + depth, xb, base + depth * 0.7, xb, base + 2);
            cairo_curve_to(cr, xb - 2, base, b + step * 0.1, base, b, coverTo);
        }
        cairo_close_path(cr);
    };
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    region();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, coverTo + 30);
    const Rgb hi = shade(f.colour, 0.25), lo = shade(f.colour, -0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, f.colour.r, f.colour.g, f.colour.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    region();
    p.line(shade(f.colour, -0.45), 1.6, 0.9);
    // Glossy shine along the coat and on a drip or two.
    shine(cr, cx - halfWidth * 0.4, top + (coverTo - top) * 0.3, halfWidth * 0.22, (coverTo - top) * 0.18, 0.55);
    shine(cr, cx + halfWidth * 0.35, coverTo - 6, halfWidth * 0.12, 4, 0.4);
    cairo_restore(cr);
}

} // namespace resgen::deco::jam
