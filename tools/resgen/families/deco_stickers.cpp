// Stickers for the outside of a glass: "sl_tz_tz_N" and "zl_tz_tz_N", N = 1..59.
#include "families/deco_sticker_motifs.h"

namespace {

using namespace resgen::deco;

void emitRange(resgen::Output& out, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const Motif m = [=](const Pen& p) { sticker::draw(p, n); };
        out.png(numbered("zl_tz_tz_", n), render(m, 48));
        out.png(numbered("sl_tz_tz_", n), renderFit(m, 54, 60));
    }
}

} // namespace

RESGEN_FAMILY("deco_stickers_a") { emitRange(out, 1, 30); }
RESGEN_FAMILY("deco_stickers_b") { emitRange(out, 31, 59); }
