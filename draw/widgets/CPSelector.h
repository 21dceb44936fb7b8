#pragma once

#include "engine/base/Ref.h"

namespace ZarvelDraw {

// The studio's widgets tell a listener of their events by calling one of
// its member functions with themselves as the sender. The listener is not
// owned; nothing happens unless both it and the selector are set.
using CPSelector = void (eng::Ref::*)(eng::Ref* sender);

// A listener's member as a selector: cpSelector(&DrawScene::pensMenuClosedCallback).
template <class Listener>
CPSelector cpSelector(void (Listener::*member)(eng::Ref*)) {
    return static_cast<CPSelector>(member);
}

inline void cpNotify(eng::Ref* listener, CPSelector selector, eng::Ref* sender) {
    if (listener && selector) (listener->*selector)(sender);
}

} // namespace ZarvelDraw
