// The sixty sweets in grid order. Each kind comes at most twice, the second
// time far down the list with other colours and its other decoration, and
// no two neighbours in the four-wide grid are the same kind.
#include "families/deco_candy_motifs.h"

#include "families/deco_candy_kinds.h"

namespace resgen::deco::candy {
namespace {

using Kind = void (*)(const Pen&, const Flavour&);

// One row of the table: the function to call and the Flavour handed to it. Two sweets of the same
// kind differ only in f.
struct Sweet {
    Kind kind;
    Flavour f;
};

// These three colours must stay above kSweets, which copies them into its rows: cakeSlice uses
// kSponge, both cookies use kDough, and the second truffle and second strawberry use kWhiteChoc.
const Rgb kSponge{1.00, 0.90, 0.62};
const Rgb kDough{0.90, 0.66, 0.38};
const Rgb kWhiteChoc{1.00, 0.94, 0.80};

// Row i is sweet number i + 1, so inserting or moving a row renumbers the sweets after it. The
// first 38 rows are all different kinds with v 0, and the other 22 bring kinds back with v 1,
// starting with wrapped as sweet 39. A row too many does not compile, but a row too few does: it
// leaves a null kind at the end, which draw would then call.
const Sweet kSweets[kCount] = {
    {wrapped, {pal::cherry, pal::white, pal::pink, 0}},
    {swirlPop, {pal::pink, pal::white, pal::sky, 0}},
    {gummyBear, {pal::cherry, pal::pink, pal::white, 0}},
    {cupcake, {pal::pink, pal::white, pal::sky, 0}},
    {chocBar, {pal::choc, pal::cherry, pal::lemon, 0}},
    {donut, {pal::pink, pal::white, pal::white, 0}},
    {macaron, {pal::mint, pal::cream, pal::pink, 0}},
    {candyCane, {pal::cherry, pal::white, pal::leaf, 0}},
    {cakeSlice, {kSponge, pal::pink, pal::white, 0}},
    {jellyBeans, {pal::orange, pal::lime, pal::grape, 0}},
    {meringue, {pal::pink, pal::white, pal::white, 0}},
    {heartCandy, {pal::pink, pal::white, pal::white, 0}},
    {cookie, {kDough, pal::coffee, pal::white, 0}},
    {rainbowPop, {pal::cherry, pal::white, pal::sky, 0}},
    {fruitTart, {pal::banana, pal::white, pal::white, 0}},
    {truffle, {pal::choc, pal::white, pal::cherry, 0}},
    {starCandy, {pal::lemon, pal::white, pal::white, 0}},
    {jelly, {pal::cherry, pal::white, pal::white, 0}},
    {cakePop, {pal::pink, pal::choc, pal::white, 0}},
    {gingerbread, {pal::white, pal::cherry, pal::lime, 0}},
    {gumdrop, {pal::lime, pal::white, pal::white, 0}},
    {swissRoll, {pal::choc, pal::cream, pal::white, 0}},
    {chocCoin, {pal::lemon, pal::white, pal::white, 0}},
    {marshmallow, {pal::pink, pal::milk, pal::lilac, 0}},
    {peppermint, {pal::cherry, pal::lime, pal::white, 0}},
    {pudding, {pal::banana, pal::caramel, pal::sky, 0}},
    {sandwichCookie, {pal::coffee, pal::white, pal::white, 0}},
    {dippedStrawberry, {pal::choc, pal::white, pal::white, 0}},
    {cottonCandy, {pal::pink, pal::lilac, pal::sky, 0}},
    {eclair, {pal::choc, pal::white, pal::white, 0}},
    {rockCandy, {pal::sky, pal::lilac, pal::white, 0}},
    {icedCookie, {pal::lemon, pal::cherry, pal::white, 0}},
    {chocHeart, {pal::choc, pal::white, pal::pink, 0}},
    {birthdayCake, {pal::white, pal::pink, pal::sky, 0}},
    {gummyWorm, {pal::lemon, pal::orange, pal::white, 0}},
    {dango, {pal::pink, pal::milk, pal::mint, 0}},
    {jellySlice, {pal::orange, pal::lemon, pal::white, 0}},
    {candyApple, {pal::cherry, pal::caramel, pal::white, 0}},
    {wrapped, {pal::sky, pal::white, pal::lemon, 1}},
    {cupcake, {pal::lilac, pal::cherry, pal::mint, 1}},
    {gummyBear, {pal::lemon, pal::pink, pal::sky, 1}},
    {donut, {pal::choc, pal::white, pal::white, 1}},
    {swirlPop, {pal::lime, pal::lemon, pal::cherry, 1}},
    {macaron, {pal::lemon, pal::white, pal::white, 1}},
    {cakePop, {pal::mint, pal::choc, pal::pink, 1}},
    {heartCandy, {pal::lilac, pal::white, pal::white, 1}},
    {chocBar, {pal::choc, pal::sky, pal::pink, 1}},
    {meringue, {pal::lilac, pal::white, pal::pink, 1}},
    {starCandy, {pal::orange, pal::lemon, pal::white, 1}},
    {cakeSlice, {pal::choc, pal::caramel, pal::white, 1}},
    {jellyBeans, {pal::cherry, pal::sky, pal::lemon, 1}},
    {truffle, {kWhiteChoc, pal::choc, pal::pink, 1}},
    {jelly, {pal::lime, pal::white, pal::white, 1}},
    {rainbowPop, {pal::grape, pal::white, pal::pink, 1}},
    {cookie, {kDough, pal::white, pal::white, 1}},
    {fruitTart, {pal::cream, pal::grape, pal::lime, 1}},
    {gingerbread, {pal::sky, pal::pink, pal::lemon, 1}},
    {dippedStrawberry, {kWhiteChoc, pal::white, pal::white, 1}},
    {icedCookie, {pal::pink, pal::white, pal::lemon, 1}},
    {birthdayCake, {pal::choc, pal::cream, pal::pink, 1}},
};

} // namespace

void draw(const Pen& p, int n) {
    // Numbers outside 1 to kCount wrap round. For n = 61 the index is 60 % 60 = 0, the first
    // sweet. For n = 0 the inner remainder is -1, because % keeps the sign of its left side;
    // adding kCount turns it into 59, the last sweet. Without that addition the index would be
    // negative.
    const Sweet& s = kSweets[((n - 1) % kCount + kCount) % kCount];
    // The Flavour is passed by reference straight from the table, which lives as long as the
    // program, so nothing needs to be copied or freed.
    s.kind(p, s.f);
}

} // namespace resgen::deco::candy
