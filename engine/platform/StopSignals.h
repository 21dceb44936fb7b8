#pragma once

namespace eng {

// How the desktop program is asked to stop from outside: SIGTERM and SIGINT
// only set a flag that the main loop and the driver's loops check between
// frames, so a write under way (a picture, the settings) is finished and
// the program shuts down as after its last frame. A second signal of either
// kind ends it at once. SIGXFSZ (a file-size limit reached) is ignored: the
// write fails with EFBIG instead and is handled like a full disk.
namespace stopSignals {

void install();
// The signal that asked for the stop, 0 while none has.
int received();
// The exit code after such a stop, 128 + the signal as a shell reports a
// signal's death; 0 while none has.
int exitCode();
// "SIGTERM", "SIGINT".
const char* name(int signal);

} // namespace stopSignals
} // namespace eng
