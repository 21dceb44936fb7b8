// Thirty ice-pop sticks: the stick standing in the mould and its grid icon.
#include "core/Registry.h"
#include "making_moulds.h"

using namespace resgen;
using namespace resgen::mk;

namespace {

struct StickLook {
    Rgb base;
    Rgb accent;
    int pattern;  // 0 plain, 1 stripes, 2 dots
};

StickLook look(int n) {
    static const uint32_t cols[] = {0xf3d39a, 0xff8fb0, 0x7fd0ff, 0xa8e070, 0xffd34a,
                                    0xc9a0ff, 0xff9f5a, 0x6fe0c8, 0xff6f7d, 0xffffff};
    StickLook l;
    l.base = hex(cols[(n - 1) % 10]);
    l.accent = (n - 1) % 10 == 9 ? hex(0xff7fa6) : hex(0xffffff);
    l.pattern = (n - 1) / 10;
    return l;
}

// A stick of the given length, its rounded top end at (0, 0), pointing down.
void stick(cairo_t* cr, int n, double len, double w) {
    StickLook l = look(n);
    rrect(cr, -w / 2, 0, w, len, w / 2);
    paint(cr, l.base, 2.2, 1.0, 0.4);
    cairo_save(cr);
    rrect(cr, -w / 2, 0, w, len, w / 2);
    cairo_clip(cr);
    if (l.pattern == 1) {
        for (double y = 6; y < len; y += 14) {
            cairo_move_to(cr, -w, y + w);
            cairo_line_to(cr, w, y - w);
        }
        line(cr, l.accent, w * 0.3, 0.85);
    } else if (l.pattern == 2) {
        for (double y = 8; y < len; y += 12) {
            circle(cr, ((int(y) / 12) % 2 ? -1 : 1) * w * 0.15, y, w * 0.18);
            flat(cr, l.accent, 0.9);
        }
    } else {
        cairo_move_to(cr, -w * 0.15, 6);
        cairo_line_to(cr, -w * 0.15, len - 6);
        line(cr, darker(l.base, 0.15), 1.2, 0.6);
    }
    cairo_restore(cr);
    glint(cr, -w * 0.22, 6, len * 0.6, w * 0.16, 0.5);
}

Canvas standing(int n) {
    // Centred on the base; only the part from 100 to 245 points above the
    // base's bottom is drawn, the rest is hidden in the juice.
    Canvas c(kStickW, kStickH);
    double canvasTop = kBaseH / 2 + kStickH / 2;
    cairo_translate(c.cr(), kStickW / 2, canvasTop - 245);
    stick(c.cr(), n, 145, 16);
    return c;
}

Canvas icon(int n) {
    Canvas c(64, 64);
    cairo_t* cr = c.cr();
    cairo_translate(cr, 44, 8);
    cairo_rotate(cr, 0.6);
    stick(cr, n, 58, 14);
    return c;
}

void sticks(Output& out, int from, int to) {
    for (int n = from; n <= to; ++n) {
        out.png(num("ice_maker_mxt_gzt_gzt_", n), standing(n));
        out.png(num("ice_maker_sl_gzt_gzt_", n), icon(n));
    }
}

}  // namespace

RESGEN_FAMILY("choice_sticks") { sticks(out, 1, 30); }
