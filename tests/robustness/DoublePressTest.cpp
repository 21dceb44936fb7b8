// Every registered scene, opened as --scene opens it, and every button it
// shows (next, back, home, tools, machine buttons, and the cells of the
// grids they open) pressed twice in one frame, together with a neighbour,
// and again while the transition it started runs. However a child mashes
// them: one scene built at most, no looping sound left running twice, and
// the shared drink references point into a live scene or nowhere.
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/RunnerStage.h"
#include "engine/platform/driver/ScriptRunner.h"
#include "engine/platform/driver/TouchTargets.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/navigation/SceneRegistry.h"
#include "tests/services/TempFolder.h"
#include "tests/support/EndScenes.h"
#include "tests/support/FixedFrames.h"
#include "tests/support/HeadlessGameEnvironment.h"
#include "tests/support/RecordingShell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

using namespace eng;

namespace {

// Render targets (stamps, flattened food) are real; frames are not drawn,
// which keeps hundreds of scenes quick.
[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessGameEnvironment(Size(320, 480), false));

// Has to equal the size given to the environment above, as button boxes are found within this
// window and their centres are sent back as touches.
constexpr Size kWindow(320, 480);

using test_support::frames;
using test_support::seconds;

std::string sceneName() { return mainLayerName(); }

// Boxes of the buttons on the scene visible now. They are plain copies, so they stay usable as
// touch positions after the scene is closed and opened anew.
std::vector<Rect> buttons() {
    std::vector<Rect> out;
    for (const TouchTarget& t : findTouchTargets(visibleScene(), kWindow))
        if (t.kind == TouchTarget::Kind::Button) out.push_back(t.box);
    return out;
}

Vec2 centre(const Rect& r) { return Vec2(r.midX(), r.midY()); }

// Depth-first search that compares addresses and never reads through `wanted`. A pointer to a
// drink already deleted is thus simply not found, and the check fails instead of crashing.
bool reachable(const Node* root, const Node* wanted) {
    if (!root) return false;
    if (root == wanted) return true;
    for (const Node* child : root->getChildren())
        if (reachable(child, wanted)) return true;
    return false;
}

// How a child presses: the press under test, after the taps that lead to it.
struct Press {
    // The order matters: describe() uses the kind as an index into its texts.
    enum Kind { Twice, Together, AcrossTransition } kind;
    std::vector<Vec2> before; // single taps first (opening a grid)
    // `other` is the second finger's place and counts only for Together.
    Vec2 at, other;
    std::string describe() const {
        std::ostringstream s;
        for (Vec2 b : before) s << "tap " << b.x << "," << b.y << "; ";
        const char* what[] = {"twice in a frame", "together with", "again during its transition"};
        s << what[kind] << " at " << at.x << "," << at.y;
        if (kind == Together) s << " and " << other.x << "," << other.y;
        return s.str();
    }
};

// Opens scenes and records what a press causes: builders run, scenes entered, audio lines. open()
// and play() clear these records at set moments, and check() judges what has gathered since. The
// hooks put in by SetUp capture this fixture, so TearDown must take each of them out again.
class DoublePress : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "writable");
        FileUtils::instance().setWritablePath(folder_ / "writable");
        SettingsStore::instance().reset();
        bridge::installShell(std::make_unique<test_support::RecordingShell>(calls_));
        AudioEngine::instance().setEventListener([this](const std::string& line) { audio_.push_back(line); });
        // Every registered builder counts what it builds.
        for (const std::string& name : SceneRegistry::names()) {
            // Swapping in null hands back the real builder, which the counting wrapper then calls.
            // The original is kept so that TearDown can restore it; a name without a builder is
            // left alone.
            SceneRegistry::Builder real = SceneRegistry::swap(name, nullptr);
            if (!real) continue;
            originals_[name] = real;
            SceneRegistry::swap(name, [this, name, real](const HandOver& h) {
                built_.push_back(name);
                return real(h);
            });
        }
        // Scenes that come on stage, whoever built them (the studio is pushed).
        Director::instance().setSceneChangedHook([this](Scene* s) {
            // A transition is itself a scene on stage for a while. Counting it would make one
            // ordinary scene change look like two.
            if (s && !dynamic_cast<TransitionScene*>(s)) entered_.push_back(s);
        });
        GameSharedService::getGameInstance(); // lives for the process
        // Objects waiting in the pool would raise the baseline and hide a leak of as many, so they
        // are released before counting. The game instance is made first because it outlives the
        // test and must be part of the baseline.
        AutoreleasePool::instance().drain();
        baseline_ = Ref::liveObjects();
    }
    void TearDown() override {
        // Scenes end while the hooks and the shell are still in place, since closing them may
        // still reach these.
        close();
        Director::instance().setSceneChangedHook({});
        for (auto& [name, real] : originals_) SceneRegistry::swap(name, real);
        AudioEngine::instance().setEventListener({});
        bridge::installShell(nullptr);
        PXSharers::pictureDidSave(0);
        // Cached textures and frames are live objects too; they must go before the count below is
        // compared with the baseline.
        TextureCache::instance().removeAllTextures();
        SpriteFrameCache::instance().removeSpriteFrames();
        EXPECT_EQ(Ref::liveObjects(), baseline_) << "objects leaked";
        SettingsStore::instance().reset();
        FileUtils::instance().setWritablePath("");
    }

    void close() { test_support::endScenes(); }

    // The scene as --scene opens it, settled: openings played, buttons in.
    bool open() {
        close();
        Scene* scene = SceneRegistry::buildForLaunch(GetParam());
        if (!scene) return false;
        Director::instance().runWithScene(scene);
        seconds(3);
        // What the opening itself built, entered or played is forgotten, so a later entry in these
        // lists comes from a touch or from time passing after it.
        built_.clear();
        entered_.clear();
        audio_.clear();
        return true;
    }

    static void down(int finger, Vec2 at) { TouchDispatcher::instance().touchDown(finger, at); }
    static void up(int finger, Vec2 at) { TouchDispatcher::instance().touchUp(finger, at); }
    // Finger down and finger up get a frame each, as in an unhurried tap. The press under test in
    // play() does without those frames.
    static void tap(Vec2 at) {
        down(0, at);
        frames(1);
        up(0, at);
        frames(1);
    }

    void play(const Press& p) {
        for (Vec2 b : p.before) {
            tap(b);
            seconds(1);
        }
        // The taps that lead to the press may start sounds of their own, so the records start
        // afresh here and check() sees the press alone.
        built_.clear();
        entered_.clear();
        audio_.clear();
        switch (p.kind) {
        case Press::Twice:
            // No frame runs between the four events, so the second press arrives before the scene
            // has had an update in which to react to the first.
            down(0, p.at), up(0, p.at), down(0, p.at), up(0, p.at);
            frames(1);
            break;
        case Press::Together:
            // Both fingers are down before either lifts, so two buttons are held at once.
            down(0, p.at), down(1, p.other), up(0, p.at), up(1, p.other);
            frames(1);
            break;
        case Press::AcrossTransition:
            tap(p.at);
            // Long enough for the first tap to start its transition, short enough that the second
            // falls within it.
            seconds(0.15f);
            tap(p.at);
            break;
        }
        // Lets transitions finish, so that check() looks at the scene that stays and at the loops
        // that remain.
        seconds(2);
    }

    // Loop ids started and not stopped since the press, with their files.
    std::map<unsigned, std::string> liveLoops() const {
        // Replays the audio log in order: a looping play adds its id, and stop, stopall and unload
        // take ids away. What is left at the end is still sounding.
        std::map<unsigned, std::string> live;
        for (const std::string& line : audio_) {
            std::istringstream in(line);
            std::string audio, verb, file, loop;
            in >> audio >> verb;
            if (verb == "play") {
                in >> file >> loop;
                // One-shot sounds end by themselves and are not tracked. A later stop for such an
                // id erases nothing.
                if (loop != "loop") continue;
                std::string id;
                in >> id;
                // The id word has three characters before its number, which substr(3) drops.
                live[static_cast<unsigned>(std::stoul(id.substr(3)))] = file;
            } else if (verb == "stop") {
                std::string id;
                in >> id;
                live.erase(static_cast<unsigned>(std::stoul(id.substr(3))));
            } else if (verb == "stopall") {
                live.clear();
            } else if (verb == "unload") {
                in >> file;
                // Unloading names a file, not an id, so each loop of that file goes. erase returns
                // the next entry, which keeps the iterator valid.
                for (auto it = live.begin(); it != live.end();) it = it->second == file ? live.erase(it) : ++it;
            }
        }
        return live;
    }

    void check(const Press& p) {
        SCOPED_TRACE(GetParam() + ": " + p.describe());
        // Two counts, because a pushed scene comes on stage without a registered builder, and a
        // scene may be built without ever being entered. None at all is fine: many buttons change
        // something in place.
        EXPECT_LE(built_.size(), 1u) << "scenes built: " << ::testing::PrintToString(built_);
        EXPECT_LE(entered_.size(), 1u) << entered_.size() << " scenes came on stage";
        std::map<std::string, int> perFile;
        // Ids differ for each start, so a doubled loop shows only by file: ids 4 and 9 on one file
        // give a count of 2 and fail.
        for (const auto& [id, file] : liveLoops()) ++perFile[file];
        for (const auto& [file, count] : perFile) EXPECT_EQ(count, 1) << file << " loops " << count << " times";
        auto* shared = GameSharedService::getGameInstance();
        Scene* running = Director::instance().getRunningScene();
        // A null reference is allowed; a set one must be found under the running scene.
        for (Node* drink : {shared->drinkImage, shared->juiceDrinkImage, shared->smoothieDrinkImage})
            if (drink) {
                EXPECT_TRUE(reachable(running, drink)) << "a drink reference outside the running scene";
            }
    }

    std::vector<std::string> built_;
    std::vector<Scene*> entered_; // only counted, never dereferenced
    std::vector<std::string> audio_;
    std::vector<std::string> calls_;

private:
    testing_support::TempFolder folder_;
    std::map<std::string, SceneRegistry::Builder> originals_;
    // Live objects before the first scene; TearDown expects the same number again.
    std::size_t baseline_ = 0;
};

} // namespace

TEST_P(DoublePress, EveryButtonTwiceTogetherAndAcrossItsTransition) {
    ASSERT_TRUE(open()) << "no scene";
    // Tells later whether a tap stayed in this scene or led away from it.
    const std::string name = sceneName();
    std::vector<Press> presses;
    // Each button gives two presses, plus its pairs. With 8 buttons that is 16 and all 28 pairs,
    // 44 in all; with 9 it is 18 and only the 8 neighbouring pairs, 26. This bounds the run, as
    // each press opens the scene again.
    auto addAll = [&](const std::vector<Vec2>& before, const std::vector<Rect>& on) {
        for (std::size_t i = 0; i < on.size(); ++i) {
            const Vec2 at = centre(on[i]);
            presses.push_back({Press::Twice, before, at, {}});
            presses.push_back({Press::AcrossTransition, before, at, {}});
            // With every other button when there are few, else a neighbour.
            for (std::size_t j = i + 1; j < on.size(); ++j)
                if (on.size() <= 8 || j == i + 1) presses.push_back({Press::Together, before, at, centre(on[j])});
        }
    };
    // What the scene shows, then what single taps on it bring up in place
    // (a grid, its cells, the next button after a pick), two taps deep, a
    // few of each.
    struct State {
        // The taps that bring up this state from a freshly opened scene, in order.
        std::vector<Vec2> taps;
        std::vector<Rect> shown;
    };
    std::vector<State> states{{{}, buttons()}};
    std::size_t totalButtons = states.front().shown.size();
    for (std::size_t s = 0; s < states.size(); ++s) {
        // A copy, since push_back below may move the vector's storage while this state is in use.
        // The loop goes by index for the same reason and also visits the states it adds.
        const State state = states[s];
        addAll(state.taps, state.shown);
        // Buttons two taps deep are still pressed, but not explored further.
        if (state.taps.size() >= 2) continue;
        for (const Rect& b : state.shown) {
            // Each button is tried from a fresh scene by replaying the whole path, so nothing an
            // earlier button changed carries over.
            ASSERT_TRUE(open());
            std::vector<Vec2> taps = state.taps;
            taps.push_back(centre(b));
            for (Vec2 t : taps) {
                tap(t);
                seconds(1);
            }
            // The tap led to another scene, whose buttons are covered under its own name.
            if (!entered_.empty() || sceneName() != name) continue;
            // Buttons whose box was not there before the last tap. Boxes are compared by value, so
            // a button that moved counts as new.
            std::vector<Rect> fresh;
            for (const Rect& r : buttons())
                if (std::find(state.shown.begin(), state.shown.end(), r) == state.shown.end()) fresh.push_back(r);
            // Rounds up a quarter of the count, so at most four are taken, spread over the whole
            // list: 10 new buttons give step 3 and picks 0, 3, 6 and 9; 5 give step 2 and picks 0,
            // 2 and 4.
            const std::size_t step = std::max<std::size_t>(1, (fresh.size() + 3) / 4);
            std::vector<Rect> sample;
            for (std::size_t i = 0; i < fresh.size(); i += step) sample.push_back(fresh[i]);
            if (!sample.empty()) states.push_back({taps, sample});
            totalButtons += sample.size();
        }
    }
    int ledOn = 0;
    for (const Press& p : presses) {
        // Presses are gathered first and run here, each on a newly opened scene, so a failure
        // belongs to the press its trace names.
        ASSERT_TRUE(open());
        play(p);
        check(p);
        // Only reported, not checked: it shows how many presses really reached a scene change.
        if (!entered_.empty()) ++ledOn;
    }
    RecordProperty("presses", static_cast<int>(presses.size()));
    std::cout << GetParam() << ": " << totalButtons << " buttons in " << states.size() << " states, " << presses.size()
              << " presses, " << ledOn << " of them led to another scene" << std::endl;
}

// One test per registered scene, named after it. GoogleTest accepts only letters, digits and
// underscores there, so scene names must keep to those and be unique.
INSTANTIATE_TEST_SUITE_P(Registry, DoublePress, ::testing::ValuesIn(SceneRegistry::names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
