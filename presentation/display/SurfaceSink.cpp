/*
 * Moves the surface in a straight line between two scales and positions, by the share of the time
 * used up.
 */
#include "presentation/display/SurfaceSink.h"

#include "engine/scene/Node.h"

#include <algorithm>

void SurfaceSink::start(eng::Node* surface, float toScale, eng::Vec2 toPosition, float seconds) {
    surface_ = surface;
    if (!surface_) return;
    fromScale_ = surface_->getScale();
    toScale_ = toScale;
    from_ = surface_->getPosition();
    to_ = toPosition;
    seconds_ = seconds;
    elapsed_ = 0;
    done_ = false;
}

bool SurfaceSink::advance(float dt) {
    if (!surface_ || done_) return false;
    elapsed_ = std::min(seconds_, elapsed_ + dt);
    if (seconds_ - elapsed_ < 1e-4f) elapsed_ = seconds_; // frames of 1/60 s add up to a hair short
    // A duration of zero counts as finished, which avoids dividing by zero. After 1 of 4 seconds,
    // a scale going from 1 to 0.6 stands at 0.9.
    const float t = seconds_ > 0 ? elapsed_ / seconds_ : 1;
    surface_->setScale(fromScale_ + (toScale_ - fromScale_) * t);
    surface_->setPosition(from_ + (to_ - from_) * t);
    done_ = t >= 1;
    return done_;
}
