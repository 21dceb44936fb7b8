#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/input/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
class Node;
class RenderTexture;
class Scene;
class Sprite;
} // namespace eng

namespace draw_test {

// A headless 640 x 960 GL context and renderer attached to the director
// for the whole binary (the window is 320 x 480 points); the game's own
// pictures. Each test leaves no object, touch handler or frame behind.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void run(eng::Scene* scene);
    static void frames(int n);
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // One finger, one frame per event, as the driver plays it.
    static void gesture(const std::vector<eng::Vec2>& points);
    static void tap(eng::Vec2 p) { gesture({p}); }
    static eng::Vec2 centreOf(const eng::Node* n);
    // The studio's frame lists, for tests that build its parts alone.
    static void loadStudioFrames();
    // Quads queued by the renderer while `work` runs: one per dab.
    template <class Work>
    static unsigned quadsDuring(Work&& work);
    static unsigned queuedQuads();

private:
    std::size_t baseline_ = 0;
};

template <class Work>
unsigned DrawTest::quadsDuring(Work&& work) {
    const unsigned before = queuedQuads();
    work();
    return queuedQuads() - before;
}

// A sprite of one colour, `points` across, from a picture made in memory.
eng::Sprite* solidSprite(float points, eng::Color4B straight = {255, 255, 255, 255});
// Premultiplied pixel of a read-back image at design point (x, y), y up.
eng::Color4B pixelAt(const eng::Image& img, float xPoints, float yPoints);
// The node drawn on its own into a transparent target of the given size.
eng::Image pictureOf(eng::Node* node, eng::Size size);
::testing::AssertionResult near(eng::Color4B actual, eng::Color4B expected, int tolerance = 3);
inline bool transparent(eng::Color4B c) { return c.a == 0; }

} // namespace draw_test
