#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/FileUtils.h"
#include "shell/GameSharedService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace juice_smoothie_test {

// The machine scenes on the fixed 1/60 s clock, without a GL context
// (textures keep their sizes, so layout and touches are real), with every
// audio request recorded. Each test leaves no object behind and the shared
// state as a new run has it.
class JuiceSmoothieTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSharedService::getGameInstance()->resetForNewDrink();
        eng::AutoreleasePool::instance().drain();
        baseline_ = eng::Ref::liveObjects();
        eng::AudioEngine::instance().setEventListener([this](const std::string& line) { audio.push_back(line); });
    }
    void TearDown() override {
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
        eng::SpriteFrameCache::instance().removeSpriteFrames();
        eng::AudioEngine::instance().setEventListener(nullptr);
        eng::AudioEngine::instance().stopAllEffects();
        GameSharedService::getGameInstance()->resetForNewDrink();
        EXPECT_EQ(eng::Ref::liveObjects(), baseline_) << "objects leaked";
    }

    static void run(eng::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        eng::Director::instance().runWithScene(scene);
        frames(1);
    }
    // The scene layer of class T in the running scene.
    template <class T>
    static T* layerOf() {
        eng::Scene* scene = eng::Director::instance().getRunningScene();
        if (!scene) return nullptr;
        for (eng::Node* n : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(n)) return layer;
        return nullptr;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // One finger, one frame per event, as the driver plays it.
    static void tap(eng::Vec2 p) {
        auto& d = eng::TouchDispatcher::instance();
        d.touchDown(0, p);
        frames(1);
        d.touchUp(0, p);
        frames(1);
    }
    static eng::Vec2 centreOf(const eng::Node* n) {
        eng::Size s = n->getContentSize();
        return n->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }

    // Recorded audio lines that start with `prefix`.
    int heard(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(audio.begin(), audio.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    // The id of the first "audio play FILE ..." line, 0 when none.
    unsigned idOf(const std::string& file) const {
        for (const std::string& l : audio) {
            if (l.rfind("audio play " + file + " ", 0) != 0) continue;
            const std::size_t at = l.find("id=");
            if (at != std::string::npos) return static_cast<unsigned>(std::stoul(l.substr(at + 3)));
        }
        return 0;
    }
    bool stopped(unsigned id) const { return id && heard("audio stop id=" + std::to_string(id)) > 0; }

    std::vector<std::string> audio;

private:
    std::size_t baseline_ = 0;
};

// A resource folder of its own holding only the pictures a test gives;
// every other picture is missing, which the scenes must live with.
class ScratchPicturesTest : public JuiceSmoothieTest {
protected:
    void SetUp() override {
        JuiceSmoothieTest::SetUp();
        dir_ =
            (std::filesystem::temp_directory_path() / ("ls-making-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
        std::filesystem::create_directories(dir_);
        eng::FileUtils::instance().setResourceRoot(dir_);
    }
    void TearDown() override {
        JuiceSmoothieTest::TearDown();
        eng::FileUtils::instance().setResourceRoot(""); // back to the packaged pictures
        std::filesystem::remove_all(dir_);
    }
    // An opaque picture of w × h pixels (two pixels a point).
    void picture(const std::string& name, int w, int h) {
        eng::Image img = eng::Image::blank(w, h, 4);
        for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
        ASSERT_TRUE(eng::savePng(dir_ + "/" + name, img));
    }

private:
    std::string dir_;
};

} // namespace juice_smoothie_test
