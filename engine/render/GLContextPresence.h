#pragma once

namespace eng::gl {

// Whether a GL context is current on this thread. Contexts set it; the
// render layer reads it so that pictures can still be measured (and the
// scene graph built and tested) when there is no GL at all.
void setContextCurrent(bool current);
bool isContextCurrent();
// Counts the contexts that went away: a GL name made under another count
// belongs to a dead context, and may name something else in today's.
unsigned contextGeneration();

} // namespace eng::gl
