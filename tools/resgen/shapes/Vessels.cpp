#include "shapes/Vessels.h"

#include "shapes/Profile.h"

#include <algorithm>
#include <cmath>

namespace resgen::vessels {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRim = 10;         // interior top of every glass
constexpr double kFlatBottom = 176; // interior bottom of groups 1, 3, 4
constexpr double kBowlBottom = 120; // interior bottom of the stemmed group

struct GlassShape {
    double top, bottom, corner;
    double (*hw)(double y);
};

// Group 1: a tall tumbler, slightly wider at the top.
double tumbler(double y) { return 38 - 8 * (y - kRim) / (kFlatBottom - kRim); }

// Group 2: a round bowl on a stem; the sides ease out to the widest point,
// then an ellipse closes the bottom.
double bowl(double y) {
    const double widest = 55;
    if (y <= widest) return 40 + 6 * std::sin((y - kRim) / (widest - kRim) * kPi / 2);
    const double t = (y - widest) / (kBowlBottom - widest);
    return 46 * std::sqrt(std::max(0.0, 1 - t * t));
}

// Group 3: a barrel jar with a soft belly.
double barrel(double y) {
    const double s = (y - kRim) / (kFlatBottom - kRim);
    return 42 + (40 - 42) * s + 9 * std::sin(kPi * s);
}

// Group 4: a hurricane glass: flared rim, narrow waist, round lower bulb.
double hurricane(double y) {
    static const double knots[][2] = {{kRim, 45}, {85, 25}, {146, 38}, {kFlatBottom, 32}};
    return shapes::easeKnots(knots, 4, y);
}

const GlassShape& shapeOf(int group) {
    static const GlassShape shapes[4] = {
        {kRim, kFlatBottom, 8, tumbler},
        {kRim, kBowlBottom, 0, bowl},
        {kRim, kFlatBottom, 12, barrel},
        {kRim, kFlatBottom, 10, hurricane},
    };
    return shapes[std::clamp(group, 1, 4) - 1];
}

// The smoothie cup: a tapered clear cup standing high in its canvas.
constexpr double kCupTop = 8;
constexpr double kCupBottom = 125;
constexpr double kCupCorner = 10;
double cupHalf(double y) { return 52 - 14 * (y - kCupTop) / (kCupBottom - kCupTop); }

Canvas maskOf(double w, double h, void (*path)(cairo_t*, int), int arg) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    path(cr, arg);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    return c;
}

} // namespace

int glassGroup(int glass) { return (glass - 1) / 3 + 1; }

void glassInterior(cairo_t* cr, int group) {
    const GlassShape& s = shapeOf(group);
    shapes::profilePath(cr, kGlassW / 2, s.top, s.bottom, s.hw, s.corner);
}

double glassInteriorTop(int group) { return shapeOf(group).top; }
double glassInteriorBottom(int group) { return shapeOf(group).bottom; }

double glassInteriorHalfWidth(int group, double y) {
    const GlassShape& s = shapeOf(group);
    if (y < s.top || y > s.bottom) return 0;
    return shapes::roundedHalfWidth(s.hw, y, s.bottom, s.corner);
}

Canvas glassMask(int group) { return maskOf(kGlassW, kGlassH, glassInterior, group); }

void cupInterior(cairo_t* cr) { shapes::profilePath(cr, kCupW / 2, kCupTop, kCupBottom, cupHalf, kCupCorner); }
double cupInteriorTop() { return kCupTop; }
double cupInteriorBottom() { return kCupBottom; }

double cupInteriorHalfWidth(double y) {
    if (y < kCupTop || y > kCupBottom) return 0;
    return shapes::roundedHalfWidth(cupHalf, y, kCupBottom, kCupCorner);
}

Canvas cupMask() {
    return maskOf(
        kCupW, kCupH, [](cairo_t* cr, int) { cupInterior(cr); }, 0);
}

void smoothieRegion(cairo_t* cr) {
    // The interior moved down by the drop, a little wider so no sliver of
    // cup shows at the sides, and with a dome over the rim.
    const double top = kCupTop + kSmoothieDrop - kSmoothieDome;
    const double bottom = std::min(kCupH - 1, kCupBottom + kSmoothieDrop);
    shapes::profilePath(
        cr, kCupW / 2 + kSmoothieShiftX, top + 6, bottom,
        [](double y) { return cupHalf(std::max(kCupTop, y - kSmoothieDrop)) + 1.5; }, kCupCorner);
    // Rounded cap over the straight top edge.
    const double capHalf = cupHalf(kCupTop) + 1.5;
    cairo_save(cr);
    cairo_translate(cr, kCupW / 2 + kSmoothieShiftX, top + 6);
    cairo_scale(cr, capHalf, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

} // namespace resgen::vessels
