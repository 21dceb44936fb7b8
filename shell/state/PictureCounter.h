#pragma once

// "CAKE_PICTURE" in the settings store: the number of the next album
// picture, 0 when absent. The settings file is the player's to break: a
// negative value or one past kMax is ignored (read as 0), and the number
// never grows past kMax, so no arithmetic on it can overflow.
namespace PictureCounter {

inline constexpr const char* kKey = "CAKE_PICTURE";
inline constexpr int kMax = 1000000;

int next();
// One more saved picture; flushes the settings (false when that failed).
bool advance();

} // namespace PictureCounter
