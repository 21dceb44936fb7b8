#pragma once
// Single struck, plucked or swept sounds shared by the tune and the effects.

#include "Dsp.h"

namespace soundgen {

double midiHz(double note);

// A warm kalimba-like tone: sine with a quickly fading upper partial.
Samples kalimba(double hz, double seconds, float velocity);
// Karplus-Strong string: a soft nylon pluck.
Samples pluck(double hz, double seconds, float brightness, Noise& noise);
// Round bass: sine plus a little second harmonic, gently plucked.
Samples softBass(double hz, double seconds);
// Inharmonic partials of a small kitchen-timer bell.
Samples bell(double hz, double seconds);
// A sine whose pitch glides exponentially from f0 to f1 over `glide` seconds.
Samples sweep(double f0, double f1, double glide, double seconds, double attack, double decay);
// The classic falling-bubble "bloop" of a drop hitting water.
Samples droplet(double hz, double seconds, double rise, double decay = 0.045);
// Band-passed noise burst: shakers, crumbs, ticks.
Samples noiseBurst(double seconds, double centreHz, double q, double attack, double decay, Noise& noise);

} // namespace soundgen
