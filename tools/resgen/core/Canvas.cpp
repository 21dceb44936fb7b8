/*
 * Owns a cairo image surface and the context that draws on it. The constructor turns the size in
 * points into whole pixels and scales the context to match, so drawing code can stay in points. A
 * move hands over both handles and leaves nulls behind, so the emptied canvas has nothing to
 * release.
 */
#include "core/Canvas.h"

#include "engine/base/ContentScale.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace resgen {

double scale() { return eng::kContentScale; }

Canvas::Canvas(double widthPts, double heightPts) : widthPts_(widthPts), heightPts_(heightPts) {
    const int w = static_cast<int>(std::lround(widthPts * scale()));
    const int h = static_cast<int>(std::lround(heightPts * scale()));
    // Tested after rounding, so a positive size of less than half a pixel is refused too.
    if (w <= 0 || h <= 0) throw std::invalid_argument("canvas must not be empty");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, scale(), scale());
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() { release(); }

// The default member initialisers have already set both handles to null, so the release inside the
// assignment frees nothing.
Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        widthPts_ = other.widthPts_;
        heightPts_ = other.heightPts_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

void Canvas::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

// Asks the surface, so it must not be called on a canvas that has been moved from.
int Canvas::widthPx() const { return cairo_image_surface_get_width(surface_); }
int Canvas::heightPx() const { return cairo_image_surface_get_height(surface_); }

} // namespace resgen
