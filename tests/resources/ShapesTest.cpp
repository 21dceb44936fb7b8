// Children pick a glass or a cup by its look: no two of a family may share
// a silhouette and differ only in colour or pattern.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace restest {
namespace {

// Glass is see-through, so any visible pixel counts as the object.
constexpr uint8_t kVisible = 32;
// Two silhouettes must differ in at least this share of the smaller one.
constexpr double kMinDifference = 0.05;

struct Family {
    std::string prefix;
    int count;
};

std::vector<bool> silhouette(const Image& im) {
    std::vector<bool> out(size_t(im.width) * im.height);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) out[size_t(y) * im.width + x] = im.alpha(x, y) >= kVisible;
    return out;
}

TEST(Shapes, EveryGlassAndCupHasItsOwnSilhouette) {
    for (const Family& f : {Family{"zl_bz_bz_", 12}, Family{"bz_bz_bl_", 16}}) {
        std::vector<std::vector<bool>> shapes;
        for (int i = 1; i <= f.count; ++i) {
            Image im;
            std::string error;
            ASSERT_TRUE(decodePicture(resourceDir() / (f.prefix + std::to_string(i) + ".png"), im, error)) << error;
            shapes.push_back(silhouette(im));
        }
        for (int a = 0; a < f.count; ++a)
            for (int b = a + 1; b < f.count; ++b) {
                ASSERT_EQ(shapes[a].size(), shapes[b].size()) << f.prefix << " pictures share one canvas size";
                size_t differ = 0, areaA = 0, areaB = 0;
                for (size_t k = 0; k < shapes[a].size(); ++k) {
                    differ += shapes[a][k] != shapes[b][k];
                    areaA += shapes[a][k];
                    areaB += shapes[b][k];
                }
                const double share = double(differ) / double(std::max<size_t>(1, std::min(areaA, areaB)));
                EXPECT_GE(share, kMinDifference) << f.prefix << a + 1 << " and " << f.prefix << b + 1
                                                 << " have nearly the same outline (" << share * 100 << "% apart)";
            }
    }
}

} // namespace
} // namespace restest
