#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

namespace eng {

class Renderer;
class Scene;
class TransitionScene;

enum class ResolutionPolicy { NoBorder, ShowAll, ExactFit };

// Runs one scene at a time, with a stack for push and pop. A frame is
// tick(dt): posted main-loop work, the scheduler (and so every action),
// the scene switch requested during the frame, drawing when a renderer is
// attached, then the autorelease pool is drained. FrameClock times it.
// While a transition runs, replace, push and pop wait until it has handed
// over to its incoming scene, then apply in the order they were asked for.
class Director {
public:
    static Director& instance();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    std::size_t sceneStackSize() const { return stack_.size(); }
    // Whether the scene being left will be cleaned up (replace and pop: yes; push: no).
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // The window in pixels and the design resolution derived from it.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getWinSize() const { return winSize_; } // design points
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; } // pixels per design point
    float getScaleY() const { return scaleY_; }
    Vec2 convertToGL(Vec2 viewPixels) const; // window pixels (y down) to design points (y up)
    Vec2 convertToUI(Vec2 designPoint) const;

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // One frame. Does nothing while the animation loop is stopped.
    void tick(float dt);
    unsigned long long frameCount() const { return frames_; }
    double totalTime() const { return totalTime_; }

    // Drawing and texture housekeeping are provided by the render layer:
    // when a renderer is attached, each frame calls the draw hook with it.
    void setRenderer(Renderer* r) { renderer_ = r; }
    void setDrawHook(std::function<void(Renderer&, Scene&)> fn) { drawHook_ = std::move(fn); }
    Renderer* getRenderer() const { return renderer_; }
    void setPurgeUnusedTextures(std::function<void()> fn) { purge_ = std::move(fn); }
    void purgeUnusedTextures() {
        if (purge_) purge_();
    }

    // Called when the scene changes (the driver and tests watch it).
    void setSceneChangedHook(std::function<void(Scene*)> fn) { sceneChanged_ = std::move(fn); }

    // Tears down every scene (end of program, tests).
    void end();

private:
    friend class TransitionScene;
    // The hand-over at the end of a transition: never held.
    void replaceTop(Scene* scene);
    bool holdDuringTransition(std::function<void()> request);
    void setNextScene();
    void drawScene() {
        if (drawHook_) drawHook_(*renderer_, *running_);
    }

    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool sendCleanupToScene_ = false;
    std::vector<Scene*> stack_;
    std::vector<std::function<void()>> held_; // requests made during a transition
    Size frameSize_{640, 960};
    Size winSize_{320, 480};
    float scaleX_ = 2, scaleY_ = 2;
    Vec2 viewOffset_;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool displayStats_ = false;
    unsigned long long frames_ = 0;
    double totalTime_ = 0;
    Renderer* renderer_ = nullptr;
    std::function<void()> purge_;
    std::function<void(Renderer&, Scene&)> drawHook_;
    std::function<void(Scene*)> sceneChanged_;
};

} // namespace eng
