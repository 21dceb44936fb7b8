#include "CoreFixture.h"

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

#include <string>

using namespace eng;

namespace {
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
};

struct Targeted : TargetedTouchDelegate {
    std::string name;
    Log* log;
    bool claims;
    std::function<void()> onBegan;
    Targeted(std::string n, Log* l, bool c) : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(Touch*) override {
        log->add(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch*) override { log->add(name + ":moved"); }
    void touchEnded(Touch*) override { log->add(name + ":ended"); }
};

struct Standard : StandardTouchDelegate {
    std::string name;
    Log* log;
    Standard(std::string n, Log* l) : name(std::move(n)), log(l) {}
    void touchesBegan(const TouchSet&) override { log->add(name + ":began"); }
    void touchesEnded(const TouchSet&) override { log->add(name + ":ended"); }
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
    d.addStandardDelegate(&canvas, -1000);  // standard handlers come after every targeted one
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
    d.addTargetedDelegate(&swallower, -128, true);
    d.addTargetedDelegate(&watcher, -129, false);
    d.addStandardDelegate(&layer, 0);
    tap();
    EXPECT_EQ(log.lines, (Lines{"grid:began", "popup:began", "grid:moved", "popup:moved", "grid:ended", "popup:ended"}));
}

TEST_F(CoreTest, UnclaimedTouchesSkipTheHandlerForMovesAndEnd) {
    Log log;
    Targeted declines("menu", &log, false);
    Standard layer("layer", &log);
    auto& d = TouchDispatcher::instance();
    d.addTargetedDelegate(&declines, -128, true);
    d.addStandardDelegate(&layer, 0);
    tap();
    EXPECT_EQ(log.lines, (Lines{"menu:began", "layer:began", "layer:ended"}));
}

TEST_F(CoreTest, HandlersChangedDuringDispatchTakeEffectAfterIt) {
    Log log;
    auto& d = TouchDispatcher::instance();
    Targeted late("late", &log, false), victim("victim", &log, false), first("first", &log, false);
    first.onBegan = [&] {
        d.removeDelegate(&victim);          // not called any more, even in this dispatch
        d.addTargetedDelegate(&late, -500, false);  // asked from the next touch on
    };
    d.addTargetedDelegate(&victim, 10, false);
    d.addTargetedDelegate(&first, 0, false);
    d.touchDown(0, Vec2(1, 1));
    d.touchUp(0, Vec2(1, 1));
    EXPECT_EQ(log.lines, (Lines{"first:began"}));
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
    d.setDispatchEvents(false);  // a transition starts with the finger down
    d.touchUp(0, Vec2(1, 1));
    d.setDispatchEvents(true);
    t.claims = false;
    log.lines.clear();
    tap();  // the same finger id again: declined, so nothing but the question
    EXPECT_EQ(log.lines, (Lines{"t:began"}));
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
    EXPECT_EQ(log.lines, (Lines{"a:back", "b:back", "a:menu", "b:menu"}));
}
