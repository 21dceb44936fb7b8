#pragma once
// Colours of the things the making scenes pour, squeeze and scoop, so that
// a fruit, its juice and its stream always agree.

#include "making_common.h"

namespace resgen::mk {

// Fruits 1..8 of the juice chain: orange, apple, strawberry, grape, kiwi,
// lemon, watermelon, blueberry.
inline Rgb juiceColour(int fruit) {
    static const uint32_t c[] = {0xff9b21, 0xf2b845, 0xf2384f, 0x9b3fc4, 0x8fcf3a, 0xffe04a, 0xff6f8e, 0x4b6fe0};
    return hex(c[(fruit - 1 + 8) % 8]);
}

// Drinks 1..4 of the cola chain: cola, orange soda, lime soda, berry soda.
inline Rgb sodaColour(int drink) {
    static const uint32_t c[] = {0x7a3a1e, 0xff8a1c, 0x9bd93a, 0xe8448a};
    return hex(c[(drink - 1 + 4) % 4]);
}

// Smoothie bases 0..3: strawberry, mango, blueberry, chocolate.
inline Rgb smoothieColour(int base) {
    static const uint32_t c[] = {0xff7d9c, 0xffb638, 0xa070d8, 0x8a5332};
    return hex(c[((base % 4) + 4) % 4]);
}

// Ice-cream flavours 1..20.
inline Rgb creamColour(int flavour) {
    static const uint32_t c[] = {
        0xfff1c9, // vanilla
        0x8b5a3c, // chocolate
        0xffa3c0, // strawberry
        0xa8ecc8, // mint
        0xffc84a, // mango
        0x9aa8ff, // blueberry
        0xc8e08a, // pistachio
        0xff8fd8, // bubble gum
        0xfff27a, // lemon
        0xe8e2da, // cookies
        0xff6f7d, // raspberry
        0xe0a25c, // caramel
        0xc09a78, // coffee
        0xb27ad6, // grape
        0xffa24a, // orange
        0x9ccc6a, // matcha
        0x8fd8ff, // cotton candy
        0xffc3a0, // peach
        0xff5a8a, // cherry
        0xd8b8ff, // taro
    };
    return hex(c[((flavour - 1) % 20 + 20) % 20]);
}

inline Rgb coffeeColour() { return hex(0x6b3b22); }
inline Rgb latteColour() { return hex(0xc8935f); }
inline Rgb milkColour() { return hex(0xfffaf0); }
inline Rgb iceColour() { return hex(0xd9f4ff); }

// Ice-pop moulds 1..4 each have their own juice colour.
inline Rgb popColour(int mould) {
    static const uint32_t c[] = {0xff8a3d, 0xff5f8f, 0x7fd64a, 0x8f6ae0};
    return hex(c[((mould - 1) % 4 + 4) % 4]);
}

} // namespace resgen::mk
