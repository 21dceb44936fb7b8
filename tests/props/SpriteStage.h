#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace props_test {

// A running scene on the fixed 1/60 s clock, with scratch pictures: a
// bottle of 40 × 100 points, the hint arrow and a 50 × 50 tool. No GL
// context, so textures keep only their sizes.
class SpriteStage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir() = (std::filesystem::temp_directory_path() / ("ls-sprites-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir());
        picture("bottle.png", 80, 200);
        picture("tool_gj_zsjt.png", 40, 40);
        picture("tool.png", 100, 100);
        eng::FileUtils::instance().setResourceRoot(dir());
    }
    static void TearDownTestSuite() {
        eng::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(dir());
    }
    void SetUp() override {
        eng::Director::instance().runWithScene(eng::Scene::create());
        frames(1);
    }
    void TearDown() override {
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        eng::Accelerometer::instance().setDelegate(nullptr);
        eng::AutoreleasePool::instance().drain();
    }

    static eng::Scene* stage() { return eng::Director::instance().getRunningScene(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // A sample tipping the device sideways by x g.
    static void tilt(double x) { eng::Accelerometer::instance().deliver({x, -0.8, 0, 0}); }
    // One finger, one frame per event, as the driver plays it.
    static void down(eng::Vec2 p) {
        eng::TouchDispatcher::instance().touchDown(0, p);
        frames(1);
    }
    static void move(eng::Vec2 p) {
        eng::TouchDispatcher::instance().touchMove(0, p);
        frames(1);
    }
    static void up(eng::Vec2 p) {
        eng::TouchDispatcher::instance().touchUp(0, p);
        frames(1);
    }
    static void tap(eng::Vec2 p) {
        down(p);
        up(p);
    }

private:
    static std::string& dir() {
        static std::string d;
        return d;
    }
    static void picture(const char* name, int w, int h) {
        eng::Image img = eng::Image::blank(w, h, 4);
        for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
        ASSERT_TRUE(eng::savePng(dir() + "/" + name, img));
    }
};

} // namespace props_test
