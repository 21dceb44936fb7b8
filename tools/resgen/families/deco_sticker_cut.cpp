// Grows a picture's silhouette by a distance transform of its pixels, so the
// sticker paper follows every outline, antennae and stalks included.
#include "families/deco_sticker_cut.h"

#include "core/Style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace resgen::deco::sticker {
namespace {

// Marks a pixel with no opaque pixel found yet. It is finite on purpose: the difference of two
// such values is 0, while subtracting infinities would give NaN.
constexpr double kFar = 1e20;

// Squared distance along one line (Felzenszwalb and Huttenlocher).
void line(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
    // Each sample is a parabola with its vertex at (q, f[q]), and the result is their lower
    // envelope. Parabola v[i] is lowest between z[i] and z[i + 1], so z needs n + 1 entries and v
    // needs n. k is the index of the last one kept.
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        double s;
        for (;;) {
            const int p = v[k];
            // Where the parabolas of q and p cross. With f zero at p = 2 and q = 6 this is (36 -
            // 4) / 8 = 4, the midpoint. As p is smaller than q, the divisor is positive.
            s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
            if (s > z[k] || k == 0) break;
            --k;
        }
        // Only k = 0 can get here, since the loop otherwise ends with s above z[k]. Parabola q
        // then replaces the first one entirely.
        if (s <= z[k]) {
            v[0] = q;
            z[0] = -kFar;
            z[1] = kFar;
            k = 0;
            continue;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const int p = v[k];
        // Adding f[p] lets the row pass build on the column pass, giving dx squared plus dy
        // squared.
        d[q] = double(q - p) * (q - p) + f[p];
    }
}

// Distance in pixels from each pixel to the nearest mostly-opaque one.
std::vector<double> distances(cairo_surface_t* img) {
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    const unsigned char* data = cairo_image_surface_get_data(img);
    const bool alphaOnly = cairo_image_surface_get_format(img) == CAIRO_FORMAT_A8;
    std::vector<double> grid(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The 32-bit formats are read as whole native words, so alpha is the top byte on
            // either byte order.
            const unsigned a =
                alphaOnly ? data[y * stride + x] : reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24;
            grid[size_t(y) * w + x] = a >= 128 ? 0 : kFar;
        }
    }
    const int n = std::max(w, h);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // Columns first, then rows, with the root taken only at the end because both passes need
    // squares. An opaque pixel 3 across and 4 down gives 16, then 9 + 16 = 25, then 5.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[y] = grid[size_t(y) * w + x];
        line(f.data(), d.data(), h, v, z);
        for (int y = 0; y < h; ++y) grid[size_t(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        line(&grid[size_t(y) * w], d.data(), w, v, z);
        for (int x = 0; x < w; ++x) grid[size_t(y) * w + x] = std::sqrt(d[x]);
    }
    return grid;
}

// An alpha surface covering every pixel within `radius` pixels, soft-edged.
cairo_surface_t* reach(const std::vector<double>& dist, int w, int h, double radius) {
    cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    const int stride = cairo_image_surface_get_stride(m);
    unsigned char* data = cairo_image_surface_get_data(m);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A one-pixel ramp centred on the radius: for radius 10, distance 9.5 gives 1, 10
            // gives 0.5 and 10.5 gives 0.
            const double c = std::clamp(radius + 0.5 - dist[size_t(y) * w + x], 0.0, 1.0);
            data[y * stride + x] = static_cast<unsigned char>(std::lround(c * 255));
        }
    }
    // Cairo must be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(m);
    return m;
}

// A pattern for `mask` that lines up with `like` (same pixels, same matrix).
cairo_pattern_t* alike(cairo_surface_t* mask, cairo_pattern_t* like, cairo_surface_t* likeSurface) {
    // A group surface may cover just the clipped area and carry an offset. Without the same offset
    // and matrix, the mask would land beside the picture.
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(likeSurface, &dx, &dy);
    cairo_surface_set_device_offset(mask, dx, dy);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(mask);
    cairo_matrix_t m;
    cairo_pattern_get_matrix(like, &m);
    cairo_pattern_set_matrix(pat, &m);
    return pat;
}

} // namespace

void paintCut(cairo_t* cr, cairo_pattern_t* picture, double borderUnits, double edgeUnits) {
    cairo_surface_t* surface = nullptr;
    // The surface is borrowed from the pattern, so it is not destroyed here.
    cairo_pattern_get_surface(picture, &surface);
    cairo_surface_t* img = cairo_surface_map_to_image(surface, nullptr);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const std::vector<double> dist = distances(img);
    // The mapping has to end before the picture is painted from this surface; dist holds its own
    // values and stays valid.
    cairo_surface_unmap_image(surface, img);
    double px = 1, py = 0;
    cairo_user_to_device_distance(cr, &px, &py);
    // Length of one unit in pixels, correct under rotation too. At 3 pixels a unit, a border of 7
    // becomes 21 pixels.
    const double pxPerUnit = std::hypot(px, py);
    cairo_surface_t* paperMask = reach(dist, w, h, borderUnits * pxPerUnit);
    cairo_surface_t* edgeMask = reach(dist, w, h, (borderUnits + edgeUnits) * pxPerUnit);
    cairo_pattern_t* paper = alike(paperMask, picture, surface);
    cairo_pattern_t* edge = alike(edgeMask, picture, surface);
    // Soft shadow, so the sticker seems to sit on the glass.
    cairo_save(cr);
    cairo_translate(cr, 1.5, 3);
    style::setColor(cr, pal::outline, 0.18);
    cairo_mask(cr, edge);
    cairo_restore(cr);
    style::setColor(cr, pal::outline, 0.9);
    cairo_mask(cr, edge);
    style::setColor(cr, pal::white);
    // White covers all of the edge colour except the outer ring of edgeUnits.
    cairo_mask(cr, paper);
    cairo_set_source(cr, picture);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
    cairo_pattern_destroy(paper);
    cairo_surface_destroy(edgeMask);
    cairo_surface_destroy(paperMask);
}

} // namespace resgen::deco::sticker
