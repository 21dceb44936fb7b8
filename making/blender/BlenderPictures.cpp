/*
 * Builds a jar picture's file name: jar(1, 2) gives "jbj_mc_2.png" and jar(7, 4) gives
 * "jbj_qkl_4.png".
 */
#include "making/blender/BlenderPictures.h"

namespace BlenderPictures {

std::string jar(int flavour, int stage) {
    static const char* const kinds[] = {"cm", "mc", "xc", "qkl"};
    const char* kind = kinds[flavour >= 0 && flavour <= 2 ? flavour : 3];
    return std::string("jbj_") + kind + "_" + std::to_string(stage) + ".png";
}

} // namespace BlenderPictures
