/*
 * Packs a list of frames into one texture and describes the result as a property list. packAtlas
 * measures the part of each canvas to keep, places these rectangles in rows, copies the pixels and
 * writes out where each frame went. The trim rectangle links the steps: it sets the room a frame
 * takes, the pixels that are copied and the offset that puts the frame back in its untrimmed
 * place. Canvases are only pointed to, so they must outlive the call.
 */
#include "core/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace resgen {
namespace {

constexpr int kPadding = 2; // keeps linear filtering from bleeding between frames

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

uint8_t alphaAt(cairo_surface_t* s, int x, int y) {
    // The stride counts bytes and can exceed four times the width, so the row is found in bytes
    // first and then read as 32-bit pixels with alpha on top.
    const uint8_t* row = cairo_image_surface_get_data(s) + static_cast<size_t>(y) * cairo_image_surface_get_stride(s);
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
}

// Visible bounds, widened so the margins on each axis have even sum and the
// frame offset stays a whole pixel.
Rect visibleBounds(cairo_surface_t* s) {
    // Pending drawing must reach the pixel memory before alphaAt reads it directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The bounds start inside out, so the first visible pixel sets all four, and x1 still below
    // zero means that none was found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(s, x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 1, 1}; // empty frame: keep one pixel
    Rect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    // With w = 10 and r.w = 5 the margins sum to 5, so the rectangle grows to 6. An odd sum is at
    // least 1, so there is room on the right or else on the left.
    if ((w - r.w) % 2) {
        if (r.x + r.w < w) ++r.w;
        else {
            --r.x;
            ++r.w;
        }
    }
    if ((h - r.h) % 2) {
        if (r.y + r.h < h) ++r.h;
        else {
            --r.y;
            ++r.h;
        }
    }
    return r;
}

// Smallest power of two not below v: 300 gives 512, and 1 or less gives 1.
int nextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

} // namespace

PackedAtlas packAtlas(const std::vector<AtlasFrame>& frames, const std::string& textureFileName) {
    if (frames.empty()) throw std::invalid_argument("atlas without frames");
    // frame points into the caller's vector and later identifies the item; ax and ay are its
    // corner in the texture.
    struct Item {
        const AtlasFrame* frame;
        Rect trim;
        int ax = 0, ay = 0;
    };
    std::vector<Item> items;
    long area = 0;
    int widest = 0;
    for (const AtlasFrame& f : frames) {
        items.push_back(
            {&f, f.trim ? visibleBounds(f.canvas->surface()) : Rect{0, 0, f.canvas->widthPx(), f.canvas->heightPx()}});
        area += static_cast<long>(items.back().trim.w + kPadding) * (items.back().trim.h + kPadding);
        widest = std::max(widest, items.back().trim.w + 2 * kPadding);
    }
    // Going from tall to short keeps neighbours on a shelf close in height, so little room is lost
    // below them. Equal heights stay in the caller's order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.trim.h > b.trim.h; });

    // The 15% allows for gaps on the shelves. An area of 50000 gives 239, rounded up to 256;
    // widest takes over when a single frame with padding on both sides needs more.
    const int width = std::max(widest, nextPow2(static_cast<int>(std::sqrt(area * 1.15))));
    int x = kPadding, y = kPadding, shelf = 0;
    for (Item& it : items) {
        if (x + it.trim.w + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        it.ax = x;
        it.ay = y;
        x += it.trim.w + kPadding;
        shelf = std::max(shelf, it.trim.h);
    }
    const int height = y + shelf + kPadding;

    PackedAtlas out;
    out.texture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(out.texture);
    // SOURCE replaces the target pixels, alpha included, instead of blending with them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Item& it : items) {
        // Shifts the canvas so that its trim corner lands on (ax, ay); the rectangle below then
        // limits the copy to the trimmed part.
        cairo_set_source_surface(cr, it.frame->canvas->surface(), it.ax - it.trim.x, it.ay - it.trim.y);
        cairo_rectangle(cr, it.ax, it.ay, it.trim.w, it.trim.h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);

    std::ostringstream p;
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    // Frames in the order the caller listed them, so the file reads naturally.
    for (const AtlasFrame& f : frames) {
        // Sorting has changed the order of items, so the frame is found again by its address.
        const Item& it = *std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.frame == &f; });
        const int sw = f.canvas->widthPx(), sh = f.canvas->heightPx();
        // Distance from the canvas centre to the centre of the trimmed part, with y counted
        // upwards. For sw = 10, trim.x = 1 and trim.w = 4 it is (2 + 4 - 10) / 2 = -2. The even
        // margins from visibleBounds make the halving exact.
        const int ox = (2 * it.trim.x + it.trim.w - sw) / 2;
        const int oy = (sh - 2 * it.trim.y - it.trim.h) / 2;
        p << "    <key>" << f.name << "</key>\n    <dict>\n"
          << "      <key>frame</key>\n      <string>{{" << it.ax << ',' << it.ay << "},{" << it.trim.w << ','
          << it.trim.h << "}}</string>\n"
          << "      <key>offset</key>\n      <string>{" << ox << ',' << oy << "}</string>\n"
          << "      <key>rotated</key>\n      <false/>\n"
          << "      <key>sourceSize</key>\n      <string>{" << sw << ',' << sh << "}</string>\n"
          << "    </dict>\n";
    }
    p << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key>\n    <integer>2</integer>\n"
      << "    <key>textureFileName</key>\n    <string>" << textureFileName << "</string>\n"
      << "    <key>size</key>\n    <string>{" << width << ',' << height << "}</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    out.plist = p.str();
    return out;
}

} // namespace resgen
