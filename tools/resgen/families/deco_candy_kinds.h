/*
 * Puts the drawing functions for the sweets behind one signature, so that a table can hold them as
 * plain function pointers and a caller can draw a sweet without knowing its kind. The Pen brings
 * the cairo context. The Flavour brings three colours, a, b and c, and a decoration number v,
 * whose meaning differs between functions: gummyBear takes a for the body, dippedStrawberry for
 * the coating. A new kind needs a declaration here, a body and a row in the table. Changing the
 * signature means changing the table's pointer type too.
 */
#pragma once
// Every kind of sweet, each drawn on the nominal 100 × 100 box in the
// colours and with the decoration its Flavour asks for.

#include "families/deco_candy_bits.h"

namespace resgen::deco::candy {

// Sugar sweets.
void wrapped(const Pen& p, const Flavour& f);
void swirlPop(const Pen& p, const Flavour& f);
void rainbowPop(const Pen& p, const Flavour& f);
void gummyBear(const Pen& p, const Flavour& f);
void heartCandy(const Pen& p, const Flavour& f);
void starCandy(const Pen& p, const Flavour& f);
void candyCane(const Pen& p, const Flavour& f);
void jellyBeans(const Pen& p, const Flavour& f);
void gumdrop(const Pen& p, const Flavour& f);
void rockCandy(const Pen& p, const Flavour& f);
void peppermint(const Pen& p, const Flavour& f);
void gummyWorm(const Pen& p, const Flavour& f);
void cottonCandy(const Pen& p, const Flavour& f);
void dango(const Pen& p, const Flavour& f);
void jellySlice(const Pen& p, const Flavour& f);

// Chocolates.
void chocBar(const Pen& p, const Flavour& f);
void truffle(const Pen& p, const Flavour& f);
void chocHeart(const Pen& p, const Flavour& f);
void chocCoin(const Pen& p, const Flavour& f);
void dippedStrawberry(const Pen& p, const Flavour& f);

// Baked things.
void cupcake(const Pen& p, const Flavour& f);
void donut(const Pen& p, const Flavour& f);
void macaron(const Pen& p, const Flavour& f);
void gingerbread(const Pen& p, const Flavour& f);
void cookie(const Pen& p, const Flavour& f);
void sandwichCookie(const Pen& p, const Flavour& f);
void icedCookie(const Pen& p, const Flavour& f);
void meringue(const Pen& p, const Flavour& f);
void cakePop(const Pen& p, const Flavour& f);
void marshmallow(const Pen& p, const Flavour& f);

// Cakes and puddings.
void cakeSlice(const Pen& p, const Flavour& f);
void fruitTart(const Pen& p, const Flavour& f);
void swissRoll(const Pen& p, const Flavour& f);
void jelly(const Pen& p, const Flavour& f);
void pudding(const Pen& p, const Flavour& f);
void eclair(const Pen& p, const Flavour& f);
void birthdayCake(const Pen& p, const Flavour& f);
void candyApple(const Pen& p, const Flavour& f);

} // namespace resgen::deco::candy
