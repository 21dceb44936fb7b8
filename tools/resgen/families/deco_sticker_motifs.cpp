// The sticker sheet: the themed pictures in their numbered order, each on its
// die-cut border.
#include "families/deco_sticker_motifs.h"

#include "families/deco_sticker_art.h"
#include "families/deco_sticker_cut.h"

#include <deque>
#include <stdexcept>

namespace resgen::deco::sticker {
namespace {

// The first twelve are the familiar favourites; after them the themes take
// turns, so neighbouring cells of the grid never look alike.
std::vector<Art> ordered() {
    std::vector<Art> c = classics();
    std::vector<Art> out(c.begin(), c.begin() + 12);
    std::deque<Art> a, t, h, rest(c.begin() + 12, c.end());
    for (Art x : animals()) a.push_back(x);
    for (Art x : treats()) t.push_back(x);
    for (Art x : things()) h.push_back(x);
    std::deque<Art>* turns[] = {&a, &h, &t, &a, &h, &rest};
    for (size_t i = 0; !(a.empty() && t.empty() && h.empty() && rest.empty()); ++i) {
        std::deque<Art>& q = *turns[i % 6];
        if (q.empty()) continue;
        out.push_back(q.front());
        q.pop_front();
    }
    if (out.size() != static_cast<size_t>(kCount)) throw std::logic_error("sticker count");
    return out;
}

} // namespace

void draw(const Pen& p, int n) {
    static const std::vector<Art> arts = ordered();
    cairo_t* cr = p.cr;
    const Art art = arts[((n - 1) % kCount + kCount) % kCount];
    cairo_push_group(cr);
    art(p);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    paintCut(cr, picture, 7, p.w(1.6));
    cairo_pattern_destroy(picture);
}

} // namespace resgen::deco::sticker
