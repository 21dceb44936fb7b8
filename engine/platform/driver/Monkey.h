#pragma once

#include "engine/platform/driver/TouchTargets.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Node;

// What the monkey needs from the program around it.
struct MonkeyHost {
    std::function<void()> frame;                          // one 1/60 s frame, drawn
    std::function<std::string()> sceneName;               // class of the main layer
    std::function<Node*()> searchRoot;                    // where targets are looked for
    std::function<std::vector<std::string>()> sceneNames; // the scenes a jump may open
    // Replaces the running scene by the named one, prepared as if the
    // player had reached it; false when it cannot be built.
    std::function<bool(const std::string&)> jumpTo;
    // Non-zero: stop before the next frame, with this exit code.
    std::function<int()> stopCode;
    // The platform's events: a new GL context for the old (false: none
    // came), the app sent to the background and back.
    std::function<bool()> loseContext;
    std::function<void()> background, foreground;
};

struct MonkeyOptions {
    long events = 0;
    std::uint64_t seed = 0;
    // Events without a change of scene after which the monkey is stuck
    // and jumps elsewhere (four times as many going back and forth between
    // two scenes).
    long patience = 250;
    // Before an event, one chance in awayOdds of a spell in the background
    // (a few frames of nothing), the context lost in half of them, and one
    // in loseOdds of the context lost between two frames. Drawn from a
    // stream of their own: a seed plays the same input with them or without.
    long awayOdds = 300;
    long loseOdds = 300;
};

// Random input in the spirit of Android's monkey: mostly taps and drags on
// or near what is visible and touchable, some anywhere; two- and
// three-finger touches; tilt samples and sweeps; back and menu keys; short
// and long waits. The same seed gives the same run. Prints "monkey scene
// NAME" when the scene changes, a line for every jump out of a scene it is
// stuck in, "monkey away=A lost=L" (spells in the background, contexts
// lost) and "monkey events=N scenes=K" at the end.
class Monkey {
public:
    Monkey(MonkeyHost host, MonkeyOptions options, std::ostream& out);
    int run();

private:
    enum class Event { Tap, TapAnywhere, DoubleTap, Drag, Fingers, Tilt, TiltSweep, Back, Menu, Wait, LongWait };
    Event pickEvent();
    void play(Event e);
    void frames(int n);
    int stopCode() const { return host_.stopCode ? host_.stopCode() : 0; }
    Vec2 pointOn(const TouchTarget& t);
    Vec2 anywhere();
    Vec2 somewhereToTouch(); // on or near a target, or anywhere
    // What the finger is after: something to press, something to pick up,
    // a place to put it down.
    enum class Aim { Press, PickUp, PutDown };
    const TouchTarget* pickTarget(Aim aim);
    // A platform event before the next input; false when the context did not come back.
    bool maybeAway();
    void noteScene();
    void jumpIfStuck();
    std::string leastVisitedScene();

    int random(int lo, int hi); // inclusive
    float random(float lo, float hi);
    bool chance(double p);

    MonkeyHost host_;
    MonkeyOptions options_;
    std::ostream& out_;
    std::mt19937_64 rng_;
    std::mt19937_64 platformRng_;
    long away_ = 0, lost_ = 0;
    Size window_;
    std::vector<TouchTarget> targets_;
    std::string scene_, previous_;
    long sinceChange_ = 0;
    long betweenTwo_ = 0; // events spent going between scene_ and previous_
    std::set<std::string> seen_;
    std::vector<std::pair<std::string, long>> visits_; // events spent per scene
};

} // namespace eng
