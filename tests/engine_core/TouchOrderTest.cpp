/*
 * Checks who hears a touch, in what order, and for how long. Recording delegates write to one
 * shared log, and the tests feed touches to the TouchDispatcher singleton and compare the log line
 * by line. Targeted handlers are asked first, and one that claims a touch gets its moves and its
 * end; a claim by a swallowing handler hides the touch from everyone after it. Standard handlers
 * come next. Later tests change handlers or switch dispatch off in mid-touch, and the last one
 * covers the keypad.
 */
#include "CoreFixture.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <utility>

using namespace eng;

namespace {
// Shared by the delegates of a test, so one list shows the order between them as well as within
// each.
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

struct Targeted : TargetedTouchDelegate {
    std::string name;
    Log* log;
    // The answer touchBegan gives. Tests may flip it between touches.
    bool claims;
    // Runs inside the dispatch, after the log line and before the answer, so a test can change the
    // handlers at that moment.
    std::function<void()> onBegan;
    Targeted(std::string n, Log* l, bool c) : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(Touch*) override {
        log->add(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override { log->add(name + ":moved"); }
    void touchEnded(Touch*) override { log->add(name + ":ended"); }
    void touchCancelled(Touch*) override { log->add(name + ":cancelled"); }
};

// Moves are not overridden here, so a standard handler leaves no "moved" line in the expected
// logs.
struct Standard : StandardTouchDelegate {
    std::string name;
    Log* log;
    Standard(std::string n, Log* l) : name(std::move(n)), log(l) {}
    void touchesBegan(const TouchSet&) override { log->add(name + ":began"); }
    void touchesEnded(const TouchSet&) override { log->add(name + ":ended"); }
    void touchesCancelled(const TouchSet&) override { log->add(name + ":cancelled"); }
};

using Lines = std::vector<std::string>;

void tap() {
    auto& d = TouchDispatcher::instance();
    d.touchDown(0, Vec2(10, 10));
    d.touchMove(0, Vec2(12, 10));
    d.touchUp(0, Vec2(12, 10));
}
} // namespace

TEST_F(CoreTest, LowerPriorityFirstAndLastRegisteredFirstAmongEquals) {
    Log log;
    Targeted scene("sceneMenu", &log, false), popup("popup", &log, false), content("content", &log, false),
        grid("grid", &log, false);
    Standard canvas("canvas", &log);
    auto& d = TouchDispatcher::instance();
    d.addStandardDelegate(&canvas, -1000); // standard handlers come after every targeted one
    // These handlers decline the touch, so the swallow flag of scene and popup has no effect and
    // everyone is asked. The three at -128 answer in reverse order of registration.
    d.addTargetedDelegate(&scene, -128, true);
    d.addTargetedDelegate(&popup, -128, true);
    d.addTargetedDelegate(&content, -128, false);
    d.addTargetedDelegate(&grid, -129, false);
    d.touchDown(0, Vec2(1, 1));
    EXPECT_EQ(log.lines, (Lines{"grid:began", "content:began", "popup:began", "sceneMenu:began", "canvas:began"}));
    d.touchUp(0, Vec2(1, 1));
}

TEST_F(CoreTest, MultiTouchHandlersFollowTheSameOrderAfterTheTargetedOnes) {
    Log log;
    Standard early("early", &log), late("late", &log), first("first", &log);
    Targeted menu("menu", &log, false);
    auto& d = TouchDispatcher::instance();
    d.addStandardDelegate(&early, 0);
    d.addStandardDelegate(&late, 0);
    d.addStandardDelegate(&first, -5);
    // Priority 100 is behind all the standard ones by number, yet menu is still asked first:
    // priorities are compared only within a kind.
    d.addTargetedDelegate(&menu, 100, true);
    d.touchDown(0, Vec2(1, 1));
    EXPECT_EQ(log.lines, (Lines{"menu:began", "first:began", "late:began", "early:began"}));
    d.touchUp(0, Vec2(1, 1));
}

TEST_F(CoreTest, ClaimsFollowTheTouchAndSwallowingStopsTheRest) {
    Log log;
    Targeted swallower("popup", &log, true), watcher("grid", &log, true), below("scene", &log, true);
    Standard layer("layer", &log);
    auto& d = TouchDispatcher::instance();
    d.addTargetedDelegate(&below, 0, true);
    // grid is asked earlier and does not swallow, so popup still gets its turn. popup claims and
    // swallows, so neither scene nor layer hears anything of this touch.
    d.addTargetedDelegate(&swallower, -128, true);
    d.addTargetedDelegate(&watcher, -129, false);
    d.addStandardDelegate(&layer, 0);
    tap();
    EXPECT_EQ(log.lines,
              (Lines{"grid:began", "popup:began", "grid:moved", "popup:moved", "grid:ended", "popup:ended"}));
}

TEST_F(CoreTest, UnclaimedTouchesSkipTheHandlerForMovesAndEnd) {
    Log log;
    Targeted declines("menu", &log, false);
    Standard layer("layer", &log);
    auto& d = TouchDispatcher::instance();
    d.addTargetedDelegate(&declines, -128, true);
    d.addStandardDelegate(&layer, 0);
    tap();
    // Having declined, menu is asked once and then left out, although it was registered as
    // swallowing. layer still hears the beginning and the end.
    EXPECT_EQ(log.lines, (Lines{"menu:began", "layer:began", "layer:ended"}));
}

TEST_F(CoreTest, HandlersChangedDuringDispatchTakeEffectAfterIt) {
    Log log;
    auto& d = TouchDispatcher::instance();
    Targeted late("late", &log, false), victim("victim", &log, false), first("first", &log, false);
    first.onBegan = [&] {
        d.removeDelegate(&victim);                 // not called any more, even in this dispatch
        d.addTargetedDelegate(&late, -500, false); // asked from the next touch on
    };
    // victim sits behind first, so it is still waiting its turn when first removes it. late would
    // go ahead of both, but joins too late for this touch.
    d.addTargetedDelegate(&victim, 10, false);
    d.addTargetedDelegate(&first, 0, false);
    d.touchDown(0, Vec2(1, 1));
    d.touchUp(0, Vec2(1, 1));
    EXPECT_EQ(log.lines, (Lines{"first:began"}));
    // Otherwise the second touch would remove and register the same handlers again.
    first.onBegan = nullptr;
    log.lines.clear();
    d.touchDown(0, Vec2(1, 1));
    EXPECT_EQ(log.lines, (Lines{"late:began", "first:began"}));
    d.touchUp(0, Vec2(1, 1));
}

TEST_F(CoreTest, NoTouchWhileDispatchIsOff) {
    Log log;
    Targeted t("t", &log, true);
    auto& d = TouchDispatcher::instance();
    d.addTargetedDelegate(&t, 0, true);
    d.setDispatchEvents(false);
    tap();
    d.setDispatchEvents(true);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(CoreTest, FingerLiftedWhileDispatchIsOffLeavesNoClaimBehind) {
    Log log;
    Targeted t("t", &log, true);
    auto& d = TouchDispatcher::instance();
    d.addTargetedDelegate(&t, 0, true);
    d.touchDown(0, Vec2(1, 1));
    d.setDispatchEvents(false); // a transition starts with the finger down
    d.touchUp(0, Vec2(1, 1));
    d.setDispatchEvents(true);
    // From here t declines. A claim left over from the lifted finger would show up as "moved" or
    // "ended" lines in the next tap.
    t.claims = false;
    // Drops the lines of the first touch, so that only the tap is compared.
    log.lines.clear();
    tap(); // the same finger id again: declined, so nothing but the question
    EXPECT_EQ(log.lines, (Lines{"t:began"}));
}

TEST_F(CoreTest, TouchesDownWhenDispatchTurnsOffEndAsCancelledOnce) {
    // The claimer and the multi-touch handler each hear the end of what they got.
    struct Case {
        // Only a touch that is both claimed and swallowed is kept from canvas. In the third case
        // menu swallows but declines, so canvas gets the touch and menu hears no cancel.
        bool claims, swallows;
        Lines log;
    };
    for (const Case& c : {Case{true, true, {"menu:began", "menu:cancelled"}},
                          Case{true, false, {"menu:began", "canvas:began", "menu:cancelled", "canvas:cancelled"}},
                          Case{false, true, {"menu:began", "canvas:began", "canvas:cancelled"}}}) {
        Log log;
        Targeted menu("menu", &log, c.claims);
        Standard canvas("canvas", &log);
        auto& d = TouchDispatcher::instance();
        d.addTargetedDelegate(&menu, 0, c.swallows);
        d.addStandardDelegate(&canvas, 0);
        d.touchDown(0, Vec2(1, 1));
        d.setDispatchEvents(false); // a transition starts with the finger down
        // Switching off twice must not cancel twice, and the move and lift that follow must reach
        // nobody.
        d.setDispatchEvents(false);
        d.touchMove(0, Vec2(2, 1));
        d.touchUp(0, Vec2(2, 1));
        d.setDispatchEvents(true);
        EXPECT_EQ(log.lines, c.log) << "claims=" << c.claims << " swallows=" << c.swallows;
        // Both handlers are locals of this pass, so they must be unregistered before they are
        // destroyed.
        d.removeDelegate(&menu);
        d.removeDelegate(&canvas);
    }
}

namespace {
// A one-by-one layer that claims every touch and may change its
// registration while moving.
struct Slider : Layer {
    Log* log = nullptr;
    std::function<void()> onMoved;
    static Slider* make(Log* log) {
        auto* s = createWithInit(new Slider(), [](Slider* l) { return l->init(); });
        // The touch handlers use the log without a null check, so it is set before the layer can
        // receive touches.
        s->log = log;
        s->setTouchMode(TouchMode::OneByOne);
        s->setTouchEnabled(true);
        return s;
    }
    bool touchBegan(Touch*) override {
        log->add("began");
        return true;
    }
    void touchMoved(Touch*) override {
        log->add("moved");
        // The hook is taken out before it runs, so it fires on one move only and may re-register
        // this layer while its own touch is being delivered.
        if (onMoved) std::exchange(onMoved, nullptr)();
    }
    void touchEnded(Touch*) override { log->add("ended"); }
};
} // namespace

TEST_F(CoreTest, LayerReRegisteredMidTouchKeepsItsClaim) {
    struct Case {
        const char* what;
        // Each change alters how the layer is registered while its finger is down. The move and
        // the end must still arrive, once each.
        std::function<void(Slider*)> change;
        bool duringMove;
    };
    const Case cases[] = {
        {"new priority", [](Slider* s) { s->setTouchPriority(-10); }, false},
        {"new priority from its own move", [](Slider* s) { s->setTouchPriority(-10); }, true},
        {"stops swallowing", [](Slider* s) { s->setSwallowsTouches(false); }, false},
    };
    for (const Case& c : cases) {
        Log log;
        Slider* s = Slider::make(&log);
        stage()->addChild(s);
        auto& d = TouchDispatcher::instance();
        d.touchDown(0, Vec2(1, 1));
        // The change is stored here and happens inside touchMove below, in the middle of the
        // dispatch.
        if (c.duringMove) s->onMoved = [&] { c.change(s); };
        else c.change(s);
        d.touchMove(0, Vec2(2, 1));
        d.touchUp(0, Vec2(2, 1));
        tap(); // and the next touch is its own again
        EXPECT_EQ(log.lines, (Lines{"began", "moved", "ended", "began", "moved", "ended"})) << c.what;
        // The slider writes to this pass's log, so it has to leave the stage before the log is
        // destroyed.
        s->removeFromParent();
    }
}

TEST_F(CoreTest, KeysGoToHandlersInRegistrationOrder) {
    struct Keys : KeypadDelegate {
        std::string name;
        Log* log;
        Keys(std::string n, Log* l) : name(std::move(n)), log(l) {}
        void keyBackClicked() override { log->add(name + ":back"); }
        void keyMenuClicked() override { log->add(name + ":menu"); }
    };
    Log log;
    Keys a("a", &log), b("b", &log);
    auto& k = KeypadDispatcher::instance();
    k.addDelegate(&a);
    k.addDelegate(&b);
    k.dispatchBack();
    k.dispatchMenu();
    k.removeDelegate(&a);
    k.removeDelegate(&b);
    // Both handlers get each key, and the first registered comes first, the reverse of touch
    // handlers with equal priority.
    EXPECT_EQ(log.lines, (Lines{"a:back", "b:back", "a:menu", "b:menu"}));
}
