// Each stencil is centred on its container picture and lets the liquid show
// only where it is opaque, so it must be the container's size, stay inside
// the glass's outline and fill most of it.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace restest {
namespace {

// The clipping node's alpha threshold (0.05).
constexpr uint8_t kOpaque = 13;

struct MaskCase {
    std::string mask;
    std::vector<std::string> glasses; // every container the mask is used with
};

std::vector<MaskCase> maskCases() {
    std::vector<MaskCase> cases;
    // Glass group g = (glass - 1) / 3 + 1 shares bz_mask_mask_g.
    for (int g = 1; g <= 4; ++g) {
        MaskCase c{"bz_mask_mask_" + std::to_string(g) + ".png", {}};
        for (int i = 3 * g - 2; i <= 3 * g; ++i) c.glasses.push_back("zl_bz_bz_" + std::to_string(i) + ".png");
        cases.push_back(c);
    }
    MaskCase cups{"bz_mask_1.png", {}}; // one stencil for all sixteen smoothie cups
    for (int i = 1; i <= 16; ++i) cups.glasses.push_back("bz_bz_bl_" + std::to_string(i) + ".png");
    cases.push_back(cups);
    cases.push_back({"bz_dxz_mask.png", {"bz_dxz_drbz_1.png"}});
    cases.push_back({"bz_dbz_mask.png", {"bz_dbz_bz_1.png"}});
    cases.push_back({"kfmk_mask.png", {"kfmk_kfbz.png"}});
    return cases;
}

// The glass's outline filled in: every pixel not reachable from the border
// through transparent pixels. A glass drawn as a rim with a clear inside
// still counts its inside.
std::vector<bool> silhouette(const Image& glass) {
    const int w = glass.width, h = glass.height;
    std::vector<bool> outside(size_t(w) * h, false);
    std::vector<int> stack;
    auto push = [&](int x, int y) {
        const size_t i = size_t(y) * w + x;
        if (!outside[i] && glass.alpha(x, y) < kOpaque) outside[i] = true, stack.push_back(int(i));
    };
    for (int x = 0; x < w; ++x) push(x, 0), push(x, h - 1);
    for (int y = 0; y < h; ++y) push(0, y), push(w - 1, y);
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int x = i % w, y = i / w;
        if (x > 0) push(x - 1, y);
        if (x + 1 < w) push(x + 1, y);
        if (y > 0) push(x, y - 1);
        if (y + 1 < h) push(x, y + 1);
    }
    std::vector<bool> inside(outside.size());
    for (size_t i = 0; i < inside.size(); ++i) inside[i] = !outside[i];
    return inside;
}

void checkMaskAgainstGlass(const Image& mask, const Image& glass) {
    ASSERT_EQ(mask.width, glass.width);
    ASSERT_EQ(mask.height, glass.height);
    const int w = glass.width, h = glass.height;
    const std::vector<bool> in = silhouette(glass);
    long maskPixels = 0, outsidePixels = 0, glassPixels = 0;
    int maskTop = h, maskBottom = -1, glassTop = h, glassBottom = -1;
    std::vector<double> rowCover;
    for (int y = 0; y < h; ++y) {
        int maskRow = 0, glassRow = 0;
        for (int x = 0; x < w; ++x) {
            const bool m = mask.alpha(x, y) >= kOpaque, g = in[size_t(y) * w + x];
            maskRow += m;
            glassRow += g;
            // Anti-aliasing: a mask pixel next to the outline still counts as inside.
            if (m && !g && !(x > 0 && in[size_t(y) * w + x - 1]) && !(x + 1 < w && in[size_t(y) * w + x + 1]))
                ++outsidePixels;
        }
        maskPixels += maskRow;
        glassPixels += glassRow;
        if (maskRow) maskTop = std::min(maskTop, y), maskBottom = y;
        if (glassRow) glassTop = std::min(glassTop, y), glassBottom = y;
        if (maskRow && glassRow) rowCover.push_back(double(maskRow) / glassRow);
    }
    ASSERT_GT(maskPixels, 0) << "the mask is empty";
    ASSERT_GT(glassPixels, 0) << "the glass is empty";
    EXPECT_LE(outsidePixels, maskPixels / 200) << outsidePixels << " mask pixels lie outside the glass";
    // Rims, stems, feet and handles are not liquid, so "most" leaves room for them.
    EXPECT_GE(double(maskPixels) / glassPixels, 0.35) << "the mask covers too little of the glass";
    EXPECT_GE(double(maskBottom - maskTop + 1) / (glassBottom - glassTop + 1), 0.4)
        << "the mask is too short for the glass";
    std::nth_element(rowCover.begin(), rowCover.begin() + rowCover.size() / 2, rowCover.end());
    EXPECT_GE(rowCover[rowCover.size() / 2], 0.55) << "the mask leaves gaps beside the liquid in most rows";
}

TEST(Masks, FitInsideAndFillEveryGlassTheyAreUsedWith) {
    for (const MaskCase& c : maskCases()) {
        Image mask;
        std::string error;
        if (!std::filesystem::exists(resourceDir() / c.mask)) continue; // reported as missing elsewhere
        ASSERT_TRUE(decodePicture(resourceDir() / c.mask, mask, error)) << c.mask << ": " << error;
        for (const std::string& g : c.glasses) {
            SCOPED_TRACE(c.mask + " with " + g);
            Image glass;
            if (!std::filesystem::exists(resourceDir() / g)) continue;
            ASSERT_TRUE(decodePicture(resourceDir() / g, glass, error)) << error;
            checkMaskAgainstGlass(mask, glass);
        }
    }
}

} // namespace
} // namespace restest
