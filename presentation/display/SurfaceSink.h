#pragma once

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

// Hot coffee being drunk: the surface shrinks and sinks, evenly, over a
// number of seconds of drinking, counted only while the scene advances it
// (a finger is down). Driven by the scene rather than by actions so that
// nothing moves while the cup is off stage and back, as it is while the
// drawing studio borrows it.
class SurfaceSink {
public:
    // Starts from the surface's scale and position as they are now.
    void start(eng::Node* surface, float toScale, eng::Vec2 toPosition, float seconds);
    bool isStarted() const { return surface_ != nullptr; }
    bool isDone() const { return done_; }
    // True on the step that reaches the end.
    bool advance(float dt);
    float elapsed() const { return elapsed_; }

private:
    eng::Node* surface_ = nullptr; // not owned: a child of the drink node
    float fromScale_ = 1, toScale_ = 1;
    eng::Vec2 from_, to_;
    float seconds_ = 0, elapsed_ = 0;
    bool done_ = false;
};
