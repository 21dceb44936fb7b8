/*
 * Counts the exit dialogs that back key presses ask for while one scene slides over another. A
 * recording shell is installed in place of the real one and appends the name of each call to a
 * vector owned by the test. Presses go through the keypad dispatcher to whichever scenes are
 * listening.
 */
#include "shell/bridge/ShellBridge.h"
#include "shell/scene/RVKeyPadScence.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Scene.h"
#include "tests/support/FixedFrames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct RecordingShell : bridge::ShellBridge {
    // Not owned: the vector must outlive the installed shell.
    std::vector<std::string>* calls;
    explicit RecordingShell(std::vector<std::string>* c) : calls(c) {}
    void loadBanner() override { calls->push_back("loadBanner"); }
    void showBanner(bool) override { calls->push_back("showBanner"); }
    void moveBannerDown() override { calls->push_back("moveBannerDown"); }
    void moveBannerUp() override { calls->push_back("moveBannerUp"); }
    void loadInterstitial() override { calls->push_back("loadInterstitial"); }
    void showExitDialog() override { calls->push_back("showExitDialog"); }
    void saveScreenshot(const std::string&) override { calls->push_back("saveScreenshot"); }
    void saveToAlbum(const std::string&) override { calls->push_back("saveToAlbum"); }
    void mailPicture(const std::string&) override { calls->push_back("mailPicture"); }
    void showBusyIndicator() override { calls->push_back("showBusyIndicator"); }
    void hideBusyIndicator() override { calls->push_back("hideBusyIndicator"); }
};

class PlainScene : public RVKeyPadScence {
public:
    static eng::Scene* scene() {
        auto* layer = eng::createWithInit(new PlainScene(), [](PlainScene* l) { return l->init(); });
        eng::Scene* s = eng::Scene::create();
        s->addChild(layer);
        return s;
    }
};

using test_support::frames;

} // namespace

// Mid-slide both scenes hear the back key; the child still gets one dialog
// a press, before, during and after the slide.
TEST(BackKey, OnePressAsksForOneExitDialogEvenDuringATransition) {
    std::vector<std::string> calls;
    bridge::installShell(std::make_unique<RecordingShell>(&calls));
    auto& d = eng::Director::instance();
    auto& keys = eng::KeypadDispatcher::instance();
    d.runWithScene(PlainScene::scene());
    frames(1);
    keys.dispatchBack();
    // Both scenes are alive from here until the slide ends.
    d.replaceScene(eng::TransitionSlideInR::create(0.5f, PlainScene::scene()));
    frames(10);
    keys.dispatchBack();
    frames(1);
    // One frame after the last press and still mid-slide, yet it counts as a press of its own.
    keys.dispatchBack();
    frames(40);
    keys.dispatchBack();
    // Four presses, four dialogs. If both scenes answered during the slide, its two presses would
    // give four and the total would be six. Comparing the whole vector also rules out any other
    // shell call.
    EXPECT_EQ(calls, std::vector<std::string>(4, "showExitDialog"));
    d.end();
    // Removes the recorder before the vector it points to is destroyed.
    bridge::installShell(nullptr);
    eng::AutoreleasePool::instance().drain();
}
