/*
 * Declares the actions that change a node gradually. Each keeps what create() was given apart from
 * what it reads from the node at start, and clone() passes on only the former, so a copy can run
 * on another node or from another state. The To kinds aim at a fixed value, while the By kinds
 * apply a change relative to the start and so can be repeated with growing effect.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace eng {

// Ends at a given position, wherever the node starts.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, end_); }

protected:
    // end_ comes from create(); start_ and delta_ are set anew at each start.
    Vec2 start_, end_, delta_;
};

// Moves by an offset from wherever the node is at start, so running it twice moves it twice as
// far.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, delta_); }
    // The same time with the offset negated, which leads back to the start when run afterwards.
    Action* reverse() const override { return create(duration_, -delta_); }

protected:
    Vec2 start_, delta_;
};

// Moves by an offset along a row of equal arcs, with height_ added on top of the straight path.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, delta_, height_, jumps_); }

protected:
    Vec2 start_, delta_;
    float height_ = 0;
    int jumps_ = 1;
};

// Reuses JumpBy's motion and only replaces delta_ at start, to land on a fixed point.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    Action* clone() const override { return create(duration_, end_, height_, jumps_); }

private:
    // Kept for clone(), because delta_ holds a value that fits only the current start.
    Vec2 end_;
};

// Blends both axes from the scale at start to a given one.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, endX_, endY_); }

protected:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the starting scale: endX_ and endY_ are worked out at each start, then ScaleTo's
// update does the rest.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    // Passes the factors, not endX_ and endY_, which belong to one particular run.
    Action* clone() const override { return create(duration_, byX_, byY_); }

private:
    float byX_ = 1, byY_ = 1;
};

// Turns to a given angle by the shorter way, so it can't be used for a full turn.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, end_); }

private:
    float start_ = 0, end_ = 0, diff_ = 0;
};

// Turns by a signed angle of any size, in the direction of its sign.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, by_); }
    Action* reverse() const override { return create(duration_, -by_); }

private:
    float start_ = 0, by_ = 0;
};

// Starts from the node's own opacity, unlike FadeIn and FadeOut below.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, to_); }

protected:
    std::uint8_t from_ = 255, to_ = 255;
};

// Fades from fully transparent to opaque, whatever the opacity was.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    Action* clone() const override { return create(duration_); }
};

// Fades from opaque to fully transparent.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    Action* clone() const override { return create(duration_); }
};

// Blends red, green and blue from the node's colour at start; opacity is left alone.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return create(duration_, to_.r, to_.g, to_.b); }

private:
    Color3B from_, to_;
};

// Changes nothing and only takes up time, for example between two steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    Action* clone() const override { return create(duration_); }
};

} // namespace eng
