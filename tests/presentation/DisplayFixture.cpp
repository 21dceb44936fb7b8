/*
 * Gives the display tests a clock, fingers, a screen and two logs. Time passes as ticks of the
 * director, touches go in through the touch dispatcher, and sounds and shell calls come back as
 * lines of text in audio_ and calls_. The engine's services are singletons shared by all tests of
 * the binary, so SetUp brings them to a known state and TearDown undoes it, then compares the
 * number of live objects with the one noted at the start. Pictures for pixel checks are drawn on
 * demand by the one shared renderer.
 */
#include "tests/presentation/DisplayFixture.h"
#include "tests/support/HeadlessGameEnvironment.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/GameSharedService.h"
#include "shell/bridge/PXJni.h"
#include "shell/navigation/SceneRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace eng;

namespace display_test {
namespace {

// One headless context for the binary, drawn into by every frame.
auto* const gEnvironment = static_cast<test_support::HeadlessGameEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new test_support::HeadlessGameEnvironment(Size(640, 960), true)));

// A line shorter than the prefix compares unequal, and an empty prefix matches every line.
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

} // namespace

void RecordingShell::saveScreenshot(const std::string& path) {
    record("saveScreenToTempFolder " + path);
    // The call is logged in either case, but no screenshot is requested while the environment is
    // not ready.
    if (gEnvironment->ready()) gEnvironment->renderer().requestScreenshot(path);
}

void DisplayTest::SetUp() {
    std::filesystem::create_directories(folder_ / "writable");
    FileUtils::instance().setWritablePath(folder_ / "writable");
    SettingsStore::instance().reset();
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->resetForNewDrink();
    shared->colaGlassIndex = 0;
    bridge::installShell(std::make_unique<RecordingShell>(calls_));
    // The listener captures this and the engine outlives the fixture, so TearDown must replace it
    // before the test object goes.
    AudioEngine::instance().setEventListener([this](const std::string& line) {
        if (!startsWith(line, "audio preload") && !startsWith(line, "audio music")) audio_.push_back(line);
    });
    // Objects still waiting in the pool are released first; counted in the baseline, they would
    // upset the comparison in TearDown.
    AutoreleasePool::instance().drain();
    baseline_ = Ref::liveObjects();
}

void DisplayTest::TearDown() {
    // The scene ends first, then delegates and queued work go, and the pool is drained after them,
    // so that what they let go of is released before the count.
    Director::instance().end();
    TouchDispatcher::instance().removeAllDelegates();
    MainLoopQueue::instance().runPending();
    AutoreleasePool::instance().drain();
    AudioEngine::instance().stopAllEffects();
    AudioEngine::instance().setEventListener({});
    bridge::installShell(nullptr);
    PXSharers::pictureDidSave(0); // no save left in flight for the next test
    GameSharedService::getGameInstance()->resetForNewDrink();
    TextureCache::instance().removeAllTextures();
    SpriteFrameCache::instance().removeSpriteFrames();
    // Checked after both caches are emptied, so nothing they held is taken for a leak.
    EXPECT_EQ(Ref::liveObjects(), baseline_) << "objects leaked";
    SettingsStore::instance().reset();
    FileUtils::instance().setWritablePath("");
}

UnionDisplayScene* DisplayTest::launch() { return run(SceneRegistry::buildForLaunch("UnionDisplayScene")); }

UnionDisplayScene* DisplayTest::run(Scene* scene) {
    start(scene);
    return display();
}

void DisplayTest::start(Scene* scene) {
    EXPECT_NE(scene, nullptr);
    if (!scene) return;
    Director::instance().runWithScene(scene);
    frames(1);
}

Scene* DisplayTest::runningScene() { return Director::instance().getRunningScene(); }

void DisplayTest::frames(int n) {
    // The step is fixed and nothing waits for real time, so two seconds are 120 ticks on any
    // machine.
    for (int i = 0; i < n; ++i) Director::instance().tick(1.0f / 60.0f);
}

// Adding a half rounds to the nearest frame, where the cast alone could lose one to float error:
// 1.7 s gives 102 frames.
void DisplayTest::seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

void DisplayTest::down(Vec2 at, int finger) {
    TouchDispatcher::instance().touchDown(finger, at);
    // Every touch change is followed by a frame, so a tap lasts two frames and a hold is one
    // longer than the seconds asked for.
    frames(1);
}

void DisplayTest::up(Vec2 at, int finger) {
    TouchDispatcher::instance().touchUp(finger, at);
    frames(1);
}

void DisplayTest::tap(Vec2 at, int finger) {
    down(at, finger);
    up(at, finger);
}

Vec2 DisplayTest::centreOf(const Node* n) {
    const Size s = n->getContentSize();
    return n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

std::vector<std::string> DisplayTest::takeAudio() { return std::exchange(audio_, {}); }

std::vector<std::string> DisplayTest::takeCalls() { return std::exchange(calls_, {}); }

int DisplayTest::count(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const std::string& l : lines) n += startsWith(l, prefix);
    return n;
}

Image DisplayTest::frame() {
    Scene* s = Director::instance().getRunningScene();
    // Draws without a tick, so no time passes and two frames in a row differ just by what the test
    // changed between them.
    gEnvironment->renderer().renderFrame(s);
    return gEnvironment->renderer().readTarget();
}

Renderer& DisplayTest::renderer() { return gEnvironment->renderer(); }

// Two pixels a design point, rows from the top.
int DisplayTest::differingPixels(const Image& a, const Image& b, Vec2 centre, float halfSide) {
    int n = 0;
    // Points count up from the bottom and rows down from the top: for y = 330 and a half side of
    // 15 the rows run from 2 * (480 - 330 - 15) = 270 up to, but not including, 330. Nothing is
    // clipped here, so the square must lie inside the frame.
    for (int py = static_cast<int>(2 * (480 - centre.y - halfSide)); py < 2 * (480 - centre.y + halfSide); ++py)
        for (int px = static_cast<int>(2 * (centre.x - halfSide)); px < 2 * (centre.x + halfSide); ++px) {
            const std::uint8_t* p = a.pixel(px, py);
            const std::uint8_t* q = b.pixel(px, py);
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - q[c]) > 2) {
                    // One colour channel off by more than 2 is enough, and the break keeps the
                    // pixel from being counted again for the next channel.
                    ++n;
                    break;
                }
        }
    return n;
}

int DisplayTest::particleSystemsIn(Node* node) {
    int n = 0;
    // Looks at direct children; a particle system deeper in the tree is not counted.
    for (Node* child : node->getChildren()) n += dynamic_cast<ParticleSystem*>(child) != nullptr;
    return n;
}

} // namespace display_test
