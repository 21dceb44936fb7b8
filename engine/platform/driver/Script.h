#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace eng::script {

// A finger position in a script: window points, or the centre of the
// top-most visible node that shows a picture.
struct Target {
    bool byImage = false;
    Vec2 point;
    std::string image;
};

enum class Op {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Drag,
    Tilt,
    KeyBack,
    KeyMenu,
    Scene,
    State,
    Stats,
    Layout,
    Shot,
    ExpectScene,
    ExpectState,
    ExpectVisible,
    ExpectHidden,
    ContextLose,
    Background,
    Foreground,
    Packages, // text: coming, fail or arrive; value: the scene
};

struct Command {
    Op op;
    int line = 0;
    float seconds = 0; // wait, drag
    Target from, to;   // tap/down/move/up use from; drag both
    int finger = 1;    // tap/down/move/up: "... finger N", 1 to kMaxFingers
    // down/move/up "... nowait": no frame after it, so the next event comes
    // in the same frame (two buttons pressed at once, a press twice in a frame)
    bool sameFrame = false;
    double tilt[3] = {0, 0, 0};
    std::string text;  // shot file, expected scene or image, state field
    std::string value; // expected state value
};

inline constexpr int kMaxFingers = 10;

struct ParseError {
    int line = 0;
    std::string message;
};

// Parses a whole script. Either every line is understood or the first bad
// line is reported and nothing runs.
std::optional<std::vector<Command>> parse(const std::string& source, ParseError& error);

} // namespace eng::script
