/*
 * Builds picture file names from flavour, cup and frame numbers, without checking that the
 * pictures exist.
 */
#include "making/smoothie/SmoothiePictures.h"

#include "choice/widgets/kit/ChoiceKit.h"

namespace SmoothiePictures {

std::string smoothieForFilling(int flavour) {
    // Flavours 0 to 2 give pictures 1 to 3; 3, -1 or 9 all give 4.
    return ChoiceKit::numbered("bz_bs_sm_%d.png", flavour >= 0 && flavour <= 2 ? flavour + 1 : 4);
}

std::string smoothieForTopping(int flavour) { return ChoiceKit::numbered("bz_bs_sm_%d.png", flavour + 1); }

std::string cup(int cupIndex) { return ChoiceKit::numbered("bz_bz_bl_%d.png", cupIndex); }

std::string blenderStream(int flavour, int frame) {
    static const char* const kinds[] = {"cm", "mc", "xc", "qkl"};
    const char* kind = kinds[flavour >= 0 && flavour <= 2 ? flavour : 3];
    return std::string("bsj_") + kind + "_" + std::to_string(frame) + ".png";
}

} // namespace SmoothiePictures
