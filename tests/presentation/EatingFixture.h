#pragma once

#include "presentation/eating/EatingDisplayScene.h"
#include "tests/presentation/DisplayFixture.h"

#include <string>

namespace eng {
class RenderTexture;
}

namespace eating_test {

// The two food displays on test food whose pixels are known: the plain
// ice pop of mould 1 over stick 1 (with its picture drawn in the design
// box), and one scoop of flavour 1 in cone 1 (drawn in the cone back's
// space), each on a background of its own.
class EatingDisplayTest : public display_test::DisplayTest {
protected:
    static constexpr const char* kIcePop = "IM_DisplayScene";
    static constexpr const char* kIceCream = "CM_DisplayScene";

    // Builds and runs the scene of that name on its test food; the ice
    // cream's spare target holds a second copy of the scoop, shown, so that
    // its bites can be seen.
    EatingDisplayScene* runOnTestFood(const std::string& scene);
    // Through the scene's launch builder, as --scene opens it.
    EatingDisplayScene* launchFood(const std::string& scene);
    static EatingDisplayScene* eating() { return layerOf<EatingDisplayScene>(); }

    // Where the test food is, in the bitten pictures' space: the pop over
    // its stick, the pop alone, the scoop.
    static constexpr eng::Vec2 kPopOverStick{160, 120}, kPopAlone{110, 240}, kScoop{80, 150};
    // The bare stick below the pop, in the design box.
    static constexpr eng::Vec2 kBareStick{160, 45};

    // On screen (window points) for a point in the bitten pictures' space.
    static eng::Vec2 onScreen(EatingDisplayScene* d, eng::Vec2 inPicture);
    // The picture's opacity (0..255) at a point of its own space.
    static int alphaAt(eng::RenderTexture* picture, eng::Vec2 at);
    // Presses share, e-mail, album or home (0 to 3).
    static void pressShareRow(EatingDisplayScene* d, int button);
};

} // namespace eating_test
