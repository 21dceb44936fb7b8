#pragma once

#include "engine/platform/Application.h"

// Launch, background and foreground of the game.
class AppDelegate : public eng::Application {
public:
    // The application object's own set-up hook: nothing to do.
    bool initInstance() { return true; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The first scene; the desktop build may open another one with --scene.
    void setFirstSceneName(const char* name) { firstScene_ = name; }

private:
    const char* firstScene_ = nullptr;
};
