// Liquids and ice in their glasses. The liquid picture slides up inside the
// stencil: at every resting level a scene uses, it must span the stencil's
// width, reach its bottom, and leave the glass looking at least half full.
#include "Decoders.h"
#include "ResourceList.h"

#include "engine/base/ContentScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace restest {
namespace {

constexpr double kScale = eng::kContentScale;
constexpr uint8_t kOpaque = 13; // the clipping node's alpha threshold

// Heights in points of the pictures a level is computed from.
struct Heights {
    double container, mask, liquid;
};

struct LiquidCase {
    std::string container, mask, liquid;
    std::function<double(const Heights&)> start; // S: the liquid's centre when empty
    std::function<double(const Heights&)> fill;  // F
    bool fills;                                  // false: the liquid stands at S
};

std::string num(const char* prefix, int n, const char* suffix = ".png") { return prefix + std::to_string(n) + suffix; }

std::vector<LiquidCase> liquidCases() {
    auto constant = [](double v) { return [v](const Heights&) { return v; }; };
    auto ofLiquid = [](double f) { return [f](const Heights& h) { return f * h.liquid; }; };
    std::vector<LiquidCase> cases;
    for (int glass = 1; glass <= 12; ++glass) {
        const int group = (glass - 1) / 3 + 1;
        const std::string g = num("zl_bz_bz_", glass), m = num("bz_mask_mask_", group);
        for (int drink = 1; drink <= 4; ++drink) // the cola pour
            cases.push_back({g, m, num("bz_yl_yl", drink), constant(group == 2 ? -30 : -95), ofLiquid(0.35), true});
        for (int fruit = 1; fruit <= 8; ++fruit) {
            const std::string juice = num("yl_yl_", fruit);
            cases.push_back({g, m, juice, constant(-56), ofLiquid(0.4), true}); // the juicer
            // The juice ice-cube scene shows the juice already poured, at 0.4 of the glass.
            cases.push_back({g, m, juice, [](const Heights& h) { return 0.4 * h.container; }, ofLiquid(0.4), false});
        }
    }
    cases.push_back({"kfmk_kfbz.png", "kfmk_mask.png", "kfmk_maskk.png", constant(-10), ofLiquid(0.4), true});
    cases.push_back({"bz_dxz_drbz_1.png", "bz_dxz_mask.png", "bz_dxz_dnt_1.png", constant(15), ofLiquid(0.4), true});
    for (const char* coffee : {"bz_dbz_milk_1.png", "bz_dbz_cold_1.png"})
        cases.push_back({"bz_dbz_bz_1.png", "bz_dbz_mask.png", coffee, [](const Heights& h) { return 0.44 * h.mask; },
                         ofLiquid(0.9), false});
    for (int cup = 1; cup <= 16; ++cup)
        for (int flavour = 1; flavour <= 4; ++flavour) {
            const std::string c = num("bz_bz_bl_", cup), s = num("bz_bs_sm_", flavour);
            cases.push_back(
                {c, "bz_mask_1.png", s, constant(40), [](const Heights& h) { return 0.56 * h.container; }, true});
            cases.push_back(
                {c, "bz_mask_1.png", s, [](const Heights& h) { return 0.85 * h.container; }, ofLiquid(0.4), false});
        }
    return cases;
}

bool load(const std::string& name, Image& out) {
    std::string error;
    if (!std::filesystem::exists(resourceDir() / name)) return false; // reported as missing elsewhere
    EXPECT_TRUE(decodePicture(resourceDir() / name, out, error)) << name << ": " << error;
    return !out.rgba.empty();
}

TEST(Liquids, FillTheirStencilAtEveryLevelTheScenesUse) {
    for (const LiquidCase& c : liquidCases()) {
        Image container, mask, liquid;
        if (!load(c.container, container) || !load(c.mask, mask) || !load(c.liquid, liquid)) continue;
        SCOPED_TRACE(c.liquid + " in " + c.container + " through " + c.mask);
        // The stencil's opaque box, in points, y up from the stencil's bottom.
        int left = mask.width, right = -1, top = mask.height, bottom = -1;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.alpha(x, y) >= kOpaque)
                    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                    bottom = std::max(bottom, y);
        ASSERT_GE(right, 0) << "empty stencil";
        const double maskW = mask.width / kScale, maskH = mask.height / kScale;
        const double lowest = (mask.height - 1 - bottom) / kScale, highest = (mask.height - top) / kScale;
        const Heights h{container.height / kScale, maskH, liquid.height / kScale};
        const double s = c.start(h), f = c.fill(h);
        const double level = c.fills ? s + f + std::fabs(s) : s; // the liquid's centre when it rests
        const double liquidW = liquid.width / kScale, liquidH = liquid.height / kScale;
        EXPECT_LE(maskW / 2 - liquidW / 2, left / kScale + 0.5) << "the liquid is too narrow on the left";
        EXPECT_GE(maskW / 2 + liquidW / 2, (right + 1) / kScale - 0.5) << "the liquid is too narrow on the right";
        EXPECT_LE(level - liquidH / 2, lowest + 0.5) << "a gap shows under the liquid at its level " << level;
        EXPECT_GE(level + liquidH / 2, lowest + 0.5 * (highest - lowest)) << "the glass looks less than half full";
    }
}

// Four cubes drop in a cluster around the scoop: 0.6 of a cube apart from
// the leftmost to the rightmost, each scaled to 0.9 and turned 30 degrees.
TEST(Liquids, IceCubesFitTheGlassesTheyDropInto) {
    double cube = 0;
    for (int k = 1; k <= 4; ++k) {
        Image c;
        if (load(num("too_bkt_", k), c)) cube = std::max(cube, c.width / kScale);
    }
    if (cube == 0) return; // reported as missing elsewhere
    const double turned = 0.9 * cube * (std::cos(M_PI / 6) + std::sin(M_PI / 6));
    const double cluster = 0.6 * cube + turned;
    std::vector<std::string> masks = {"bz_dxz_mask.png", "bz_dbz_mask.png"};
    for (int g = 1; g <= 4; ++g) masks.push_back(num("bz_mask_mask_", g));
    for (const std::string& name : masks) {
        Image mask;
        if (!load(name, mask)) continue;
        int widest = 0;
        for (int y = 0; y < mask.height; ++y) {
            int row = 0;
            for (int x = 0; x < mask.width; ++x) row += mask.alpha(x, y) >= kOpaque;
            widest = std::max(widest, row);
        }
        EXPECT_LE(cluster, widest / kScale) << "four " << cube << "-point cubes do not fit in " << name;
    }
}

} // namespace
} // namespace restest
