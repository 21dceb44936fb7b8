/*
 * Plays seeded random input against the running game, one event at a time, to see whether it holds
 * up. Each round finds the touch targets on show, may send the app away or drop its GL context,
 * plays one weighted random event and then books the scene it ended in. Counters of events without
 * progress decide when to jump to a scene that has had less play. Frames advance only through the
 * host's callbacks, and a stop request ends the run between events.
 */
#include "engine/platform/driver/Monkey.h"

#include "engine/director/Director.h"
#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace eng {
namespace {

constexpr int kFinger = 0;     // taps and drags
constexpr int kFirstCrowd = 1; // two or three fingers: ids 1..3
constexpr float kNear = 8;     // points around a target that still count as near it
constexpr int kMaxJumpFrames = 180;
// Going back and forth between two scenes is stuck after this many times
// the patience for one scene.
constexpr long kLoopPatience = 4;

struct Weighted {
    int weight;
    int event;
};

} // namespace

// Two generators come from one seed: the platform events draw from their own, so changing their
// odds doesn't shift the sequence the input events draw from.
Monkey::Monkey(MonkeyHost host, MonkeyOptions options, std::ostream& out)
    : host_(std::move(host)), options_(options), out_(out), rng_(options.seed),
      platformRng_(options.seed ^ 0x9e3779b97f4a7c15ull) {}

bool Monkey::maybeAway() {
    // True once in n on average; an n of 0 or less turns the event off and draws nothing.
    auto odds = [&](long n) { return n > 0 && platformRng_() % static_cast<std::uint64_t>(n) == 0; };
    const bool away = host_.background && host_.foreground && odds(options_.awayOdds);
    // While the app is away the context is lost half the time, whatever loseOdds says; otherwise
    // loseOdds decides.
    const bool lose = host_.loseContext && (away ? platformRng_() % 2 == 0 : odds(options_.loseOdds));
    if (away) {
        ++away_;
        host_.background();
        frames(1 + static_cast<int>(platformRng_() % 60));
    }
    if (lose) {
        ++lost_;
        // Happens before the return to the foreground, so the application comes back to a context
        // that has already been replaced. False ends the whole run.
        if (!host_.loseContext()) {
            std::cerr << "monkey: no new GL context after a loss" << std::endl;
            return false;
        }
    }
    if (away) host_.foreground();
    return true;
}

// Both ends are included, and hi must not be below lo: random(2, 3) takes the remainder by 2 and
// gives 2 or 3.
int Monkey::random(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1)); }

float Monkey::random(float lo, float hi) {
    // The shift leaves 53 random bits, as many as a double holds exactly, and dividing by 2^53
    // brings them into the range from 0 up to but not including 1.
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(rng_() >> 11) / 9007199254740992.0);
}

bool Monkey::chance(double p) { return static_cast<double>(rng_() >> 11) / 9007199254740992.0 < p; }

void Monkey::frames(int n) {
    // Asks for a stop before each frame, so a long wait or drag doesn't delay the shutdown.
    for (int i = 0; i < n && !stopCode(); ++i) host_.frame();
}

Monkey::Event Monkey::pickEvent() {
    // Percentages, roughly Android's monkey mix, adapted to a touch game
    // with a tilt sensor and two keys.
    static const Weighted mix[] = {
        {34, int(Event::Tap)},    {8, int(Event::TapAnywhere)}, {3, int(Event::DoubleTap)}, {15, int(Event::Drag)},
        {5, int(Event::Fingers)}, {6, int(Event::Tilt)},        {4, int(Event::TiltSweep)}, {3, int(Event::Back)},
        {1, int(Event::Menu)},    {19, int(Event::Wait)},       {2, int(Event::LongWait)},
    };
    int total = 0;
    for (const auto& m : mix) total += m.weight;
    // The weights add up to 100. A pick of 40 passes Tap (40 - 34 leaves 6) and falls within the 8
    // of TapAnywhere.
    int pick = random(0, total - 1);
    for (const auto& m : mix) {
        if (pick < m.weight) return static_cast<Event>(m.event);
        pick -= m.weight;
    }
    return Event::Wait;
}

// The pointer leads into targets_, so it holds only until run refreshes the list for the next
// event.
const TouchTarget* Monkey::pickTarget(Aim aim) {
    if (targets_.empty()) return nullptr;
    // A kind first, then one of its targets: forty bubbles must not
    // outweigh the one scoop. Weights by kind {button, prop, surface,
    // picture}: things are picked up from props and put down on pictures
    // (a glass, a machine).
    static const int weights[3][4] = {{8, 3, 1, 1}, {2, 8, 1, 1}, {1, 2, 1, 4}};
    int count[4] = {0, 0, 0, 0};
    for (const auto& t : targets_) ++count[int(t.kind)];
    int total = 0;
    // Kinds that aren't on show add no weight. With only buttons and pictures present, the first
    // row totals 9 and a button is picked 8 times in 9.
    for (int k = 0; k < 4; ++k)
        if (count[k] > 0) total += weights[int(aim)][k];
    int pick = random(0, total - 1);
    int kind = 0;
    for (; kind < 4; ++kind) {
        if (count[kind] == 0) continue;
        if (pick < weights[int(aim)][kind]) break;
        pick -= weights[int(aim)][kind];
    }
    // Within the chosen kind each target is equally likely.
    int nth = random(0, count[kind] - 1);
    for (const auto& t : targets_)
        if (int(t.kind) == kind && nth-- == 0) return &t;
    return &targets_.back();
}

Vec2 Monkey::pointOn(const TouchTarget& t) {
    // Mostly inside, sometimes just beside it, as a child's finger lands.
    const float margin = chance(0.2) ? kNear : -std::min(t.box.size.width, t.box.size.height) * 0.1f;
    const float x = random(t.box.minX() - margin, t.box.maxX() + margin);
    const float y = random(t.box.minY() - margin, t.box.maxY() + margin);
    // A target may run past the window, but a finger can't, so the point is pulled back onto it.
    return Vec2(std::clamp(x, 0.0f, window_.width - 1), std::clamp(y, 0.0f, window_.height - 1));
}

Vec2 Monkey::anywhere() { return Vec2(random(0.0f, window_.width - 1), random(0.0f, window_.height - 1)); }

Vec2 Monkey::somewhereToTouch() {
    const TouchTarget* t = pickTarget(Aim::Press);
    return t ? pointOn(*t) : anywhere();
}

// Each kind of touch lifts the fingers it put down before returning, so events don't leak into
// each other, and each event runs its frames through the host so that the game can react.
void Monkey::play(Event e) {
    auto& touches = TouchDispatcher::instance();
    switch (e) {
    case Event::Tap:
    case Event::TapAnywhere: {
        const Vec2 at = e == Event::Tap ? somewhereToTouch() : anywhere();
        touches.touchDown(kFinger, at);
        // Now and then a finger rests: holding to drink, a slow child.
        frames(chance(0.1) ? random(10, 60) : 1);
        touches.touchUp(kFinger, at);
        frames(1);
        break;
    }
    case Event::DoubleTap: {
        // Two presses inside one frame.
        const Vec2 at = somewhereToTouch();
        touches.touchDown(kFinger, at);
        touches.touchUp(kFinger, at);
        touches.touchDown(kFinger, at);
        touches.touchUp(kFinger, at);
        frames(1);
        break;
    }
    case Event::Drag: {
        const TouchTarget* from = pickTarget(Aim::PickUp);
        const Vec2 a = from ? pointOn(*from) : anywhere();
        // Three drags in ten, and those with no target to pick, end at a random point instead, as
        // a dropped item would.
        const TouchTarget* to = chance(0.7) ? pickTarget(Aim::PutDown) : nullptr;
        const Vec2 b = to ? pointOn(*to) : anywhere();
        const int steps = random(3, 30);
        touches.touchDown(kFinger, a);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Runs from 1 / steps to exactly 1, so the last move lands within the wobble of b,
            // where the finger is then lifted.
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            // A finger wobbles on its way.
            touches.touchMove(kFinger, a + (b - a) * f + Vec2(random(-2.0f, 2.0f), random(-2.0f, 2.0f)));
            frames(1);
        }
        touches.touchUp(kFinger, b);
        frames(1);
        break;
    }
    case Event::Fingers: {
        const int count = random(2, 3);
        std::vector<Vec2> at;
        for (int f = 0; f < count; ++f) at.push_back(somewhereToTouch());
        // Either the fingers go down and up within one frame or each gets a frame of its own, to
        // cover both orders of arrival.
        const bool together = chance(0.5);
        for (int f = 0; f < count; ++f) {
            touches.touchDown(kFirstCrowd + f, at[f]);
            if (!together) frames(1);
        }
        frames(1);
        for (int step = random(0, 10); step > 0; --step) {
            for (int f = 0; f < count; ++f) {
                at[f] = at[f] + Vec2(random(-12.0f, 12.0f), random(-12.0f, 12.0f));
                touches.touchMove(kFirstCrowd + f, at[f]);
            }
            frames(1);
        }
        // Lifts in reverse order, so the first finger down is the last one up.
        for (int f = count - 1; f >= 0; --f) {
            touches.touchUp(kFirstCrowd + f, at[f]);
            if (!together) frames(1);
        }
        frames(1);
        break;
    }
    case Event::Tilt:
    case Event::TiltSweep: {
        auto sample = [](float x, float y) {
            // Completes a reading of 1 g in length: x = 0.6 and y = 0 give z = -0.8. When x and y
            // are both large their squares exceed 1, and the max keeps the root's argument at 0.
            const double z = -std::sqrt(std::max(0.0, 1.0 - double(x) * x - double(y) * y));
            Accelerometer::instance().deliver({x, y, z, Director::instance().totalTime()});
        };
        if (e == Event::Tilt) {
            sample(random(-1.0f, 1.0f), random(-1.0f, 1.0f));
            frames(1);
            break;
        }
        // Tip the device over a second or so, and often back flat.
        const float x0 = random(-1.0f, 1.0f), y0 = random(-1.0f, 1.0f);
        // Each axis goes back to flat on its own half of the time.
        const float x1 = chance(0.5) ? 0.0f : random(-1.0f, 1.0f), y1 = chance(0.5) ? 0.0f : random(-1.0f, 1.0f);
        const int steps = random(10, 60);
        // Both ends are sent, so there are steps + 1 samples with a frame after each.
        for (int i = 0; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            sample(x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
            frames(1);
        }
        break;
    }
    case Event::Back:
        KeypadDispatcher::instance().dispatchBack();
        frames(1);
        break;
    case Event::Menu:
        KeypadDispatcher::instance().dispatchMenu();
        frames(1);
        break;
    case Event::Wait: frames(random(1, 10)); break;
    case Event::LongWait: frames(random(30, 150)); break;
    }
}

// Called once at the start and after each event, so the visit counts measure events spent in a
// scene rather than entries into it.
void Monkey::noteScene() {
    const std::string now = host_.sceneName ? host_.sceneName() : std::string();
    if (now != scene_) {
        // Back and forth between two scenes (a scene and the one its back
        // button leads to) is going nowhere too.
        if (now != previous_) betweenTwo_ = 0;
        previous_ = scene_;
        scene_ = now;
        sinceChange_ = 0;
        seen_.insert(now);
        out_ << "monkey scene " << now << std::endl;
    }
    auto it = std::find_if(visits_.begin(), visits_.end(), [&](const auto& v) { return v.first == now; });
    if (it == visits_.end()) visits_.emplace_back(now, 1);
    else ++it->second;
}

std::string Monkey::leastVisitedScene() {
    // Scenes never seen first, then the ones the monkey spent least time in;
    // ties broken at random so that different seeds go different ways.
    std::vector<std::string> names = host_.sceneNames ? host_.sceneNames() : std::vector<std::string>{};
    long fewest = -1;
    std::vector<std::string> best;
    for (const auto& name : names) {
        // The current scene is no way out. In a two-scene loop its partner is left out too, or the
        // jump could lead straight back into the loop.
        if (name == scene_ || (betweenTwo_ >= kLoopPatience * options_.patience && name == previous_)) continue;
        auto it = std::find_if(visits_.begin(), visits_.end(), [&](const auto& v) { return v.first == name; });
        const long spent = it == visits_.end() ? 0 : it->second;
        // A smaller count throws away the ties gathered so far; equal ones are added below.
        if (fewest < 0 || spent < fewest) {
            fewest = spent;
            best.clear();
        }
        if (spent == fewest) best.push_back(name);
    }
    if (best.empty()) return {};
    return best[static_cast<std::size_t>(random(0, static_cast<int>(best.size()) - 1))];
}

// With a patience of 50 it acts after 50 events without a scene change, or after 200 spent between
// the same two scenes.
void Monkey::jumpIfStuck() {
    const bool oneScene = sinceChange_ >= options_.patience;
    const bool twoScenes = betweenTwo_ >= kLoopPatience * options_.patience;
    if ((!oneScene && !twoScenes) || !host_.jumpTo) return;
    const std::string stuckIn = oneScene ? scene_ : scene_ + " and " + previous_;
    const long events = oneScene ? sinceChange_ : betweenTwo_;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string next = leastVisitedScene();
        // With nowhere to go the counters stay as they are, so the search is repeated after the
        // next event.
        if (next.empty()) return;
        out_ << "monkey stuck in " << stuckIn << " for " << events << " events; jumping to " << next << std::endl;
        // No finger stays down across the jump.
        TouchDispatcher::instance().cancelAll();
        if (!host_.jumpTo(next)) {
            out_ << "monkey could not open " << next << std::endl;
            // Counted as visited so that the next try picks another.
            auto it = std::find_if(visits_.begin(), visits_.end(), [&](const auto& v) { return v.first == next; });
            if (it == visits_.end()) visits_.emplace_back(next, options_.patience);
            else it->second += options_.patience;
            continue;
        }
        // A jump may take some frames to show, so this waits until the new scene reports its name,
        // up to the limit, before the next event is played.
        for (int f = 0; f < kMaxJumpFrames && host_.sceneName() != next; ++f) frames(1);
        break;
    }
    // Also reached when all three attempts fail, which gives the current scene a fresh spell of
    // patience before another try.
    sinceChange_ = 0;
    betweenTwo_ = 0;
}

// Returns 0 after a full run, 1 when the GL context could not be replaced, or the stop code when
// asked to end early.
int Monkey::run() {
    // The game's own random numbers follow the seed too.
    srand48(static_cast<long>(options_.seed));
    window_ = Director::instance().getWinSize();
    noteScene();
    for (long n = 0; n < options_.events; ++n) {
        if (const int stop = stopCode()) {
            TouchDispatcher::instance().cancelAll();
            out_ << "monkey stopped after " << n << " events" << std::endl;
            return stop;
        }
        Node* root = host_.searchRoot ? host_.searchRoot() : nullptr;
        // Searched afresh for each event, as the previous one may have moved or removed nodes.
        targets_ = findTouchTargets(root, window_);
        if (!maybeAway()) return 1;
        play(pickEvent());
        // Counted before noteScene, which sets the count back to 0 if this event changed the
        // scene.
        ++sinceChange_;
        ++betweenTwo_;
        noteScene();
        jumpIfStuck();
    }
    // Clears touches still held and runs one more frame so the game can handle the cancellation
    // before the totals are printed.
    TouchDispatcher::instance().cancelAll();
    frames(1);
    out_ << "monkey away=" << away_ << " lost=" << lost_ << std::endl;
    out_ << "monkey events=" << options_.events << " scenes=" << seen_.size() << std::endl;
    return 0;
}

} // namespace eng
