#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

namespace eng {

KeypadDispatcher& KeypadDispatcher::instance() {
    static KeypadDispatcher dispatcher;
    return dispatcher;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* d) {
    if (!d || std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) return;
    delegates_.push_back(d);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* d) {
    auto it = std::find(delegates_.begin(), delegates_.end(), d);
    if (it != delegates_.end()) delegates_.erase(it);
}

void KeypadDispatcher::dispatchBack() { dispatch(true); }

void KeypadDispatcher::dispatchMenu() { dispatch(false); }

void KeypadDispatcher::dispatch(bool back) {
    // A handler may add or remove handlers (a scene change): call the ones
    // registered at the start that are still registered when their turn comes.
    const auto snapshot = delegates_;
    ++depth_;
    for (KeypadDelegate* d : snapshot) {
        if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) continue;
        if (back) d->keyBackClicked();
        else d->keyMenuClicked();
    }
    --depth_;
}

} // namespace eng
