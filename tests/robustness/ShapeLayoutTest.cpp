// Every registered scene, opened as --scene opens it, at the window shapes
// of today's phones and tablets: nothing a child touches is cut by the
// window's edge, and no two things a child touches lie on each other. Each
// scene is looked at as it opens and after a tap on its first button that
// is not a way out (a grid or a prop comes out), and then on the first
// thing that tap brought (a grid's cell: a prop slides in, an item shows).
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/driver/LayoutReport.h"
#include "engine/platform/RunnerStage.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/navigation/SceneRegistry.h"
#include "tests/services/TempFolder.h"
#include "tests/support/EndScenes.h"
#include "tests/support/FixedFrames.h"
#include "tests/support/HeadlessGameEnvironment.h"
#include "tests/support/RecordingShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

using namespace eng;

namespace {

test_support::HeadlessGameEnvironment* const gEnvironment = static_cast<test_support::HeadlessGameEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessGameEnvironment(Size(320, 480), false)));

struct Shape {
    int width, height;
};
const Shape kShapes[] = {{480, 800}, {640, 960}, {720, 1600}, {768, 1024}, {1080, 1920}, {1080, 2400}, {1200, 1920}};

std::string shapeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
void PrintTo(const Shape& s, std::ostream* out) { *out << shapeName(s); }

// Where a touchable node may be cut (other: nullptr) or lie on another
// (other: the picture under or over it). Names match whole, or up to a
// closing '*'; a null name is any.
struct Allowed {
    const char* scene; // the main layer's class
    const char* name;
    const char* other;
    const char* why;
};

// On purpose.
const Allowed kOnPurpose[] = {
    {"StartScene", "sy_ic*", "sy_ic*",
     "the round drink badges are packed 30 points into each other's square boxes; only their corners overlap"},
};

bool matches(const char* pattern, const std::string& value) {
    if (!pattern) return true;
    const std::size_t n = std::strlen(pattern);
    if (n > 0 && pattern[n - 1] == '*') return value.compare(0, n - 1, pattern, n - 1) == 0;
    return value == pattern;
}

bool allowed(const std::string& scene, const std::string& name, const std::string* other) {
    auto fits = [&](const Allowed& a) {
        if (scene != a.scene || !matches(a.name, name)) return false;
        return other ? a.other && matches(a.other, *other) : !a.other;
    };
    return std::any_of(std::begin(kOnPurpose), std::end(kOnPurpose), fits);
}

// Ways out of a scene: tapping them leaves it, so they bring out nothing.
bool isWayOut(const std::string& name) {
    for (const char* prefix : {"ui_button_next", "ui_button_back", "ui_button_home", "ui_close"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

using test_support::frames;
using test_support::seconds;

std::string sceneName() { return mainLayerName(); }

void tap(Vec2 at) {
    TouchDispatcher::instance().touchDown(0, at);
    frames(1);
    TouchDispatcher::instance().touchUp(0, at);
    frames(1);
}

bool overlap(const Rect& a, const Rect& b) {
    // Touching edges, and the rounding of a pinned layer's scale, are apart.
    constexpr float kSlack = 0.5f;
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > kSlack &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > kSlack;
}

class ShapeLayout : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "writable");
        FileUtils::instance().setWritablePath(folder_ / "writable");
        SettingsStore::instance().reset();
        bridge::installShell(std::make_unique<test_support::RecordingShell>(calls_));
        GameSharedService::getGameInstance();
        const Shape& s = GetParam();
        const Size pixels(static_cast<float>(s.width), static_cast<float>(s.height));
        gEnvironment->renderer().setFramebufferSize(pixels);
        auto& d = Director::instance();
        d.setFrameSize(pixels);
        d.setDesignResolutionSize(320, 320 * pixels.height / pixels.width, ResolutionPolicy::NoBorder);
        window_ = d.getWinSize();
    }
    void TearDown() override {
        close();
        bridge::installShell(nullptr);
        PXSharers::pictureDidSave(0);
        TextureCache::instance().removeAllTextures();
        SpriteFrameCache::instance().removeSpriteFrames();
        SettingsStore::instance().reset();
        FileUtils::instance().setWritablePath("");
    }

    static void close() { test_support::endScenes(); }

    // The scene as --scene opens it, settled: openings played, buttons in.
    bool open(const std::string& name) {
        close();
        Scene* scene = SceneRegistry::buildForLaunch(name);
        if (!scene) return false;
        Director::instance().runWithScene(scene);
        seconds(3);
        return true;
    }

    std::vector<LayoutEntry> layout() const { return layoutEntries(visibleScene(), window_); }

    // Cuts and overlaps of touchable nodes, one line each.
    std::vector<std::string> faults(const std::string& scene, const std::string& moment) const {
        std::vector<LayoutEntry> touchable;
        for (const LayoutEntry& e : layout())
            if (e.touchable) touchable.push_back(e);
        std::vector<std::string> out;
        const std::string where = scene + " " + moment + " at " + shapeName(GetParam()) + ": ";
        for (std::size_t i = 0; i < touchable.size(); ++i) {
            const LayoutEntry& a = touchable[i];
            if (a.cut && !allowed(scene, a.name, nullptr)) out.push_back(where + formatLayoutLine(a));
            for (std::size_t j = i + 1; j < touchable.size(); ++j) {
                const LayoutEntry& b = touchable[j];
                if (overlap(a.box, b.box) && !allowed(scene, a.name, &b.name) && !allowed(scene, b.name, &a.name))
                    out.push_back(where + "overlap\n  " + formatLayoutLine(a) + "\n  " + formatLayoutLine(b));
            }
        }
        return out;
    }

    testing_support::TempFolder folder_;
    std::vector<std::string> calls_;
    Size window_;
};

} // namespace

TEST_P(ShapeLayout, TouchableNodesAreWholeAndApart) {
    std::vector<std::string> all;
    for (const std::string& name : SceneRegistry::names()) {
        ASSERT_TRUE(open(name)) << name;
        const std::string scene = sceneName();
        for (const std::string& f : faults(scene, "opened")) all.push_back(f);

        // The first button that brings something out, and then the first
        // new thing it brought.
        std::vector<std::string> before;
        Vec2 first;
        bool found = false;
        for (const LayoutEntry& e : layout()) {
            before.push_back(formatLayoutLine(e));
            if (!found && e.touchable && !e.cut && !isWayOut(e.name)) {
                first = Vec2(e.box.midX(), e.box.midY());
                found = true;
            }
        }
        if (!found) continue;
        tap(first);
        seconds(1.5f);
        if (sceneName() != scene) continue;
        for (const std::string& f : faults(scene, "after its first button")) all.push_back(f);

        found = false;
        for (const LayoutEntry& e : layout())
            if (e.touchable && !e.cut && !isWayOut(e.name) &&
                std::find(before.begin(), before.end(), formatLayoutLine(e)) == before.end()) {
                first = Vec2(e.box.midX(), e.box.midY());
                found = true;
                break;
            }
        if (!found) continue;
        tap(first);
        seconds(2);
        if (sceneName() != scene) continue;
        for (const std::string& f : faults(scene, "after what it brought out")) all.push_back(f);
    }
    std::ostringstream text;
    for (const std::string& f : all) text << f << "\n";
    EXPECT_TRUE(all.empty()) << all.size() << " faults:\n" << text.str();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeLayout, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return "w" + shapeName(info.param); });
