/*
 * Checks the script language that drives the game: source text is parsed into commands, and a
 * ScriptRunner carries these out frame by frame against a DriverHost. The fixture builds that host
 * from lambdas, with a fixed scene name and one state pair, and counts the frames the runner asks
 * for. Touches go through the TouchDispatcher to a recording delegate, so tests compare what
 * arrived and in which order. The exit code is 0 for success, 1 for a command that fails while
 * running, 2 for a file that cannot be read or parsed.
 */
#include "CoreFixture.h"

#include "engine/input/Accelerometer.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/platform/driver/NodeFinder.h"
#include "engine/platform/driver/Script.h"
#include "engine/platform/driver/ScriptRunner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace eng;
using script::Op;

namespace {

// A node that shows a named picture about its centre, as a sprite would.
struct Picture : Node {
    std::string image;
    std::string shownImageName() const override { return image; }
};

// With the anchor in the middle, position is the picture's centre, which is also where a tap by
// name lands: the default 40 x 40 at (100, 100) covers 80 to 120 both ways.
Picture* picture(const std::string& image, Vec2 position, Size size = Size(40, 40)) {
    auto* p = new Picture();
    p->init();
    p->autorelease();
    p->image = image;
    p->setContentSize(size);
    p->setAnchorPoint(Vec2(0.5f, 0.5f));
    p->setPosition(position);
    return p;
}

// Records where fingers go.
struct Finger : TargetedTouchDelegate {
    std::vector<std::string> events;
    // Script fingers count from 1 and touch ids from 0, so finger 1 leaves no mark and finger 2
    // shows as #1. The stream's default six significant digits turn 40/3 into 13.3333, the form
    // the expected strings use.
    std::string at(const char* what, Touch* t) const {
        std::ostringstream s;
        s << what << " " << t->getLocation().x << " " << t->getLocation().y;
        if (t->getID() != 0) s << " #" << t->getID();
        return s.str();
    }
    // Returning true claims the touch, so its later moves and its release are recorded here too.
    bool touchBegan(Touch* t) override {
        events.push_back(at("down", t));
        return true;
    }
    void touchMoved(Touch* t) override { events.push_back(at("move", t)); }
    void touchEnded(Touch* t) override { events.push_back(at("up", t)); }
};

class DriverTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        TouchDispatcher::instance().addTargetedDelegate(&finger, 0, true);
    }

    // The lambdas hold `this`, so a runner using this host must not outlive the fixture. With just
    // these four hooks set, `shot` and `context lose` fail, which the failure cases below count
    // on.
    DriverHost host() {
        DriverHost h;
        h.frame = [this] {
            ++frameCount;
            frames(1);
        };
        h.state = [] { return std::vector<std::pair<std::string, std::string>>{{"drinkKind", "800001"}}; };
        h.sceneName = [] { return std::string("CA_GlassSelectScene"); };
        h.searchRoot = [this]() -> Node* { return stage(); };
        return h;
    }

    // Parses and runs a script; out and err collect what it prints.
    int run(const std::string& source) {
        script::ParseError error;
        auto commands = script::parse(source, error);
        EXPECT_TRUE(commands) << "line " << error.line << ": " << error.message;
        if (!commands) return -1;
        // A fresh runner for each call, so no runner state carries over; out and err keep growing
        // until a test clears them.
        ScriptRunner runner(host(), out, err);
        return runner.run(*commands);
    }

    Finger finger;
    int frameCount = 0;
    std::ostringstream out, err;
};

} // namespace

TEST(ScriptParse, UnderstandsEveryCommandForm) {
    struct Case {
        const char* line;
        Op op;
    };
    const Case cases[] = {
        {"wait 1.5", Op::Wait},
        {"wait 0", Op::Wait},
        {"tap 10 20", Op::Tap},
        {"tap ui_button_next.png", Op::Tap},
        {"down -5 3.25", Op::Down},
        {"move 1 2", Op::Move},
        {"up 4.png", Op::Up},
        {"drag 10 20 30 40 0.5", Op::Drag},
        {"drag a.png 30 40 1", Op::Drag},
        {"drag 10 20 b.png 1", Op::Drag},
        {"drag a.png b.png 0", Op::Drag},
        {"tilt 0 -1 0.5", Op::Tilt},
        {"key back", Op::KeyBack},
        {"key menu", Op::KeyMenu},
        {"scene", Op::Scene},
        {"state", Op::State},
        {"stats", Op::Stats},
        {"layout", Op::Layout},
        {"shot out/frame.png", Op::Shot},
        {"expect scene StartScene", Op::ExpectScene},
        {"expect state drinkKind 800001", Op::ExpectState},
        {"expect visible ui_button_next.png", Op::ExpectVisible},
        {"expect hidden ui_button_next.png", Op::ExpectHidden},
        {"  wait 1   # the rest is a comment", Op::Wait},
        {"down 1 2 finger 2", Op::Down},
        {"tap cup.png finger 10", Op::Tap},
        {"up 1 2 finger 1", Op::Up},
        {"move 1 2 finger 3 nowait", Op::Move},
        {"context lose", Op::ContextLose},
        {"background", Op::Background},
        {"foreground", Op::Foreground},
        {"packages coming CA_GlassSelectScene", Op::Packages},
        {"packages fail CA_GlassSelectScene", Op::Packages},
        {"packages arrive CA_GlassSelectScene", Op::Packages},
    };
    for (const Case& c : cases) {
        script::ParseError error;
        auto commands = script::parse(c.line, error);
        ASSERT_TRUE(commands) << c.line << ": " << error.message;
        ASSERT_EQ(commands->size(), 1u) << c.line;
        EXPECT_EQ((*commands)[0].op, c.op) << c.line;
        EXPECT_EQ((*commands)[0].line, 1) << c.line;
    }
}

TEST(ScriptParse, ReadsTargetsAndArguments) {
    script::ParseError error;
    auto commands = script::parse("drag 10 20 cup.png 0.5\ntilt 0.1 -0.2 -1\nexpect state isMusicOn true\n", error);
    ASSERT_TRUE(commands);
    const auto& drag = (*commands)[0];
    EXPECT_FALSE(drag.from.byImage);
    EXPECT_EQ(drag.from.point, Vec2(10, 20));
    EXPECT_TRUE(drag.to.byImage);
    EXPECT_EQ(drag.to.image, "cup.png");
    EXPECT_FLOAT_EQ(drag.seconds, 0.5f);
    EXPECT_DOUBLE_EQ((*commands)[1].tilt[1], -0.2);
    // A drag accepts no finger word, yet still carries the default finger 1.
    EXPECT_EQ(drag.finger, 1);
    EXPECT_EQ((*commands)[2].text, "isMusicOn");
    EXPECT_EQ((*commands)[2].value, "true");
}

TEST(ScriptParse, RejectsBadLinesNamingTheLine) {
    // Read with the accepted lines above, these show the limits: fingers run from 1 to 10, so 0
    // and 11 fail, and a wait of 3601 seconds is too long. `nowait` comes last and once, `tap`
    // does not take it, and command words are case sensitive.
    const char* bad[] = {
        "wait",
        "wait soon",
        "wait -1",
        "wait 1 2",
        "wait nan",
        "wait inf",
        "wait 3601",
        "wait 1e300",
        "tap",
        "tap 10",
        "tap 10 20 30",
        "tap a.png b.png",
        "tap 1e300 5",
        "down 5 -2e6",
        "down 1 2 finger",
        "down 1 2 finger 0",
        "down 1 2 finger 11",
        "down 1 2 finger 1.5",
        "move a.png finger two",
        "up 1 2 thumb 2",
        "tap 1 2 nowait",
        "down 1 2 nowait finger 2",
        "up 1 2 nowait nowait",
        "drag 1 2 3 4 1 finger 2",
        "drag 1 2 3 4",
        "drag a.png b.png",
        "drag a.png b.png -1",
        "drag a.png b.png 1 2",
        "drag 0 0 10 10 1e9",
        "tilt 0 0",
        "tilt 0 0 x",
        "tilt 0 0 0 0",
        "key",
        "key home",
        "key back menu",
        "scene now",
        "state all",
        "stats now",
        "layout all",
        "shot",
        "shot a.png b.png",
        "expect",
        "expect scene",
        "expect state drinkKind",
        "expect visible",
        "expect colour red",
        "jump 1 2",
        "Wait 1",
        "context",
        "context keep",
        "context lose now",
        "background 2",
        "foreground now",
        "packages",
        "packages coming",
        "packages come CA_GlassSelectScene",
        "packages arrive CA_GlassSelectScene now",
    };
    for (const char* line : bad) {
        script::ParseError error;
        // A good line, a blank and a comment come first, so the bad line is the fourth: lines
        // without a command still count. One bad line makes the parser return nothing, though its
        // neighbours are good.
        auto commands = script::parse(std::string("wait 1\n\n# note\n") + line + "\nwait 1\n", error);
        EXPECT_FALSE(commands) << line;
        EXPECT_EQ(error.line, 4) << line;
        EXPECT_FALSE(error.message.empty()) << line;
    }
}

// At 60 frames a second `wait 1` is 60 frames. A tap takes two, one for the press and one for the
// release, so the finger is down for a frame.
TEST_F(DriverTest, WaitTapAndDragRunOnTheFixedFrame) {
    EXPECT_EQ(run("wait 1\n"), 0);
    EXPECT_EQ(frameCount, 60);
    EXPECT_NEAR(Director::instance().totalTime(), 1.0 + 1.0 / 60, 1e-4); // plus the fixture's first frame

    frameCount = 0;
    EXPECT_EQ(run("tap 10 20\n"), 0);
    EXPECT_EQ(frameCount, 2);
    EXPECT_EQ(finger.events, (std::vector<std::string>{"down 10 20", "up 10 20"}));

    frameCount = 0;
    finger.events.clear();
    // Each of the three moves goes a third of the way, so x is 40/3, 80/3, then 40. The press and
    // the release add a frame each, five in total.
    EXPECT_EQ(run("drag 0 0 40 80 0.05\n"), 0); // three frames of moves
    EXPECT_EQ(frameCount, 1 + 3 + 1);
    EXPECT_EQ(finger.events, (std::vector<std::string>{"down 0 0", "move 13.3333 26.6667", "move 26.6667 53.3333",
                                                       "move 40 80", "up 40 80"}));

    // A second finger is a touch of its own, down while the first one is.
    finger.events.clear();
    EXPECT_EQ(run("down 10 20\ndown 30 40 finger 2\nmove 35 45 finger 2\nup 10 20\nup 35 45 finger 2\n"), 0);
    EXPECT_EQ(finger.events,
              (std::vector<std::string>{"down 10 20", "down 30 40 #1", "move 35 45 #1", "up 10 20", "up 35 45 #1"}));

    // nowait: the events of a press twice in one frame, or of two at once.
    frameCount = 0;
    finger.events.clear();
    // Three of the four lines end in nowait, so just the last release takes a frame, and the
    // events still arrive in script order.
    EXPECT_EQ(run("down 10 20 nowait\nup 10 20 nowait\ndown 30 40 finger 2 nowait\nup 30 40 finger 2\n"), 0);
    EXPECT_EQ(frameCount, 1);
    EXPECT_EQ(finger.events, (std::vector<std::string>{"down 10 20", "up 10 20", "down 30 40 #1", "up 30 40 #1"}));
}

// The browser runs a script a few frames at a time; what happens, and when,
// must not depend on how the run is sliced, a failing line included.
TEST_F(DriverTest, InSlicesTheSameEventsFramesAndOutcomeAsInOneGo) {
    stage()->addChild(picture("cup.png", Vec2(60, 70)));
    // One script runs through, one fails halfway on the scene name, and one fails before its first
    // frame.
    const std::string scripts[] = {
        "wait 0.05\ntap 10 20\nscene\ndrag 0 0 cup.png 0.05\ndown cup.png\nwait 0\nup 5 5\nstate\ntap cup.png\n",
        "tap 1 2\nwait 0.1\nexpect scene StartScene\nwait 1\n",
        "drag 1 1 nothing.png 1\n",
    };
    for (const std::string& source : scripts) {
        script::ParseError error;
        auto commands = script::parse(source, error);
        ASSERT_TRUE(commands) << source;
        // Slice 0 plays the script in one run() call; otherwise begin() and repeated advance()
        // calls play it. Both give one list of events, frame marks, exit code and printed text, so
        // a single comparison covers the lot.
        auto record = [&](int slice) {
            std::vector<std::string> trace;
            DriverHost h = host();
            h.frame = [this, &trace] {
                // Events since the last frame go in ahead of the frame mark, so the trace also
                // shows between which frames they came.
                trace.insert(trace.end(), finger.events.begin(), finger.events.end());
                finger.events.clear();
                trace.push_back("frame");
                frames(1);
            };
            std::ostringstream printed;
            ScriptRunner runner(std::move(h), printed, printed);
            int code = -1;
            if (slice == 0) {
                code = runner.run(*commands);
            } else {
                runner.begin(*commands);
                for (;;) {
                    const std::size_t before = trace.size();
                    std::optional<int> ended = runner.advance(slice);
                    // Counts just the marks added by this call: advance() may stop short of its
                    // allowance but must not exceed it.
                    EXPECT_LE(std::count(trace.begin() + static_cast<long>(before), trace.end(), "frame"), slice);
                    if (ended) {
                        code = *ended;
                        break;
                    }
                }
                EXPECT_EQ(runner.advance(slice), code) << "an ended run stays ended";
            }
            trace.push_back("exit " + std::to_string(code) + " " + printed.str());
            return trace;
        };
        const auto whole = record(0);
        EXPECT_EQ(record(1), whole) << source;
        EXPECT_EQ(record(4), whole) << source;
    }
}

// Two visible nodes carry the same path, and the one with the higher z-order wins, at (120, 100).
// The hidden one lies higher still and is passed over. A short name must equal the whole last path
// part; `14.png` merely ends in `4.png`.
TEST_F(DriverTest, ImageTargetsAreTheTopmostVisibleNodeByNameOrLastPathPart) {
    auto* below = picture("/data/littlesips/4.png", Vec2(100, 100));
    auto* above = picture("/data/littlesips/4.png", Vec2(120, 100));
    auto* hidden = picture("/data/littlesips/4.png", Vec2(200, 300));
    hidden->setVisible(false);
    stage()->addChild(below);
    stage()->addChild(above, 1);
    stage()->addChild(hidden, 2);
    stage()->addChild(picture("14.png", Vec2(300, 300)), 3); // not a match for 4.png
    stage()->addChild(picture("ui_button_next.png", Vec2(60, 400)));

    EXPECT_EQ(run("tap 4.png\ntap /data/littlesips/4.png\ntap ui_button_next.png\n"), 0) << err.str();
    EXPECT_EQ(finger.events, (std::vector<std::string>{"down 120 100", "up 120 100", "down 120 100", "up 120 100",
                                                       "down 60 400", "up 60 400"}));
}

TEST_F(DriverTest, VisibleMeansShownOpaqueAndPartlyInTheWindow) {
    struct Case {
        const char* why;
        std::function<void(Node* parent, Node* n)> arrange;
        bool visible;
    };
    // Touching an edge is not enough. The picture is 40 wide, so centred at x = -10 it reaches to
    // 10 and counts, at x = -20 it ends exactly at 0 and does not, and at x = 340 it starts at
    // 320, the right edge.
    const Case cases[] = {
        {"plainly on screen", [](Node*, Node*) {}, true},
        {"hidden itself", [](Node*, Node* n) { n->setVisible(false); }, false},
        {"parent hidden", [](Node* p, Node*) { p->setVisible(false); }, false},
        {"transparent", [](Node*, Node* n) { n->setOpacity(0); }, false},
        {"faint but there", [](Node*, Node* n) { n->setOpacity(1); }, true},
        {"parent faded with cascade",
         [](Node* p, Node*) {
             // With cascading on, the parent's opacity of 0 hides the child, whose own opacity is
             // untouched.
             p->setCascadeOpacityEnabled(true);
             p->setOpacity(0);
         },
         false},
        {"partly off the left edge", [](Node*, Node* n) { n->setPosition(Vec2(-10, 100)); }, true},
        {"parked off the left edge, touching it", [](Node*, Node* n) { n->setPosition(Vec2(-20, 100)); }, false},
        {"above the window", [](Node*, Node* n) { n->setPosition(Vec2(100, 600)); }, false},
        {"past the right edge, touching it", [](Node*, Node* n) { n->setPosition(Vec2(340, 100)); }, false},
        {"scaled to nothing", [](Node*, Node* n) { n->setScale(0); }, false},
        {"moved off with its parent", [](Node* p, Node*) { p->setPosition(Vec2(-400, 0)); }, false},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        Picture* p = picture("cup.png", Vec2(100, 100)); // 40 x 40 about its centre
        parent->addChild(p);
        stage()->addChild(parent);
        c.arrange(parent, p);
        EXPECT_EQ(isNodeVisibleOnScreen(p, Director::instance().getWinSize()), c.visible) << c.why;
        EXPECT_EQ(run(c.visible ? "expect visible cup.png\n" : "expect hidden cup.png\n"), 0) << c.why << err.str();
        EXPECT_EQ(run(c.visible ? "expect hidden cup.png\n" : "expect visible cup.png\n"), 1) << c.why;
        // Taken out before the next case, or this cup.png could still be found and answer for the
        // next one.
        parent->removeFromParentAndCleanup(true);
    }
}

// Each script waits 0.1 s, which is six frames, and then fails. The closing `wait 1` would add 60
// more, so a count of 6 shows that the run stopped at the failing line.
TEST_F(DriverTest, FailedExpectationsExitOneNamingTheLineAndStop) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\n# x\nexpect scene StartScene\nwait 1\n", "script line 3: expected scene StartScene"},
        {"wait 0.1\nexpect state drinkKind 800002\nwait 1\n", "script line 2: expected drinkKind=800002, got 800001"},
        {"wait 0.1\nexpect state noSuchField 1\nwait 1\n", "script line 2: no state field noSuchField"},
        {"wait 0.1\ntap nothing.png\nwait 1\n", "script line 2: no visible node shows nothing.png"},
        {"wait 0.1\ndrag 1 1 nothing.png 1\nwait 1\n", "script line 2: no visible node shows nothing.png"},
        {"wait 0.1\nexpect visible nothing.png\nwait 1\n", "script line 2: nothing.png is not visible"},
        {"wait 0.1\nshot a.png\nwait 1\n", "script line 2: could not save a.png"},
        {"wait 0.1\ncontext lose\nwait 1\n", "script line 2: context lose needs a GL context"},
    };
    for (const Case& c : cases) {
        frameCount = 0;
        err.str("");
        EXPECT_EQ(run(c.script), 1) << c.script;
        // rfind from position 0 matches at the start or not at all, so this is a prefix test; more
        // text may follow.
        EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << err.str();
        EXPECT_EQ(frameCount, 6) << "ran past the failing line: " << c.script;
    }
    // Targets are looked up before the finger goes down, so the drag with a missing end leaves no
    // press behind.
    EXPECT_TRUE(finger.events.empty());
}

TEST_F(DriverTest, PrintsSceneAndStateAndHoldsWhatIsTrue) {
    EXPECT_EQ(run("scene\nstate\nexpect scene CA_GlassSelectScene\nexpect state drinkKind 800001\n"
                  "expect hidden cup.png\n"),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "scene CA_GlassSelectScene\ndrinkKind=800001\n");
}

// Each frame's figures come from the host; `stats` sums up those since
// the previous `stats`, every frame a command ran counting once.
TEST_F(DriverTest, StatsCoverTheFramesSinceThePreviousStats) {
    // Frame n took n ms and drew n calls of 10n quads, except a heavy 9th.
    int n = 0;
    DriverHost h = host();
    h.lastFrame = [&n] {
        ++n;
        const unsigned quads = n == 9 ? 1000 : 10 * n;
        return FrameSample{static_cast<double>(n), static_cast<unsigned>(n), quads};
    };
    script::ParseError error;
    auto commands = script::parse("stats\nwait 0.05\nstats\nstats\ntap 1 1\nwait 0.1\nstats\n", error);
    ASSERT_TRUE(commands);
    ScriptRunner runner(h, out, err);
    // The first wait runs frames 1 to 3, with median 2. The last figures cover 4 to 11, two from
    // the tap and six from the wait: the median is (7 + 8) / 2 = 7.5, and quads peak at frame 9
    // although frame 11 took longest. With no frames the figures are zeros.
    EXPECT_EQ(runner.run(*commands), 0) << err.str();
    EXPECT_EQ(out.str(), "stats frames=0 cpu_ms_median=0.000 cpu_ms_worst=0.000 draw_calls_max=0 quads_max=0\n"
                         "stats frames=3 cpu_ms_median=2.000 cpu_ms_worst=3.000 draw_calls_max=3 quads_max=30\n"
                         "stats frames=0 cpu_ms_median=0.000 cpu_ms_worst=0.000 draw_calls_max=0 quads_max=0\n"
                         "stats frames=8 cpu_ms_median=7.500 cpu_ms_worst=11.000 draw_calls_max=11 quads_max=1000\n");
}

TEST_F(DriverTest, TiltAndKeysReachTheirDispatchers) {
    struct Tilt : AccelerometerDelegate {
        std::vector<double> x;
        void didAccelerate(const Acceleration& a) override { x.push_back(a.x); }
    } tilt;
    struct Keys : KeypadDelegate {
        std::string pressed;
        void keyBackClicked() override { pressed += "back "; }
        void keyMenuClicked() override { pressed += "menu "; }
    } keys;
    // Both delegates are locals while the two singletons live on, so they are detached below
    // before the test ends. The check in between is an EXPECT, which lets the detaching run even
    // after a failure.
    Accelerometer::instance().setDelegate(&tilt);
    KeypadDispatcher::instance().addDelegate(&keys);
    EXPECT_EQ(run("tilt 0.5 -1 0\nkey back\ntilt -0.25 0 0\nkey menu\n"), 0);
    Accelerometer::instance().setDelegate(nullptr);
    KeypadDispatcher::instance().removeDelegate(&keys);
    EXPECT_EQ(tilt.x, (std::vector<double>{0.5, -0.25}));
    EXPECT_EQ(keys.pressed, "back menu ");
}

// The whole file is parsed before the first command runs, so the good `wait` and `tap` above the
// bad line leave no frame and no touch.
TEST_F(DriverTest, ScriptFileWithABadLineExitsTwoBeforeRunningAnything) {
    char path[] = "/tmp/driver_script_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(path) << "wait 1\ntap 10 20\nfrobnicate\n";
    std::ostringstream o, e;
    EXPECT_EQ(runScriptFile(path, host(), o, e), 2);
    EXPECT_NE(e.str().find(":3: unknown command frobnicate"), std::string::npos) << e.str();
    EXPECT_EQ(frameCount, 0);
    EXPECT_TRUE(finger.events.empty());
    std::remove(path);

    EXPECT_EQ(runScriptFile("/nonexistent/script.txt", host(), o, e), 2);
}
