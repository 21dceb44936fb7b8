/*
 * Gives the drink-making tests a running engine with a stub shell, and checks after each test that
 * no engine object outlives it. SetUp installs a BannerShell that writes into the fixture's banner
 * field, resets the shared drink and records the live object count, which TearDown compares with
 * its own count at the end. In between, a test puts a scene on the director with run and moves
 * time through frames, seconds and drag; the other helpers let no time pass.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/navigation/SceneRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace making_test {

// The shell's banner as the scenes last asked for it.
struct BannerShell : bridge::ShellBridge {
    // Not owned: it points at the fixture's banner field, so the shell must not be used once the
    // fixture is gone.
    int* shown;
    explicit BannerShell(int* s) : shown(s) {}
    void loadBanner() override {}
    void showBanner(bool value) override { *shown = value ? 1 : 0; }
    void moveBannerDown() override {}
    void moveBannerUp() override {}
    void loadInterstitial() override {}
    void showExitDialog() override {}
    void saveScreenshot(const std::string&) override {}
    void saveToAlbum(const std::string&) override {}
    void mailPicture(const std::string&) override {}
    void showBusyIndicator() override {}
    void hideBusyIndicator() override {}
};

// The game's pictures (LS_RESOURCE_DIR) without a GL context, on the fixed
// 1/60 s clock. Each test leaves no object behind.
class MakingTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge::installShell(std::make_unique<BannerShell>(&banner));
        GameSharedService::getGameInstance()->resetForNewDrink();
        // Objects still waiting in the pool would count towards the baseline and could hide a leak
        // of as many objects later.
        eng::AutoreleasePool::instance().drain();
        baseline_ = eng::Ref::liveObjects();
    }
    void TearDown() override {
        // The scene goes first and the count is taken last, since whatever is still held by then
        // is reported as leaked.
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        eng::Accelerometer::instance().setDelegate(nullptr);
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        GameSharedService::getGameInstance()->resetForNewDrink();
        bridge::installShell(nullptr);
        EXPECT_EQ(eng::Ref::liveObjects(), baseline_) << "objects leaked";
    }
    static void run(eng::Scene* scene) {
        // The assertion leaves only this helper, so after a null scene the calling test runs on.
        ASSERT_NE(scene, nullptr);
        eng::Director::instance().runWithScene(scene);
        frames(1);
    }
    static eng::Scene* stage() { return eng::Director::instance().getRunningScene(); }
    // The running scene's main layer of the given class.
    template <class T>
    static T* mainLayer() {
        if (stage())
            for (eng::Node* n : stage()->getChildren())
                if (auto* layer = dynamic_cast<T*>(n)) return layer;
        // Reached without a running scene too; only direct children of the scene are searched.
        return nullptr;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    // Rounds to the nearest whole frame: 0.4 s is 24 frames.
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static void tilt(double x) { eng::Accelerometer::instance().deliver({x, -0.8, 0, 0}); }
    // Moves in equal parts, one frame each: 100 points in 10 steps is 10 points a frame, and with
    // touch down and up 12 frames pass.
    static void drag(eng::Vec2 from, eng::Vec2 to, int steps = 10) {
        auto& d = eng::TouchDispatcher::instance();
        d.touchDown(0, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            d.touchMove(0, from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        d.touchUp(0, to);
        frames(1);
    }
    // A menu cell as the grid would hand it to the scene.
    static eng::MenuItem* cell(int tag) {
        eng::MenuItem* item = eng::MenuItem::create();
        item->setTag(tag);
        return item;
    }

    // -1 means that no scene has asked yet, which cannot be mistaken for hidden (0) or shown (1).
    int banner = -1;

private:
    std::size_t baseline_ = 0;
};

} // namespace making_test
