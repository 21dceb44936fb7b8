#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/MenuItem.h"
#include "engine/image/Image.h"
#include "engine/scene/Scene.h"
#include "presentation/display/UnionDisplayScene.h"
#include "shell/bridge/ShellBridge.h"
#include "tests/support/RecordingShell.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
class Renderer;
}

namespace display_test {

// The platform shell as the display scene sees it: every call recorded as
// "method value"; screenshots are real (the frame drawn next); album saves
// wait for the test to report.
class RecordingShell : public test_support::RecordingShell {
public:
    using test_support::RecordingShell::RecordingShell;
    void saveScreenshot(const std::string& path) override;
};

// A 640 × 960 window (320 × 480 points), the game's pictures and sounds,
// a fresh writable folder and settings, the shared state of a new drink.
// Each test leaves no object behind.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the display through its launch builder (the drink of the
    // current drinkKind) and runs it.
    UnionDisplayScene* launch();
    // Runs a scene and returns its display layer.
    UnionDisplayScene* run(eng::Scene* scene);
    // Runs a scene for one frame.
    static void start(eng::Scene* scene);
    static UnionDisplayScene* display() { return layerOf<UnionDisplayScene>(); }
    // The running scene's layer of that class, or null.
    template <class Layer>
    static Layer* layerOf() {
        eng::Scene* s = runningScene();
        if (!s) return nullptr;
        for (eng::Node* n : s->getChildren())
            if (auto* layer = dynamic_cast<Layer*>(n)) return layer;
        return nullptr;
    }
    static eng::Scene* runningScene();
    static void frames(int n);
    static void seconds(float s);
    // Entered, screenshot taken, buttons in place.
    static void untilButtonsAreIn() { seconds(1.7f); }

    static void down(eng::Vec2 at, int finger = 0);
    static void up(eng::Vec2 at, int finger = 0);
    static void tap(eng::Vec2 at, int finger = 0);
    // Where a node's centre is on screen, in window points.
    static eng::Vec2 centreOf(const eng::Node* n);
    static void press(eng::Node* item) { tap(centreOf(item)); }

    // The sound events since the last call ("audio play drink.mp3 loop id=3"),
    // without the preloads and the music.
    std::vector<std::string> takeAudio();
    std::vector<std::string> takeCalls();
    // How many of the lines start with the prefix.
    static int count(const std::vector<std::string>& lines, const std::string& prefix);

    // How many pixels of the square (centre and half side in design
    // points, on the 640 × 960 frames) differ between the two frames.
    static int differingPixels(const eng::Image& a, const eng::Image& b, eng::Vec2 centre, float halfSide);
    static int particleSystemsIn(eng::Node* node);

    // The frame as drawn now, rows top to bottom.
    static eng::Image frame();
    static eng::Renderer& renderer();

    std::string writable(const std::string& name) const { return folder_ / ("writable/" + name); }
    std::string scratch(const std::string& name) const { return folder_ / name; }

    std::vector<std::string> calls_;
    std::vector<std::string> audio_;

private:
    testing_support::TempFolder folder_;
    std::size_t baseline_ = 0;
};

} // namespace display_test
