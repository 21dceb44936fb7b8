/*
 * Checks the arithmetic that cuts a picture into nine pieces and places them for a preferred size,
 * without drawing anything. Each piece has a source rectangle measured from the picture's top left
 * and a destination measured from the sprite's bottom left. An empty Rect as insets stands for the
 * centre third.
 */
#include "engine/render/nineslice/NineSliceGeometry.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Indexes the result of nineSliceLayout, so the order must stay that of the layout: rows from the
// top, each from left to right.
enum Piece { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

TEST(NineSlice, CornersKeepTheirSizeAtEveryPreferredSize) {
    const Size original(60, 30); // default insets: the centre third, corners 20 × 10
    for (const Size preferred : {Size(60, 30), Size(61, 30), Size(200, 45), Size(40, 200), Size(1000, 1000)}) {
        const auto pieces = nineSliceLayout(original, Rect(), preferred);
        for (const Piece corner : {TopLeft, TopRight, BottomLeft, BottomRight}) {
            EXPECT_EQ(pieces[corner].destination.size, Size(20, 10))
                << preferred.width << "x" << preferred.height << " corner " << corner;
            EXPECT_EQ(pieces[corner].source.size, Size(20, 10));
        }
        // Destination y grows upwards: at 200 × 45 the top left corner sits at (0, 35) and the
        // centre measures 160 × 25.
        EXPECT_EQ(pieces[TopLeft].destination.origin, Vec2(0, preferred.height - 10));
        EXPECT_EQ(pieces[BottomRight].destination.origin, Vec2(preferred.width - 20, 0));
        EXPECT_EQ(pieces[Centre].destination, Rect(20, 10, preferred.width - 40, preferred.height - 20));
        EXPECT_EQ(pieces[Top].destination.size, Size(preferred.width - 40, 10));   // stretches in x only
        EXPECT_EQ(pieces[Left].destination.size, Size(20, preferred.height - 20)); // in y only
    }
}

TEST(NineSlice, SourcePiecesFollowTheInsetsFromTheTopLeft) {
    const auto pieces = nineSliceLayout(Size(100, 50), Rect(10, 5, 70, 30), Size(100, 50));
    EXPECT_EQ(pieces[TopLeft].source, Rect(0, 0, 10, 5));
    EXPECT_EQ(pieces[Centre].source, Rect(10, 5, 70, 30));
    // The last column and row get what the insets leave: 100 - 10 - 70 = 20 and 50 - 5 - 30 = 15.
    EXPECT_EQ(pieces[BottomRight].source, Rect(80, 35, 20, 15));
    // At its own size the sprite is the picture: every piece lands where it came from (y flipped).
    for (const auto& p : pieces) {
        EXPECT_EQ(p.destination.size, p.source.size);
        EXPECT_FLOAT_EQ(p.destination.origin.x, p.source.origin.x);
        EXPECT_FLOAT_EQ(p.destination.maxY(), 50 - p.source.origin.y);
    }
}

TEST(NineSlice, SmallerThanTheCornersShrinksThemInsteadOfGoingNegative) {
    const auto pieces = nineSliceLayout(Size(60, 30), Rect(), Size(20, 4));
    // Each axis shrinks by itself: two corners want 40 points of width but get 20, and 20 of
    // height but get 4.
    EXPECT_EQ(pieces[TopLeft].destination.size, Size(10, 2));
    EXPECT_EQ(pieces[Centre].destination.size, Size(0, 0));
    EXPECT_EQ(pieces[BottomRight].destination.origin, Vec2(10, 0));
    for (const auto& p : pieces) {
        EXPECT_GE(p.destination.size.width, 0);
        EXPECT_GE(p.destination.size.height, 0);
    }
}

TEST(NineSlice, InsetsOutsideThePictureAreClamped) {
    const Rect clamped = effectiveCapInsets(Size(30, 30), Rect(-5, 20, 100, 100));
    // The left edge moves to 0, the width is cut to the picture's 30, and below y = 20 only 10
    // points of height are left.
    EXPECT_EQ(clamped, Rect(0, 20, 30, 10));
    const auto pieces = nineSliceLayout(Size(30, 30), Rect(-5, 20, 100, 100), Size(90, 90));
    for (const auto& p : pieces) {
        EXPECT_GE(p.source.size.width, 0);
        EXPECT_LE(p.source.maxX(), 30);
        EXPECT_LE(p.source.maxY(), 30);
    }
    // NaN fails every comparison and could slip through a plain clamp, so it has to be turned into
    // 0.
    EXPECT_EQ(effectiveCapInsets(Size(30, 30), Rect(NAN, 0, 1, 1)).origin.x, 0);
}

} // namespace
} // namespace eng
