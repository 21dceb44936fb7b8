/*
 * Lays pictures out as a grid of labelled tiles on one cairo image and writes it as a PNG. The
 * grid size follows from the number of pictures; each tile then gets a checkerboard, the picture
 * shrunk to fit and centred, and two lines of text. The helpers draw with the caller's context,
 * and the label uses whatever colour was set last.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sheet {
namespace {

// Room under a tile for two text lines, whose baselines lie 12 and 25 pixels below it.
constexpr int kLabel = 30;
constexpr int kGap = 8;
constexpr int kHeader = 36;

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // Cuts off cells that stick out: a tile of 32 gets four cells of 10 per row, 40 pixels in all.
    // The restore at the end lifts the clip again, or later drawing would stay confined to this
    // tile.
    cairo_clip(cr);
    const int cell = 10;
    for (int j = 0; j * cell < h; ++j)
        for (int i = 0; i * cell < w; ++i) {
            const double v = ((i + j) % 2) ? 0.86 : 0.96;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Shrinks the label's font until the name fits the tile.
void label(cairo_t* cr, const std::string& text, double cx, double y, double size, int tile) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Keeps 2 pixels free on each side. Shrinking ends at size 6, so a very long name can still be
    // wider than its tile.
    while (e.width > tile - 4 && size > 6) {
        size -= 0.5;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // Subtracting the bearing centres the visible ink and not the text origin; y is the baseline.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    cairo_show_text(cr, text.c_str());
}

} // namespace

void writeSheet(const std::string& title, const std::vector<const Picture*>& pictures, const std::string& path,
                int tile) {
    const int n = static_cast<int>(pictures.size());
    // Somewhat wider than square: 10 pictures give ceil(3.74) = 4 columns and 3 rows. The lower
    // bound of 1 keeps the division below valid for an empty list, which yields a sheet with only
    // its header.
    const int cols = std::max(1, std::min(n, static_cast<int>(std::ceil(std::sqrt(n * 1.4)))));
    const int rows = (n + cols - 1) / cols;
    const int width = kGap + cols * (tile + kGap);
    const int height = kHeader + rows * (tile + kLabel + kGap) + kGap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, kGap, 26);
    cairo_show_text(cr, (title + "  (" + std::to_string(n) + ")").c_str());

    for (int i = 0; i < n; ++i) {
        const Picture& p = *pictures[i];
        const double x = kGap + (i % cols) * (tile + kGap);
        const double y = kHeader + (i / cols) * (tile + kLabel + kGap);
        checker(cr, x, y, tile, tile);
        const int w = cairo_image_surface_get_width(p.image.get());
        const int h = cairo_image_surface_get_height(p.image.get());
        // Never enlarge: a small picture should look small.
        const double s = std::min({1.0, double(tile) / w, double(tile) / h});
        cairo_save(cr);
        // Moves before scaling, so the offset stays in sheet pixels. A 300 x 100 picture in a tile
        // of 150 gets s = 0.5 and starts 50 pixels down.
        cairo_translate(cr, x + (tile - w * s) / 2, y + (tile - h * s) / 2);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, p.image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        label(cr, p.name, x + tile / 2.0, y + tile + 12, 11, tile);
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
        label(cr, std::to_string(w) + " x " + std::to_string(h), x + tile / 2.0, y + tile + 25, 10, tile);
    }
    cairo_destroy(cr);
    // If the surface could not be created, cairo reports that here as well. The status is kept so
    // that the surface is freed before the throw.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

} // namespace sheet
