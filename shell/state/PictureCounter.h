#pragma once

#include <vector>

// The album pictures "0.png", "1.png"... in the writable folder and
// "CAKE_PICTURE" in the settings store, the number of the next one (0 when
// absent). The settings file is the player's to break, and can be lost or
// kept aside while the pictures stay: the next number is past both the
// stored one and the highest picture there, so a save never replaces a
// picture. A stored value that is negative or past kMax is ignored (read as
// 0), and no number goes past kMax, so no arithmetic on it can overflow.
namespace PictureCounter {

inline constexpr const char* kKey = "CAKE_PICTURE";
inline constexpr int kMax = 1000000;

// kMax when every number is taken: nothing more can be saved.
int next();
// One more saved picture; flushes the settings (false when that failed).
bool advance();
// The numbers below kMax that have a picture file (or anything else under
// its name) in the writable folder, newest (highest) first.
std::vector<int> onDisk();

} // namespace PictureCounter
