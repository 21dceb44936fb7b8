#include "engine/render/GLContextPresence.h"

namespace eng::gl {

namespace {
thread_local bool gCurrent = false;
}

void setContextCurrent(bool current) { gCurrent = current; }
bool isContextCurrent() { return gCurrent; }

} // namespace eng::gl
