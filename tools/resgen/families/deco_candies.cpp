// Sweets for every drink: grid icons "sl_tgt_tgt_N" and placed pictures
// "zl_tgt_tgt_N", N = 1..60, both from the same drawing.
#include "families/deco_candy_motifs.h"

namespace {

using namespace resgen::deco;

void emitRange(resgen::Output& out, int first, int last) {
    for (int n = first; n <= last; ++n) {
        const Motif m = [=](const Pen& p) { candy::draw(p, n); };
        out.png(numbered("zl_tgt_tgt_", n), render(m, 50));
        out.png(numbered("sl_tgt_tgt_", n), renderFit(m, 58, 60));
    }
}

} // namespace

RESGEN_FAMILY("deco_candies_a") { emitRange(out, 1, 30); }
RESGEN_FAMILY("deco_candies_b") { emitRange(out, 31, 60); }
