#pragma once

namespace eng::audio {

// When SDL picks its audio driver itself, it probes ALSA, and alsa-lib writes
// each failed lookup to stderr on its own ("cannot find card '0'", eight lines
// on a machine without a sound card). SDL still learns of the failure and
// moves on to its next driver; this drops only alsa-lib's lines. A driver named
// in SDL_AUDIODRIVER keeps them, as does a system without alsa-lib.
void quietAlsaWhileSdlProbes();

} // namespace eng::audio
