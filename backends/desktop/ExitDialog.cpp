/*
 * Puts up a two-button SDL message box and turns the answer into a bool. Everything but a definite
 * press of Quit means staying.
 */
#include "backends/desktop/ExitDialog.h"

#include <SDL.h>

#include <cstdio>

namespace desktop {

bool askToQuit(SDL_Window* window) {
    if (!window) return false;
    enum { kStay = 0, kQuit = 1 };
    // Enter and Escape both keep the game: a child mashing keys stays in.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, "Stay"},
        {0, kQuit, "Quit"},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = window;
    data.title = "Little Sips";
    data.message = "Do you want to quit Little Sips?";
    data.numbuttons = SDL_arraysize(buttons);
    data.buttons = buttons;
    int chosen = kStay;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        std::fprintf(stderr, "bridge: no exit dialog (%s); staying\n", SDL_GetError());
        return false;
    }
    // SDL gives -1 when the box is closed without a button, so comparing with kQuit keeps the game
    // open.
    return chosen == kQuit;
}

} // namespace desktop
