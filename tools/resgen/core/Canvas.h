#pragma once

#include <cairo.h>

namespace resgen {

// A transparent picture measured in design points. The backing surface holds
// kContentScale pixels per point; the context's user space is points, y down.
class Canvas {
public:
    Canvas(double widthPts, double heightPts);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    double width() const { return widthPts_; }
    double height() const { return heightPts_; }
    int widthPx() const;
    int heightPx() const;

private:
    void release();

    double widthPts_ = 0;
    double heightPts_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

// Pixels per design point, shared with the engine.
double scale();

} // namespace resgen
