#pragma once

#include <string>

// The blender jar's pictures by smoothie flavour: cm, mc, xc for 0 to 2,
// qkl for 3 and any other value. Stage 1 is the material, 2 the material
// with ice (and the first blend frame), 3 the second blend frame, 4 and 5
// the finished smoothie's two frames.
namespace BlenderPictures {
std::string jar(int flavour, int stage);
}
