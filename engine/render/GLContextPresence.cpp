/*
 * Keeps a flag and a count per thread; clearing an already clear flag does not raise the count.
 */
#include "engine/render/GLContextPresence.h"

namespace eng::gl {

namespace {
thread_local bool gCurrent = false;
thread_local unsigned gGeneration = 0;
} // namespace

void setContextCurrent(bool current) {
    if (gCurrent && !current) ++gGeneration;
    gCurrent = current;
}
bool isContextCurrent() { return gCurrent; }
unsigned contextGeneration() { return gGeneration; }

} // namespace eng::gl
