#pragma once

#include "engine/platform/DesktopRunner.h"

namespace eng {

class Application;

// Runs the application in the browser page's canvas on the same SDL
// platform code as the desktop window. Interactive, the fixed 1/60 s clock
// follows the page's animation frames; with --headless and --script (the
// page's ?script=), the driver runs the script on timers, its lines going
// where the desktop prints them, and tells the page its exit code. Returns
// only when the game cannot start (the exit code); otherwise the browser's
// main loop takes over and this never returns.
int runWeb(Application& app, const LaunchOptions& options, const RunHooks& hooks);

} // namespace eng
