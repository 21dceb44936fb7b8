#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {

// A running empty scene on the default 320 x 480 design space; every test
// must leave no object behind.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AutoreleasePool::instance().drain();
        baseline_ = eng::Ref::liveObjects();
        eng::Director::instance().runWithScene(eng::Scene::create());
        frames(1);
    }
    void TearDown() override {
        eng::Director::instance().end();
        eng::TouchDispatcher::instance().removeAllDelegates();
        eng::AutoreleasePool::instance().drain();
        EXPECT_EQ(eng::Ref::liveObjects(), baseline_) << "objects leaked";
    }
    eng::Scene* stage() { return eng::Director::instance().getRunningScene(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    // One finger: down, moves through the points, up at the last one.
    static void gesture(const std::vector<eng::Vec2>& points, int finger = 0) {
        auto& d = eng::TouchDispatcher::instance();
        d.touchDown(finger, points.front());
        for (std::size_t i = 1; i < points.size(); ++i) d.touchMove(finger, points[i]);
        d.touchUp(finger, points.back());
    }
    static void tap(eng::Vec2 p) { gesture({p}); }

private:
    std::size_t baseline_ = 0;
};

// A plain node of a size, standing in for a picture.
inline eng::Node* box(float w, float h) {
    eng::Node* n = eng::Node::create();
    n->setContentSize(eng::Size(w, h));
    return n;
}

// Records which handlers saw a touch begin, to check swallowing.
struct Witness : eng::TargetedTouchDelegate {
    int began = 0;
    bool touchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

} // namespace ui_test
