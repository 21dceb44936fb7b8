#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/MenuItem.h"
#include "engine/image/Image.h"
#include "presentation/display/UnionDisplayScene.h"
#include "shell/bridge/ShellBridge.h"
#include "tests/support/RecordingShell.h"
#include "tests/services/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
class Renderer;
class Scene;
} // namespace eng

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
    static UnionDisplayScene* display();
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
