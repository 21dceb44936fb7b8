/*
 * Wraps each test in a leak check: the autorelease pool is drained and live objects counted before
 * a fresh scene runs, then the director is ended, touch delegates are dropped and the pool is
 * drained again before the counts are compared. Frames are ticks of a fixed 1/60 s.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

// Every test starts on an empty stage and must leave no object behind.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AutoreleasePool::instance().drain();
        baseline_ = eng::Ref::liveObjects();
        auto& d = eng::Director::instance();
        d.runWithScene(eng::Scene::create());
        frames(1);
    }
    void TearDown() override {
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        // Objects waiting in the pool still count as live, so this must come before the
        // comparison.
        eng::AutoreleasePool::instance().drain();
        EXPECT_EQ(eng::Ref::liveObjects(), baseline_) << "objects leaked";
    }
    // The running scene, to hang nodes on.
    eng::Scene* stage() { return eng::Director::instance().getRunningScene(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }

private:
    std::size_t baseline_ = 0;
};
