#include "shapes/CupArt.h"

#include "core/Style.h"
#include "shapes/Parts.h"
#include "shapes/Vessels.h"

#include <cmath>
#include <vector>

namespace resgen::art {
namespace {

using namespace resgen::style;
using shapes::Part;

constexpr double kCx = vessels::kCupW / 2;
constexpr double kPi = 3.14159265358979323846;

enum class Foot { Plain, Handle, Disc, Pedestal, Ears, RolledRim, Flower, Rings };
enum class Pattern { None, Dots, Stripes, Hearts, Stars, Sleeve, Zigzag, Candy };

struct CupLook {
    Rgb tint;
    Foot foot;
    Pattern pattern;
    Rgb accent;
};

const CupLook kCups[vessels::kCupCount] = {
    {pal::pink, Foot::Plain, Pattern::Dots, pal::white},
    {pal::sky, Foot::Handle, Pattern::Stripes, pal::white},
    {pal::lemon, Foot::Disc, Pattern::Hearts, pal::cherry},
    {pal::mint, Foot::Pedestal, Pattern::Stars, pal::lemon},
    {pal::lilac, Foot::Ears, Pattern::Sleeve, pal::grape},
    {pal::peach, Foot::RolledRim, Pattern::Zigzag, pal::tangerine},
    {pal::lime, Foot::Flower, Pattern::Candy, pal::leaf},
    {pal::orange, Foot::Rings, Pattern::None, pal::white},
    {pal::teal, Foot::Plain, Pattern::Sleeve, pal::lemon},
    {pal::cherry, Foot::Handle, Pattern::Hearts, pal::white},
    {pal::grape, Foot::Disc, Pattern::Dots, pal::pink},
    {pal::banana, Foot::Pedestal, Pattern::Zigzag, pal::orange},
    {pal::blue, Foot::Ears, Pattern::Candy, pal::white},
    {pal::berry, Foot::RolledRim, Pattern::Stars, pal::lemon},
    {pal::leaf, Foot::Flower, Pattern::Stripes, pal::white},
    {pal::caramel, Foot::Rings, Pattern::Hearts, pal::pink},
};

double hw(double y) { return vessels::cupInteriorHalfWidth(y); }
const double kTop = vessels::cupInteriorTop();
const double kBottom = vessels::cupInteriorBottom();

Part wall(Rgb tint, double w) {
    return {[](cairo_t* cr) { vessels::cupInterior(cr); }, tint, 0.4, 2 * w};
}

Part fill(std::function<void(cairo_t*)> path, Rgb tint, double alpha = 0.6) { return {std::move(path), tint, alpha}; }

std::vector<Part> partsFor(const CupLook& c) {
    std::vector<Part> parts;
    const double base = hw(kBottom - 10) + 4;
    switch (c.foot) {
        case Foot::Handle:
            parts.push_back({[](cairo_t* cr) {
                                 cairo_move_to(cr, kCx + 50, 30);
                                 cairo_curve_to(cr, kCx + 74, 28, kCx + 72, 96, kCx + 44, 100);
                             },
                             c.tint, 0.6, 10});
            break;
        case Foot::Ears:
            for (double s : {-1.0, 1.0})
                parts.push_back(fill([s](cairo_t* cr) { ellipse(cr, kCx + s * 56, 40, 11, 16); }, c.tint));
            break;
        default:
            break;
    }
    parts.push_back(wall(c.tint, c.foot == Foot::RolledRim ? 3.5 : 4.5));
    switch (c.foot) {
        case Foot::Disc:
            parts.push_back(fill([](cairo_t* cr) { roundedRect(cr, kCx - 50, 126, 100, 12, 6); }, c.tint));
            break;
        case Foot::Pedestal:
            parts.push_back(fill([base](cairo_t* cr) {
                cairo_move_to(cr, kCx - base + 6, 122);
                cairo_line_to(cr, kCx + base - 6, 122);
                cairo_curve_to(cr, kCx + base - 6, 132, kCx + base + 8, 132, kCx + base + 10, 139);
                cairo_line_to(cr, kCx - base - 10, 139);
                cairo_curve_to(cr, kCx - base - 8, 132, kCx - base + 6, 132, kCx - base + 6, 122);
                cairo_close_path(cr);
            }, c.tint));
            break;
        case Foot::Flower:
            parts.push_back(fill([](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, kCx, 131);
                cairo_scale(cr, 1, 0.2);
                blob(cr, 0, 0, 44, 0.08, 9);
                cairo_restore(cr);
            }, c.tint));
            break;
        case Foot::Rings:
            parts.push_back(fill([base](cairo_t* cr) { roundedRect(cr, kCx - base, 118, 2 * base, 10, 5); }, c.tint));
            parts.push_back(fill([base](cairo_t* cr) { roundedRect(cr, kCx - base - 5, 127, 2 * base + 10, 11, 5.5); }, c.tint));
            break;
        default:
            parts.push_back(fill([base](cairo_t* cr) { roundedRect(cr, kCx - base, 116, 2 * base, 21, 9); }, c.tint));
            break;
    }
    if (c.foot == Foot::RolledRim)
        parts.push_back(fill([](cairo_t* cr) { roundedRect(cr, kCx - 60, 2, 120, 12, 6); }, c.tint, 0.7));
    return parts;
}

// Patterns sit on the front of the cup, inside its outline.
void pattern(cairo_t* cr, const CupLook& c, double line) {
    cairo_save(cr);
    vessels::cupInterior(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    const double a = 0.55;
    switch (c.pattern) {
        case Pattern::Dots:
            for (int r = 0; r < 6; ++r)
                for (int k = -4; k <= 4; ++k) {
                    circle(cr, kCx + k * 18 + (r % 2) * 9, 22 + r * 19, 4.5);
                    setColor(cr, c.accent, a);
                    cairo_fill(cr);
                }
            break;
        case Pattern::Stripes:
            for (int k = -3; k <= 3; ++k) {
                cairo_move_to(cr, kCx + k * 16, kTop);
                cairo_line_to(cr, kCx + k * 12.5, kBottom + 8);
            }
            setColor(cr, c.accent, a);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            break;
        case Pattern::Hearts:
            for (int r = 0; r < 3; ++r)
                for (int k = -2; k <= 2; ++k) {
                    heart(cr, kCx + k * 22 + (r % 2) * 11, 32 + r * 34, 13);
                    setColor(cr, c.accent, 0.7);
                    cairo_fill_preserve(cr);
                    setColor(cr, pal::outline, 0.5);
                    cairo_set_line_width(cr, 0.9 * line);
                    cairo_stroke(cr);
                }
            break;
        case Pattern::Stars:
            for (int r = 0; r < 3; ++r)
                for (int k = -2; k <= 2; ++k) {
                    star(cr, kCx + k * 22 + (r % 2) * 11, 32 + r * 34, 8, 3.8, 5, r * 12);
                    setColor(cr, c.accent, 0.8);
                    cairo_fill_preserve(cr);
                    setColor(cr, pal::outline, 0.5);
                    cairo_set_line_width(cr, 0.9 * line);
                    cairo_stroke(cr);
                }
            break;
        case Pattern::Sleeve:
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
                cairo_move_to(cr, kCx - 60, y);
                for (int k = 0; k < 12; ++k) cairo_line_to(cr, kCx - 60 + (k + 1) * 10, y + ((k % 2) ? 0 : -9));
            }
            setColor(cr, c.accent, 0.75);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case Pattern::Candy:
            for (double x = -80; x < 80; x += 24) {
                cairo_move_to(cr, kCx + x, kBottom + 10);
                cairo_line_to(cr, kCx + x + 50, kTop - 4);
            }
            setColor(cr, c.accent, a);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
            break;
        case Pattern::None:
            break;
    }
    cairo_restore(cr);
}

void shine(cairo_t* cr, double line) {
    cairo_new_path(cr);
    for (double y = kTop + 12; y <= kBottom - 14; y += 1) cairo_line_to(cr, kCx - hw(y) + 7, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 5 * std::sqrt(line));
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (double y = kTop + 16; y <= kTop + 40; y += 1) cairo_line_to(cr, kCx + hw(y) - 8, y);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2.5 * std::sqrt(line));
    cairo_stroke(cr);
}

void rim(cairo_t* cr, const CupLook& c, double line) {
    const double rx = hw(kTop) + 3;
    ellipse(cr, kCx, kTop, rx, 3.5);
    setColor(cr, shade(c.tint, 0.6), 0.7);
    cairo_fill_preserve(cr);
    stroke(cr, 1.3 * line);
}

}  // namespace

void drawCup(cairo_t* cr, int index, double line) {
    const CupLook& c = kCups[(index - 1) % vessels::kCupCount];
    cairo_save(cr);
    shapes::drawParts(cr, partsFor(c), kLine * 1.1 * line, [](cairo_t* x) { vessels::cupInterior(x); }, c.tint, 0.12);
    pattern(cr, c, line);
    vessels::cupInterior(cr);
    setColor(cr, pal::outline, 0.4);
    cairo_set_line_width(cr, 1.1 * line);
    cairo_stroke(cr);
    shine(cr, line);
    if (c.foot != Foot::RolledRim) rim(cr, c, line);
    cairo_restore(cr);
}

}  // namespace resgen::art
