#include "shell/bridge/ShellBridge.h"
#include "shell/scene/RVKeyPadScence.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct RecordingShell : bridge::ShellBridge {
    std::vector<std::string>* calls;
    explicit RecordingShell(std::vector<std::string>* c) : calls(c) {}
    void callVoid(const char* method, const char*) override { calls->push_back(method); }
    void callBool(const char* method, const char*, bool) override { calls->push_back(method); }
    void callString(const char* method, const char*, const std::string&) override { calls->push_back(method); }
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

void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().tick(1.0f / 60.0f);
}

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
    d.replaceScene(eng::TransitionSlideInR::create(0.5f, PlainScene::scene()));
    frames(10);
    keys.dispatchBack();
    frames(1);
    keys.dispatchBack();
    frames(40);
    keys.dispatchBack();
    EXPECT_EQ(calls, std::vector<std::string>(4, "showExitConfirmDlg"));
    d.end();
    bridge::installShell(nullptr);
    eng::AutoreleasePool::instance().drain();
}
