// Buttons, the freezer's timer and bells: short, round and bright.
#include "Sounds.h"
#include "Voices.h"

namespace soundgen {
namespace {

// Small buttons are quieter than the events they start.
constexpr double kTapLevel = -20;
constexpr double kEventLevel = -17;

} // namespace

Samples subButton() {
    // A soft upward "boop".
    Samples s = sweep(620, 940, 0.05, 0.14, 0.004, 0.045);
    mixInto(s, sweep(1240, 1880, 0.05, 0.1, 0.004, 0.02), 0, 0.15f);
    normalise(s, dbfs(kTapLevel), dbfs(-3));
    return s;
}

Samples mainButton() {
    // Two kalimba notes going up a fourth: "ta-da", small.
    Samples s;
    mixInto(s, kalimba(midiHz(79), 0.3, 0.8f), 0);
    mixInto(s, kalimba(midiHz(84), 0.4, 1.0f), 0.075);
    fadeOut(s, 0.08);
    normalise(s, dbfs(kTapLevel), dbfs(-3));
    return s;
}

Samples timeCount() {
    // One second of "tick ... tock", looped while the freezer works.
    Noise noise(7);
    Samples s(frames(1.0));
    Samples tick = noiseBurst(0.05, 3200, 5, 0.0008, 0.006, noise);
    mixInto(tick, sweep(1900, 1700, 0.01, 0.04, 0.0008, 0.008), 0, 0.6f);
    Samples tock = noiseBurst(0.05, 2300, 5, 0.0008, 0.007, noise);
    mixInto(tock, sweep(1350, 1200, 0.01, 0.04, 0.0008, 0.009), 0, 0.6f);
    mixInto(s, tick, 0.01);
    mixInto(s, tock, 0.51);
    s.resize(frames(1.0));
    normalise(s, dbfs(kEventLevel - 3), dbfs(-4));
    return s;
}

Samples ovenStart() {
    // Two rising beeps: the machine wakes up.
    Samples s;
    mixInto(s, sweep(660, 880, 0.08, 0.16, 0.006, 0.07), 0);
    mixInto(s, sweep(880, 1320, 0.08, 0.3, 0.006, 0.12), 0.16);
    normalise(s, dbfs(kEventLevel), dbfs(-3));
    return s;
}

Samples ovenEnd() {
    // "Ding, ding!": a small kitchen-timer bell, struck twice.
    Samples s;
    mixInto(s, bell(midiHz(88), 1.4), 0, 0.8f);
    mixInto(s, bell(midiHz(88), 1.6), 0.32);
    fadeOut(s, 0.3);
    normalise(s, dbfs(kEventLevel), dbfs(-3));
    return s;
}

Samples dragDown() {
    // A gentle downward slide.
    Samples s = sweep(880, 330, 0.32, 0.42, 0.01, 0.2);
    normalise(s, dbfs(kEventLevel), dbfs(-3));
    return s;
}

} // namespace soundgen
