#pragma once

namespace eng {

// The game's side of the application life cycle, called by the platform.
class Application {
public:
    virtual ~Application() = default;
    // Once, after the GL view exists.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace eng
