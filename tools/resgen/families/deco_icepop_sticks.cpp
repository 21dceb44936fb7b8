// The stick under the ice pop in the decoration and display scenes,
// "ice_maker_zl_gzt_gzt_N", N = 1..30. It stands on the bottom edge of the
// screen (anchor at its bottom centre) and reaches into the pop, whose centre
// is 192 points up; it has the colour and pattern of stick N in the mould
// (choice_sticks.cpp), a little wider to match the larger pop.
#include "families/deco_common.h"

namespace {

using namespace resgen;
using namespace resgen::deco;
using namespace resgen::style;

constexpr double kW = 24, kH = 168, kStick = 21;

struct StickLook {
    Rgb base, accent;
    int pattern;  // 0 plain, 1 stripes, 2 dots
};

StickLook look(int n) {
    static const uint32_t cols[] = {0xf3d39a, 0xff8fb0, 0x7fd0ff, 0xa8e070, 0xffd34a,
                                    0xc9a0ff, 0xff9f5a, 0x6fe0c8, 0xff6f7d, 0xffffff};
    const int i = (n - 1) % 10;
    return {hex(cols[i]), i == 9 ? hex(0xff7fa6) : pal::white, ((n - 1) / 10) % 3};
}

Canvas stick(int n) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    const StickLook l = look(n);
    const double x = (kW - kStick) / 2, top = 2, len = kH - 2;
    // The bottom end runs off the screen edge, so only the top is rounded.
    auto body = [&] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, len + 4);
        cairo_line_to(cr, x, top + kStick / 2);
        cairo_arc(cr, x + kStick / 2, top + kStick / 2, kStick / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + kStick, len + 4);
        cairo_close_path(cr);
    };
    body();
    paint(cr, l.base, {kLine, 0.15, 0.35});
    cairo_save(cr);
    body();
    cairo_clip(cr);
    const double mid = kW / 2;
    if (l.pattern == 1) {
        for (double y = 8; y < kH + kStick; y += 18) {
            cairo_move_to(cr, mid - kStick, y + kStick);
            cairo_line_to(cr, mid + kStick, y - kStick);
        }
        cairo_set_line_width(cr, kStick * 0.3);
        setColor(cr, l.accent, 0.85);
        cairo_stroke(cr);
    } else if (l.pattern == 2) {
        for (int i = 0; i * 15 + 10 < kH; ++i) {
            circle(cr, mid + (i % 2 ? -1 : 1) * kStick * 0.16, 10 + i * 15, kStick * 0.18);
            setColor(cr, l.accent, 0.9);
            cairo_fill(cr);
        }
    } else {
        cairo_move_to(cr, mid - kStick * 0.15, 8);
        cairo_line_to(cr, mid - kStick * 0.15, kH);
        cairo_set_line_width(cr, 1.2);
        setColor(cr, shade(l.base, -0.2), 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    streak(cr, x + kStick * 0.28, 8, kH * 0.7, kStick * 0.16, 0.5);
    return c;
}

}  // namespace

RESGEN_FAMILY("deco_icepop_sticks") {
    for (int n = 1; n <= 30; ++n) out.png(numbered("ice_maker_zl_gzt_gzt_", n), stick(n));
}
