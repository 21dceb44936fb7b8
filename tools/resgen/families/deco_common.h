#pragma once
// Helpers shared by the decoration families. A motif is drawn in "units" on a
// nominal 100 × 100 box centred on the origin, y down; it is rendered at any
// size in points and trimmed to its visible pixels plus a clear border, so the
// grid icon and the placed picture come from the same drawing and neither
// shows a hard edge where the outline's soft fringe meets the canvas.

#include "core/Canvas.h"
#include "core/Registry.h"
#include "core/Style.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace resgen::deco {

constexpr double kPi = 3.14159265358979323846;

// What a motif needs to keep its outlines the same width in points at any size.
struct Pen {
    cairo_t* cr;
    double ptsPerUnit;
    // A width given in points, expressed in units.
    double w(double pts) const { return pts / ptsPerUnit; }
    style::Look look(double highlight = 0.45, double shading = 0.18) const {
        style::Look l;
        l.line = w(style::kLine);
        l.highlight = highlight;
        l.shading = shading;
        return l;
    }
    void paint(Rgb fill, double highlight = 0.45) const { style::paint(cr, fill, look(highlight)); }
    void flat(Rgb fill, double linePts = style::kLine) const { style::paintFlat(cr, fill, w(linePts)); }
    void stroke(double linePts = style::kLine, Rgb c = pal::outline) const { style::stroke(cr, w(linePts), c); }
    // A coloured stroke (stripes, seams, drizzles).
    void line(Rgb c, double linePts, double alpha = 1.0) const;
};

using Motif = std::function<void(const Pen&)>;

// Renders the motif so that its nominal box becomes `sizePts` points wide and
// tall, then trims the transparent surround down to kClearBorder.
Canvas render(const Motif& motif, double sizePts);
// Same, with a nominal box of `boxW` × `boxH` units (centred) scaled by `ptsPerUnit`.
Canvas renderBox(const Motif& motif, double boxW, double boxH, double ptsPerUnit);
// Renders at `sizePts`, then scales down to fit inside `maxPts` if needed.
Canvas renderFit(const Motif& motif, double sizePts, double maxPts);

// The transparent border, in points, kept round every rendered motif.
inline constexpr double kClearBorder = 1.0;

// A copy of the canvas cut down to the bounding box of its visible pixels,
// with `marginPts` of transparent border on every side.
Canvas trimmed(const Canvas& src, double marginPts = 0);

std::string numbered(const char* prefix, int n, const char* suffix = ".png");

// Deterministic pseudo-random numbers for scattered details.
struct Rand {
    uint32_t s;
    explicit Rand(uint32_t seed) : s(seed * 2654435761u + 0x9e3779b9u) { next(); }
    double next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
    int pick(int n) { return static_cast<int>(next() * n) % n; }
};

inline Rgb hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

// Bright colours for sprinkles, wrappers and stickers, in a pleasing order.
Rgb candyColour(int i);

// Paints overlapping sub-paths as one shape: a single outline round the
// outside, none between the parts.
void paintUnion(const Pen& p, const std::function<void()>& path, Rgb fill, double highlight = 0.3);

// Small shared drawings.
void sprinkle(const Pen& p, double x, double y, double len, double angleDeg, Rgb c);
void dot(const Pen& p, double x, double y, double r, Rgb c);
// Two dark eyes and a smile, the face that many motifs share.
void cuteFace(const Pen& p, double cx, double cy, double size, bool blush = true);
// A shiny cherry with stem, centred on its fruit.
void cherry(const Pen& p, double cx, double cy, double r);
// A leaf pointing along `angleDeg`, its base at (x, y).
void leafShape(const Pen& p, double x, double y, double len, double angleDeg, Rgb c);

} // namespace resgen::deco
