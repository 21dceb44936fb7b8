#pragma once

#include "engine/base/Ref.h"

namespace eng::ui {

// A callback may remove (and so free) the object that runs it; the object
// then stays alive until the end of the frame, when the pool lets it go.
inline void keepAliveThisFrame(Ref* obj) {
    obj->retain();
    obj->autorelease();
}

} // namespace eng::ui
