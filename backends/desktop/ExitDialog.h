#pragma once

struct SDL_Window;

namespace desktop {

// Asks the player whether to quit, with a modal dialog over the window.
// True only when the player chose to quit; no window, or a dialog that
// cannot be shown, answers "stay".
bool askToQuit(SDL_Window* window);

} // namespace desktop
