#pragma once

// The smoothie's pictures by flavour (0 to 3) and cup (1 to 16), as the
// filling and topping scenes draw them.

#include <string>

namespace SmoothiePictures {

// "bz_bs_sm_1.png" to "bz_bs_sm_4.png" for flavours 0 to 3. The filling
// scene takes the last one for any other flavour; the topping scene asks
// for flavour + 1 as it is (a picture that does not exist shows nothing).
std::string smoothieForFilling(int flavour);
std::string smoothieForTopping(int flavour);

// "bz_bz_bl_N.png".
std::string cup(int cupIndex);

// The blender's stream, two frames: cm, mc, xc, and qkl for any other flavour.
std::string blenderStream(int flavour, int frame);

} // namespace SmoothiePictures
