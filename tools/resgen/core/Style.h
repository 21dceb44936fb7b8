#pragma once

#include <cairo.h>

#include <string>

namespace resgen {

struct Rgb {
    double r, g, b;
};

// The house palette: bright and warm. Outlines use `outline`, never black.
namespace pal {
inline constexpr Rgb outline{0.36, 0.20, 0.13};
inline constexpr Rgb white{1.00, 1.00, 1.00};
inline constexpr Rgb cream{1.00, 0.96, 0.86};
inline constexpr Rgb milk{0.99, 0.98, 0.95};
inline constexpr Rgb cherry{0.93, 0.22, 0.30};
inline constexpr Rgb berry{0.78, 0.16, 0.42};
inline constexpr Rgb pink{1.00, 0.58, 0.70};
inline constexpr Rgb peach{1.00, 0.78, 0.60};
inline constexpr Rgb orange{1.00, 0.60, 0.18};
inline constexpr Rgb tangerine{1.00, 0.45, 0.20};
inline constexpr Rgb lemon{1.00, 0.88, 0.30};
inline constexpr Rgb banana{1.00, 0.93, 0.55};
inline constexpr Rgb lime{0.66, 0.86, 0.28};
inline constexpr Rgb leaf{0.40, 0.74, 0.30};
inline constexpr Rgb mint{0.45, 0.86, 0.64};
inline constexpr Rgb teal{0.25, 0.72, 0.72};
inline constexpr Rgb sky{0.45, 0.76, 0.98};
inline constexpr Rgb blue{0.30, 0.52, 0.90};
inline constexpr Rgb grape{0.62, 0.42, 0.85};
inline constexpr Rgb lilac{0.80, 0.68, 0.96};
inline constexpr Rgb choc{0.52, 0.32, 0.20};
inline constexpr Rgb coffee{0.40, 0.24, 0.14};
inline constexpr Rgb caramel{0.86, 0.56, 0.26};
inline constexpr Rgb cola{0.36, 0.16, 0.10};
inline constexpr Rgb wood{0.82, 0.60, 0.38};
inline constexpr Rgb glass{0.86, 0.95, 1.00};
inline constexpr Rgb steel{0.78, 0.82, 0.86};
} // namespace pal

namespace style {

// Default outline width in design points.
inline constexpr double kLine = 2.0;

// k > 0 mixes towards white, k < 0 darkens towards a warm brown.
Rgb shade(Rgb c, double k);
Rgb mix(Rgb a, Rgb b, double t);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path helpers: each adds a closed sub-path to the current path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// `inner` is the valley radius; corners are softened by `round` (0..1).
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5, double rotationDeg = 0,
          double round = 0.35);
// Heart inside a width × width box centred on (cx, cy).
void heart(cairo_t* cr, double cx, double cy, double width);
// A smooth lumpy circle: `wobble` is the relative bump height, `lobes` the bump count.
void blob(cairo_t* cr, double cx, double cy, double r, double wobble, int lobes, double phase = 0);
// A drop pointing up, its round part centred on (cx, cy).
void drop(cairo_t* cr, double cx, double cy, double r);

struct Look {
    double line = kLine;     // outline width, 0 = none
    double shading = 0.18;   // strength of the top-light gradient
    double highlight = 0.45; // alpha of the soft highlight, 0 = none
    double alpha = 1.0;      // fill opacity (glass, jelly)
};

// Fills the current path in the house style (top-light gradient, soft
// highlight towards the upper left, warm dark outline) and clears the path.
void paint(cairo_t* cr, Rgb fill, const Look& look = {});
// Like paint, for a path of overlapping pieces (petals, puffs): one outline
// round their union, none where they overlap.
void paintMerged(cairo_t* cr, Rgb fill, const Look& look = {});
// Flat fill with outline, for small details.
void paintFlat(cairo_t* cr, Rgb fill, double line = kLine);
// Outline only.
void stroke(cairo_t* cr, double line = kLine, Rgb color = pal::outline);

// A soft white shine spot.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.6);
// A curved shine streak along the left side of a bottle or glass.
void streak(cairo_t* cr, double x, double y0, double y1, double width, double alpha = 0.55);
// A soft ground shadow.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);

// Bubbly text centred on (cx, cy): filled letters with a thick warm outline.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, double line = 2.5,
           Rgb outlineColor = pal::outline);
// Width of `text` at `size` in the label font.
double labelWidth(cairo_t* cr, const std::string& text, double size);

} // namespace style
} // namespace resgen
