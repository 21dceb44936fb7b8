#pragma once

#include "props/beverage/BeverageContainerSprite.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace props_test {

// Which delegate calls came, and at which step of the liquid.
struct Recorder : BeverageContainerSpriteDelegate {
    int filled = 0, firstHalf = 0, secondDone = 0, drunk = 0, halfPause = 0;
    void didAllBeverageFillInComplete() override { ++filled; }
    void endToFirstBeverageFillIn() override { ++firstHalf; }
    void endToSecendBeverageFillIn() override { ++secondDone; }
    void endToDrinkBeverage() override { ++drunk; }
    void pauseToHalfCoffee() override { ++halfPause; }
};

// Pictures of known sizes (points are half the pixels) in a scratch folder;
// no GL context, so textures keep only their sizes. A glass of 100 × 150
// points, a liquid of 100 × 100, all on a running scene.
class BeverageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir() = (std::filesystem::temp_directory_path() / ("ls-props-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir());
        picture("glass.png", 200, 300);
        picture("mask.png", 200, 300);
        picture("liquid.png", 200, 200);
        picture("liquid2.png", 200, 200);
        picture("bz_yl_qp.png", 24, 24);
        eng::FileUtils::instance().setResourceRoot(dir());
    }
    static void TearDownTestSuite() {
        eng::TextureCache::instance().removeAllTextures();
        std::filesystem::remove_all(dir());
    }
    void SetUp() override {
        srand48(7);
        eng::Director::instance().runWithScene(eng::Scene::create());
        frames(1);
        glass = BeverageContainerSprite::createBeverage();
        eng::Director::instance().getRunningScene()->addChild(glass);
        glass->setDelegate(&recorder);
    }
    void TearDown() override {
        eng::Director::instance().end();
        eng::AutoreleasePool::instance().drain();
    }

    // Another glass on the same stage, with a fresh record.
    void freshGlass() {
        glass->removeFromParentAndCleanup(true);
        recorder = Recorder();
        glass = BeverageContainerSprite::createBeverage();
        eng::Director::instance().getRunningScene()->addChild(glass);
        glass->setDelegate(&recorder);
    }

    // The calling order of a scene; F = fraction × the liquid's height.
    void pour(float startY, float fraction, bool twoBeverages = false) {
        glass->hasSecondBeverage = twoBeverages;
        glass->setContainer("glass.png");
        glass->setStencil("mask.png");
        glass->setBeverage(startY, "liquid.png", false);
        glass->fillHeight = fraction * glass->getContentSize().height;
    }
    float level() const { return glass->getFirstBeverageSprite()->getPosition().y; }

    // Frames of the 1/60 s clock; the liquid steps 50 times a second.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Single liquid steps, straight on the scheduler.
    static void steps(int n) {
        for (int i = 0; i < n; ++i) eng::Scheduler::instance().update(BeverageContainerSprite::kStepSeconds);
    }

    BeverageContainerSprite* glass = nullptr;
    Recorder recorder;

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
