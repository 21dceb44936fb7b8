// The background tune: a 12-bar kalimba melody over a ukulele "boom-chick"
// in C major, 120 beats a minute. The last beats rest so the loop point is
// quiet, and every tail that rings past the end is folded onto the start.
#include "Sounds.h"
#include "Voices.h"

#include <array>

namespace soundgen {
namespace {

constexpr double kBeat = 0.5;
constexpr int kBars = 12;

struct Note {
    double beat; // from the start of the tune
    int midi;
    double beats;
};

struct Chord {
    double beat;
    double beats;
    int bass;
    std::array<int, 4> strings; // ukulele voicing, G C E A order
};

const Chord C{0, 0, 48, {67, 60, 64, 72}}, Am{0, 0, 45, {69, 60, 64, 69}}, F{0, 0, 41, {69, 60, 65, 69}},
    G{0, 0, 43, {67, 62, 67, 71}}, Dm{0, 0, 50, {69, 62, 65, 69}}, Em{0, 0, 52, {67, 64, 67, 71}},
    G7{0, 0, 43, {67, 62, 65, 71}};

std::vector<Chord> harmony() {
    // One chord or two per bar.
    const std::vector<std::vector<Chord>> bars = {{C},     {Am}, {F}, {G}, {C},      {Am},
                                                  {Dm, G}, {C},  {F}, {G}, {Em, Am}, {Dm, G7}};
    std::vector<Chord> out;
    for (int bar = 0; bar < kBars; ++bar) {
        const double len = 4.0 / bars[bar].size();
        for (size_t k = 0; k < bars[bar].size(); ++k) {
            Chord c = bars[bar][k];
            c.beat = bar * 4 + k * len;
            c.beats = len;
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Note> melody() {
    // (bar, beat in bar, note, length in beats)
    struct N {
        int bar;
        double beat;
        int midi;
        double beats;
    };
    static const N tune[] = {
        {0, 0, 76, 1},   {0, 1, 79, 1},     {0, 2, 84, 2},                                 // C
        {1, 0, 81, 1},   {1, 1, 79, 1},     {1, 2, 76, 2},                                 // Am
        {2, 0, 77, 0.5}, {2, 0.5, 79, 0.5}, {2, 1, 81, 1},  {2, 2, 84, 1},  {2, 3, 81, 1}, // F
        {3, 0, 79, 3},                                                                     // G
        {4, 0, 76, 1},   {4, 1, 79, 1},     {4, 2, 84, 1},  {4, 3, 86, 1},                 // C
        {5, 0, 88, 2},   {5, 2, 84, 2},                                                    // Am
        {6, 0, 86, 1},   {6, 1, 84, 1},     {6, 2, 83, 1},  {6, 3, 81, 1},                 // Dm G
        {7, 0, 84, 3},                                                                     // C
        {8, 0, 81, 1},   {8, 1, 84, 1},     {8, 2, 89, 2},                                 // F
        {9, 0, 86, 1},   {9, 1, 83, 1},     {9, 2, 79, 2},                                 // G
        {10, 0, 76, 1},  {10, 1, 79, 1},    {10, 2, 81, 1}, {10, 3, 84, 1},                // Em Am
        {11, 0, 86, 1},  {11, 1, 83, 1},                                                   // Dm G7, rest
    };
    std::vector<Note> out;
    for (const N& n : tune) out.push_back({n.bar * 4 + n.beat, n.midi, n.beats});
    return out;
}

// A soft echo three quarters of a beat later gives the melody some room.
void echo(Samples& s, double delay, float feedback) {
    const size_t d = static_cast<size_t>(frames(delay));
    s.resize(s.size() + 4 * d, 0.0f);
    for (size_t i = d; i < s.size(); ++i) s[i] += feedback * s[i - d];
}

} // namespace

double gameTuneSeconds() { return kBars * 4 * kBeat; }

Samples gameTune() {
    const double length = gameTuneSeconds();
    Noise noise(2024);

    Samples lead;
    for (const Note& n : melody()) {
        // Each tine is damped a little after its written length, like a player's thumb.
        const float velocity = (static_cast<int>(n.beat) % 4 == 0) ? 0.5f : 0.42f;
        mixInto(lead, kalimba(midiHz(n.midi), n.beats * kBeat + 0.35, velocity), n.beat * kBeat);
    }
    echo(lead, 0.75 * kBeat, 0.22f);

    Samples band;
    const std::vector<Chord> chords = harmony();
    for (size_t ci = 0; ci < chords.size(); ++ci) {
        const Chord& c = chords[ci];
        const bool last = ci + 1 == chords.size();
        const int beats = static_cast<int>(c.beats);
        for (int b = 0; b < beats; ++b) {
            const double at = (c.beat + b) * kBeat;
            const bool onBeat = static_cast<int>(c.beat + b) % 2 == 0;
            if (onBeat) {
                // Root, then the fifth on the bar's third beat.
                const int note = (static_cast<int>(c.beat + b) % 4 == 2 && c.beats == 4) ? c.bass + 7 : c.bass;
                mixInto(band, softBass(midiHz(note), last ? 0.9 : 1.0), at, 0.28f);
            } else if (!last || b == 0) {
                // Down-strum: strings sound a few milliseconds apart.
                for (int k = 0; k < 4; ++k)
                    mixInto(band, pluck(midiHz(c.strings[k]), 0.9, 0.7f, noise), at + k * 0.012, 0.13f);
            }
        }
    }

    Samples shaker;
    for (int eighth = 0; eighth < kBars * 8 - 4; ++eighth) {
        const float gain = (eighth % 2) ? 0.05f : 0.025f;
        mixInto(shaker, noiseBurst(0.08, 7000, 0.9, 0.006, 0.018, noise), eighth * kBeat / 2, gain);
    }

    Samples mix;
    mixInto(mix, lead, 0);
    mixInto(mix, band, 0);
    mixInto(mix, shaker, 0);
    wrapTail(mix, length);
    // The loop point already sits in a rest; a few milliseconds of fade make
    // sure a player that pads the file still meets silence on both sides.
    fadeIn(mix, 0.02);
    fadeOut(mix, 0.02);
    normalise(mix, dbfs(-15), dbfs(-1));
    return mix;
}

} // namespace soundgen
