#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/Image.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace eng {
class Node;
}

namespace eng::test {

// One headless 640 x 960 context and renderer for the whole test binary,
// attached to the director; a scratch resource folder per binary.
class GLEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static Renderer& renderer();
    static const std::string& resourceDir();
    // The context destroyed before the engine is told (as a browser
    // reports a loss), then a new one made current and the engine restored
    // in it; false when that fails.
    static bool loseContext();
};

class Texture2DFixture; // fwd for readability

// Pictures made in memory (straight alpha, as decoded files are).
Image solidImage(int w, int h, Color4B straight);
// A disc filling the picture: alpha 255 inside radius - 1, 0 outside.
Image discImage(int size);
void writePng(const std::string& relativeName, const Image& image);
void writeBytes(const std::string& relativeName, const std::string& bytes);

// One frame of the tree under root, read back before the frame ends.
Image drawnFrame(Node* root);

// Pixel of an image read back from a target at design point (x, y), y up
// (alpha 255 for an RGB picture, as screenshots are).
Color4B pixelAt(const Image& img, float xPoints, float yPoints);

// Channels within a tolerance, for blending that rounds.
::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2);

} // namespace eng::test
