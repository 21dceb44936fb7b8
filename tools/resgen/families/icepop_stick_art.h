/*
 * Turns a stick number into a finished drawing on the caller's cairo context. look() picks the
 * table row for the number, drawStick() paints the base colour and clips to the rounded body, and
 * pattern() adds the motif inside that clip. Shading, glint and outline then go on top, in that
 * order. A Frame made of length, width and direction travels along, so that motifs can be placed
 * from the tip whichever way the stick runs.
 */
#pragma once
// The thirty ice-pop sticks, one drawing for every picture of a stick: the
// grid icon, the stick standing in the mould and the stick under the pop in
// the decoration scene all call drawStick, so a stick looks the same in each.

#include "icepop_stick_faces.h"

namespace resgen::stick {

// Each value has its own case in pattern(), which has no default. A new kind without a case would
// show as a plain stick in its base colour.
enum class Kind {
    Wood,
    WoodTag,
    Twist,
    Rainbow,
    RainbowTwist,
    Bands,
    Dots,
    Hearts,
    Stars,
    Glitter,
    Face,
    Zigzag,
    Waves,
    Checks,
    Diamonds,
    Confetti,
    Bubbles,
    Flowers,
    Night,
    Strawberry,
    Ombre
};

struct Look {
    Kind kind;
    // Colours are written as 0xRRGGBB. Every kind uses base; a 0 in accent or extra marks a colour
    // that pattern() does not use for that kind. Only Glitter and Ombre use extra.
    uint32_t base, accent, extra;
    // Read for Kind::Face only; the other rows leave it at the default.
    Animal animal = Animal::Bear;
};

inline Look look(int n) {
    // Row order is the stick number, so inserting a row in the middle changes every stick after
    // it.
    static const Look looks[30] = {
        {Kind::Wood, 0xf0cf96, 0, 0},
        {Kind::WoodTag, 0xe6b879, 0, 0},
        {Kind::Twist, 0xffffff, 0xf2384f, 0},
        {Kind::Rainbow, 0xffffff, 0, 0},
        {Kind::Dots, 0xff8fb0, 0xffffff, 0},
        {Kind::Hearts, 0xfff4f6, 0xff5f8f, 0},
        {Kind::Stars, 0x4f8fe8, 0xffd23a, 0},
        {Kind::Glitter, 0xa070e0, 0xffe27a, 0xffffff},
        {Kind::Face, 0xc98a55, 0, 0, Animal::Bear},
        {Kind::Face, 0xffffff, 0, 0, Animal::Bunny},
        {Kind::Bands, 0x7fe0c8, 0xffffff, 0},
        {Kind::Zigzag, 0xff9f5a, 0xfff1c9, 0},
        {Kind::Checks, 0xfff6d6, 0xffc23a, 0},
        {Kind::Face, 0xffb45a, 0, 0, Animal::Cat},
        {Kind::Face, 0x8fd65a, 0, 0, Animal::Frog},
        {Kind::Confetti, 0xfff6e6, 0, 0},
        {Kind::Waves, 0x5fb8ff, 0xdff4ff, 0},
        {Kind::Flowers, 0xbfeaa0, 0xffffff, 0},
        {Kind::Ombre, 0xffd23a, 0xff8a3d, 0xff5f8f},
        {Kind::Night, 0x34407e, 0, 0},
        {Kind::Twist, 0xffffff, 0x3f9bff, 0},
        {Kind::WoodTag, 0xa8734a, 0, 0},
        {Kind::Face, 0xffffff, 0, 0, Animal::Panda},
        {Kind::Face, 0xffe04a, 0, 0, Animal::Chick},
        {Kind::Glitter, 0xffc23a, 0xfff6c0, 0xff8a3d},
        {Kind::Face, 0xffb0c4, 0, 0, Animal::Pig},
        {Kind::Diamonds, 0x7fd0ff, 0xb890ff, 0},
        {Kind::Bubbles, 0x4fc8d8, 0, 0},
        {Kind::RainbowTwist, 0xffffff, 0, 0},
        {Kind::Strawberry, 0xf2384f, 0, 0},
    };
    // Wraps any ordinary number into the table: 1 and 31 both give the first row, and 0 gives the
    // last. The added 30 is needed because % keeps the sign in C++, so 0 would otherwise give
    // index -1.
    return looks[((n - 1) % 30 + 30) % 30];
}

// Expects the base colour to be painted and the clip set to the stick's body, as drawStick() does.
// The number n goes to some motifs as well, so two sticks of one kind, such as 2 and 22, do not
// pass the same values.
inline void pattern(cairo_t* cr, const Frame& f, const Look& l, int n) {
    // Both rainbow kinds pass the length 6 by hand, so those calls must change along with this
    // list.
    static const Rgb rainbow[] = {hex(0xff5a5a), hex(0xff9f3a), hex(0xffd93a),
                                  hex(0x6fd35a), hex(0x4fa8ff), hex(0xa070e0)};
    const Rgb base = hex(l.base), accent = hex(l.accent);
    switch (l.kind) {
    case Kind::Wood: grain(cr, f, base, n); break;
    case Kind::WoodTag:
        grain(cr, f, base, n);
        nameTag(cr, f, base);
        break;
    case Kind::Twist: {
        const Rgb c[] = {accent, base};
        twist(cr, f, c, 2, f.w * 0.9);
        break;
    }
    case Kind::Rainbow: bands(cr, f, rainbow, 6, f.w * 0.55); break;
    case Kind::RainbowTwist: twist(cr, f, rainbow, 6, f.w * 0.7); break;
    case Kind::Bands: {
        const Rgb c[] = {accent};
        bands(cr, f, c, 1, f.w * 0.8);
        break;
    }
    case Kind::Dots: dots(cr, f, accent); break;
    case Kind::Hearts: hearts(cr, f, accent); break;
    case Kind::Stars: stars(cr, f, accent); break;
    case Kind::Glitter: glitter(cr, f, accent, hex(l.extra), n); break;
    case Kind::Face: face(cr, f, l.animal, base); break;
    case Kind::Zigzag: zigzag(cr, f, accent); break;
    case Kind::Waves: waves(cr, f, accent); break;
    case Kind::Checks: checks(cr, f, accent); break;
    case Kind::Diamonds: diamonds(cr, f, accent); break;
    case Kind::Confetti: confetti(cr, f, n); break;
    case Kind::Bubbles: bubbles(cr, f, n); break;
    case Kind::Flowers: flowers(cr, f, accent); break;
    case Kind::Night: night(cr, f); break;
    case Kind::Strawberry: strawberry(cr, f); break;
    case Kind::Ombre: ombre(cr, f, base, accent, hex(l.extra)); break;
    }
}

// Stick n, its free tip centred on (0, 0), `len` long and `w` wide, running
// down the picture (d = +1) or up it (d = -1); both ends are rounded.
inline void drawStick(cairo_t* cr, int n, double len, double w, double d, double lineWidth) {
    const Look l = look(n);
    const Frame f{len, w, d};
    // Lays the body with its tip at y 0: a length of 100 covers 0 to 100 downwards or -100 to 0
    // upwards. A corner radius of half the width makes the ends round. It is called afresh for the
    // fill, the clip and the outline.
    auto body = [&] { rrect(cr, -w / 2, d > 0 ? 0 : -len, w, len, w / 2); };
    cairo_save(cr);
    body();
    paint(cr, hex(l.base), 0, 1.0, 0);
    body();
    cairo_clip(cr);
    pattern(cr, f, l, n);
    // Shading on the right, a glint on the left: the same light as the pops.
    cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
    // Clear up to 55% of the width, then darkening to 16% black at the right edge. On a stick 20
    // wide the shade begins at x 1.
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.16);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // Gives up this function's reference only; the context holds its own while the gradient is its
    // source.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The glint normally starts 0.45 widths from the tip, but 1.8 on a face stick to stay clear of
    // the features: 9 against 36 for a width of 20. On a stick that runs upwards the far end has
    // the smaller y, hence the min and max below.
    const double a = f.y(w * (l.kind == Kind::Face ? 1.8 : 0.45)), b = f.y(len * 0.8);
    glint(cr, -w * 0.26, std::min(a, b), std::max(a, b), w * 0.12, 0.45);
    // Outlined after the restore, because the clip would have cut off the outer half of the line.
    body();
    outline(cr, lineWidth);
}

} // namespace resgen::stick
