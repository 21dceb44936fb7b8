// The stick under the ice pop in the decoration and display scenes,
// "ice_maker_zl_gzt_gzt_N", N = 1..30. It stands on the bottom edge of the
// screen (anchor at its bottom centre) and reaches into the pop, whose centre
// is 192 points up. It is stick N of the mould (icepop_stick_art.h), a little
// wider to match the larger pop, with the tip the child holds at the bottom.
#include "families/deco_common.h"
#include "families/icepop_stick_art.h"

namespace {

using namespace resgen;

constexpr double kW = 24, kH = 168, kStick = 21;
constexpr double kTop = 2, kTip = kH - 1.5;

Canvas stickPicture(int n) {
    Canvas c(kW, kH);
    cairo_translate(c.cr(), kW / 2, kTip);
    stick::drawStick(c.cr(), n, kTip - kTop, kStick, -1, style::kLine);
    return c;
}

} // namespace

RESGEN_FAMILY("deco_icepop_sticks") {
    for (int n = 1; n <= 30; ++n) out.png(deco::numbered("ice_maker_zl_gzt_gzt_", n), stickPicture(n));
}
