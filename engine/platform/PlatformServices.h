#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace eng {

class Node;

// What the running desktop program offers to the platform shell's backends
// (screenshots, dialogs, overlays), set up by the runner.
namespace platform {

bool isHeadless();
// The window, or null when headless.
SDL_Window* window();
// Saves the frame just drawn as PNG; done(ok) once written.
void screenshot(const std::string& path, std::function<void(bool)> done);
// A node drawn above every scene (banner placeholder, busy spinner). Never null
// while the runner runs.
Node* overlay();
// Ends the main loop after the current frame.
void requestQuit();
bool quitRequested();

// For the runner.
void setHeadless(bool headless);
void setWindow(SDL_Window* window);
void setScreenshotter(std::function<void(const std::string&, std::function<void(bool)>)> fn);
void setOverlay(Node* node);

} // namespace platform
} // namespace eng
