#pragma once

#include "engine/scene/Scene.h"

namespace eng {

// A scene that shows the outgoing and the incoming scene for a duration,
// then hands over to the incoming one. No touch reaches either scene
// while it runs.
class TransitionScene : public Scene {
public:
    bool initWithDuration(float t, Scene* incoming);
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentTransform) override;
    ~TransitionScene() override;

protected:
    void finish(); // the director then replaces us by the incoming scene
    virtual bool isInSceneOnTop() const { return true; }
    // Whether the incoming scene is left out of the first frame, where it
    // still stands at its start, beside the screen.
    virtual bool isInSceneOffStageAtFirst() const { return false; }
    Scene* in_ = nullptr;  // retained
    Scene* out_ = nullptr; // retained
    float duration_ = 0;
    bool sendCleanupToOut_ = true;
    bool finished_ = false; // handed over to the incoming scene
    bool drawn_ = false;    // a frame has been drawn
};

class TransitionSlideInR : public TransitionScene {
public:
    static TransitionSlideInR* create(float t, Scene* scene);
    void onEnter() override;

protected:
    bool isInSceneOffStageAtFirst() const override { return true; }
};

class TransitionSlideInL : public TransitionScene {
public:
    static TransitionSlideInL* create(float t, Scene* scene);
    void onEnter() override;

protected:
    bool isInSceneOffStageAtFirst() const override { return true; }
};

} // namespace eng
