#pragma once

#include "engine/platform/driver/FrameStats.h"
#include "engine/platform/driver/Script.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Node;
class ScriptedPackages;

// What the runner needs from the program around it.
struct DriverHost {
    std::function<void()> frame;                                             // one 1/60 s frame, drawn
    std::function<bool(const std::string& path)> screenshot;                 // the frame just drawn, as PNG
    std::function<std::vector<std::pair<std::string, std::string>>()> state; // shared game state
    std::function<std::string()> sceneName;                                  // class of the main layer
    std::function<Node*()> searchRoot;                                       // where IMAGE targets are looked up
    std::function<FrameSample()> lastFrame;                                  // figures of the frame just run
    std::function<int()> stopCode;     // non-zero: stop before the next event or frame, with this exit code
    std::function<bool()> loseContext; // a new GL context for the old, between frames; false if none came
    std::function<void()> background;  // the app sent away (its delegate's background hook)
    std::function<void()> foreground;  // and back
    std::function<bool()> held;        // true: hand back before the next step (a page waits for its context)
};

// Runs parsed commands one after the other. Returns the process exit code:
// 0 when everything held, 1 when an expectation failed (the message names
// the line).
class ScriptRunner {
public:
    ScriptRunner(DriverHost host, std::ostream& out, std::ostream& err);
    int run(const std::vector<script::Command>& commands);

    // The same run in slices, for a host that must hand control back between
    // frames (the browser): begin, then advance until it gives the exit code.
    // Each advance runs at most maxFrames frames; the frames and events come
    // in exactly the order run() gives them.
    void begin(std::vector<script::Command> commands);
    std::optional<int> advance(int maxFrames);

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    bool resolve(const script::Target& t, Vec2& where, int line);
    std::optional<int> step(bool& drewFrame);
    std::optional<int> instant(const script::Command& c);
    void frames(int n);
    int fail(int line, const std::string& message);

    DriverHost host_;
    std::ostream& out_;
    std::ostream& err_;
    FrameStatsWindow stats_; // the frames since the last `stats`

    std::vector<script::Command> commands_;
    std::size_t index_ = 0; // the command under way
    int piece_ = 0;         // how far into it: 0 before its first event
    int pieces_ = 0;        // its frames (wait) or moves (drag)
    Vec2 from_, to_;        // its resolved targets
    std::optional<int> exitCode_;
    // Installed as the package source by the first `packages` line.
    std::shared_ptr<ScriptedPackages> packages_;
};

// Scripts are short text; anything longer is a wrong file.
inline constexpr std::size_t kMaxScriptBytes = std::size_t(1) << 20;

// Reads and parses a script file; on failure (missing, not a regular
// file, over kMaxScriptBytes, a bad line) says why in one line on err and
// returns nothing (the caller exits 2 before anything starts).
std::optional<std::vector<script::Command>> loadScriptFile(const std::string& path, std::ostream& err);

// Loads, parses and runs a script file; parse errors give exit code 2.
int runScriptFile(const std::string& path, DriverHost host, std::ostream& out, std::ostream& err);

// "N9ZarvelDraw9DrawSceneE" -> "DrawScene": the unqualified class name.
std::string unqualifiedClassName(const std::type_info& type);

} // namespace eng
