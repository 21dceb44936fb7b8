// The queue's runs: quads of one state join an earlier run only past
// quads they do not overlap, so the drawing looks the same.
#include "engine/render/QuadQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng::test {
namespace {

Quad square(float x, float y, float side) {
    const Color4B white{255, 255, 255, 255};
    Quad q;
    q.bl = {x, y, white, 0, 1};
    q.br = {x + side, y, white, 1, 1};
    q.tl = {x, y + side, white, 0, 0};
    q.tr = {x + side, y + side, white, 1, 0};
    return q;
}

QuadQueue::State texture(std::uint32_t name) { return {name, nullptr, kBlendPremultiplied}; }

struct Placed {
    std::uint32_t texture;
    float x;
};

// The texture of each run, in drawing order.
std::vector<std::uint32_t> runsOf(const QuadQueue& q) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < q.runCount(); ++i) out.push_back(q.run(i).state.texture);
    return out;
}

TEST(QuadQueue, QuadsJoinAnEarlierRunOnlyPastQuadsTheyDoNotOverlap) {
    struct Case {
        const char* name;
        std::vector<Placed> quads; // 10 x 10 squares at (x, 0)
        std::vector<std::uint32_t> runs;
    } cases[] = {
        {"one texture", {{1, 0}, {1, 5}, {1, 10}}, {1}},
        {"cells apart: frames, then pictures", {{1, 0}, {2, 20}, {1, 40}, {2, 60}, {1, 80}}, {1, 2}},
        // A picture over its frame, the next frame apart: two runs, the
        // pictures still after the frames they lie on.
        {"picture on its frame", {{1, 0}, {2, 0}, {1, 20}, {2, 20}, {1, 40}, {2, 40}}, {1, 2}},
        {"each over the last", {{1, 0}, {2, 5}, {1, 10}, {2, 15}}, {1, 2, 1, 2}},
        {"edges touching count as overlap", {{1, 0}, {2, 10}, {1, 20}}, {1, 2, 1}},
        // The third may pass the second but not the first, which is not its state.
        {"blocked further back", {{1, 0}, {3, 30}, {2, 50}, {1, 32}}, {1, 3, 2, 1}},
        {"joins the latest run of its state", {{1, 0}, {2, 20}, {1, 40}, {3, 40}, {2, 60}}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        QuadQueue q;
        for (const Placed& p : c.quads) {
            const Quad quad = square(p.x, 0, 10);
            q.add(texture(p.texture), &quad, 1);
        }
        EXPECT_EQ(runsOf(q), c.runs) << c.name;
    }
}

TEST(QuadQueue, StateIsTextureShaderAndBlending) {
    QuadQueue q;
    const Quad a = square(0, 0, 10), b = square(20, 0, 10);
    q.add(texture(1), &a, 1);
    q.add({1, nullptr, kBlendAdditive}, &b, 1);
    q.add({1, reinterpret_cast<const ShaderProgram*>(&q), kBlendPremultiplied}, &b, 1);
    EXPECT_EQ(q.runCount(), 3u);
}

TEST(QuadQueue, QuadsKeepTheirOrderWithinARun) {
    QuadQueue q;
    const Quad first = square(0, 0, 10), other = square(50, 0, 10), second = square(5, 0, 10);
    q.add(texture(1), &first, 1);
    q.add(texture(2), &other, 1);
    q.add(texture(1), &second, 1);
    ASSERT_EQ(q.runCount(), 2u);
    ASSERT_EQ(q.run(0).quads(), 2u);
    EXPECT_EQ(q.run(0).vertices[0].x, 0);
    EXPECT_EQ(q.run(0).vertices[4].x, 5);
}

// A corner that is not a number may be drawn anywhere: it moves past nothing.
TEST(QuadQueue, QuadWithANonNumberCornerStaysInPlace) {
    QuadQueue q;
    const Quad a = square(0, 0, 10), b = square(100, 0, 10);
    Quad odd = square(50, 0, 10);
    odd.tr.x = std::numeric_limits<float>::quiet_NaN();
    q.add(texture(1), &a, 1);
    q.add(texture(2), &b, 1);
    q.add(texture(1), &odd, 1);
    EXPECT_EQ(runsOf(q), (std::vector<std::uint32_t>{1, 2, 1}));
    // ... and nothing moves past it.
    q.clear();
    q.add(texture(1), &a, 1);
    q.add(texture(2), &odd, 1);
    q.add(texture(1), &b, 1);
    EXPECT_EQ(runsOf(q), (std::vector<std::uint32_t>{1, 2, 1}));
}

TEST(QuadQueue, RunsStopAtTheIndexLimitAndLookBackIsBounded) {
    QuadQueue q;
    std::vector<Quad> many(QuadQueue::kMaxQuadsPerRun + 10, square(0, 0, 1));
    q.add(texture(1), many.data(), many.size());
    EXPECT_EQ(q.runCount(), 2u);
    EXPECT_EQ(q.run(0).quads(), QuadQueue::kMaxQuadsPerRun);

    // More quads in between than a quad is tested against: a new run,
    // though it overlaps none of them.
    q.clear();
    const Quad a = square(-100, 0, 10);
    q.add(texture(1), &a, 1);
    std::vector<Quad> between(QuadQueue::kMaxQuadsTested + 1, square(50, 0, 10));
    q.add(texture(2), between.data(), between.size());
    q.add(texture(1), &a, 1);
    EXPECT_EQ(runsOf(q), (std::vector<std::uint32_t>{1, 2, 1}));
}

TEST(QuadQueue, RunsKnowWhetherEveryVertexIsOpaqueWhite) {
    QuadQueue q;
    Quad white = square(0, 0, 10), tinted = square(20, 0, 10);
    tinted.tl.color = {255, 0, 0, 255};
    q.add(texture(1), &white, 1);
    EXPECT_TRUE(q.run(0).untinted);
    q.add(texture(1), &tinted, 1);
    EXPECT_FALSE(q.run(0).untinted);
    EXPECT_TRUE(q.uses(1));
    EXPECT_FALSE(q.uses(2));
    q.clear();
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.vertexCount(), 0u);
}

} // namespace
} // namespace eng::test
