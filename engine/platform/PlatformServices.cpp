/*
 * Keeps the runner's hooks in file-wide variables, through which other code reaches the window,
 * overlay, screenshotter and quit flag. The pointers are borrowed: whoever sets them must clear
 * them before the objects go.
 */
#include "engine/platform/PlatformServices.h"

#include <atomic>

namespace eng::platform {
namespace {
bool g_headless = true;
SDL_Window* g_window = nullptr;
std::function<void(const std::string&, std::function<void(bool)>)> g_screenshotter;
Node* g_overlay = nullptr;
// Atomic, so a quit can also be asked for from another thread.
std::atomic<bool> g_quit{false};
} // namespace

bool isHeadless() { return g_headless; }
SDL_Window* window() { return g_window; }

void screenshot(const std::string& path, std::function<void(bool)> done) {
    // Without a screenshotter the caller still gets its answer, false, at once.
    if (g_screenshotter) g_screenshotter(path, std::move(done));
    else if (done) done(false);
}

Node* overlay() { return g_overlay; }
void requestQuit() { g_quit = true; }
bool quitRequested() { return g_quit; }

void setHeadless(bool headless) { g_headless = headless; }
void setWindow(SDL_Window* window) { g_window = window; }
void setScreenshotter(std::function<void(const std::string&, std::function<void(bool)>)> fn) {
    g_screenshotter = std::move(fn);
}
void setOverlay(Node* node) { g_overlay = node; }

} // namespace eng::platform
