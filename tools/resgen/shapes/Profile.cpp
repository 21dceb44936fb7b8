/*
 * Turns a half-width function into a closed symmetric outline, going down the right side and back
 * up the left, with easeKnots as a way to define such functions.
 */
#include "shapes/Profile.h"

#include <algorithm>
#include <cmath>

namespace resgen::shapes {

double roundedHalfWidth(const HalfWidth& hw, double y, double bottom, double corner) {
    double w = hw(std::min(y, bottom));
    if (corner > 0 && y > bottom - corner) {
        // With corner 10 and half-width 40, this gives about 38.7 five units above the bottom and
        // 30 at the bottom.
        const double d = y - (bottom - corner);
        w = w - corner + std::sqrt(std::max(0.0, corner * corner - d * d));
    }
    return std::max(0.0, w);
}

void profilePath(cairo_t* cr, double cx, double top, double bottom, const HalfWidth& hw, double corner) {
    const double step = 0.25;
    const int n = static_cast<int>(std::ceil((bottom - top) / step));
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n; ++i) {
        const double y = std::min(bottom, top + i * step);
        cairo_line_to(cr, cx + roundedHalfWidth(hw, y, bottom, corner), y);
    }
    for (int i = n; i >= 0; --i) {
        const double y = std::min(bottom, top + i * step);
        cairo_line_to(cr, cx - roundedHalfWidth(hw, y, bottom, corner), y);
    }
    cairo_close_path(cr);
}

// Needs at least one knot; outside the range the end values hold. A quarter of the way between
// knots covers only about 15% of the change.
double easeKnots(const double (*knots)[2], int count, double y) {
    if (y <= knots[0][0]) return knots[0][1];
    for (int i = 1; i < count; ++i) {
        if (y <= knots[i][0]) {
            const double t = (y - knots[i - 1][0]) / (knots[i][0] - knots[i - 1][0]);
            const double e = (1 - std::cos(t * 3.14159265358979323846)) / 2;
            return knots[i - 1][1] + (knots[i][1] - knots[i - 1][1]) * e;
        }
    }
    return knots[count - 1][1];
}

} // namespace resgen::shapes
