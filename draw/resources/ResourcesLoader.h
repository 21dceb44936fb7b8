#pragma once

#include "draw/widgets/CPSingleton.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace ZarvelDraw {

// One colour pair of the two-colour pen: drawn outside, then inside.
struct DoubleColor {
    eng::Color3B first;
    eng::Color3B second;
};

// The studio's fixed content: pen colours, colour pairs, the colour pen's
// wheel, the swatch lists of the pens menu and the stamp frame names. One
// instance, CPSingleton<ResourcesLoader>::instance(); callers index the
// lists with indexes they keep in range.
class ResourcesLoader {
public:
    static constexpr int kColorCount = 24;
    static constexpr int kRandomColorCount = 21;
    static constexpr int kStampCount = 24;

    const std::vector<eng::Color3B>& getUsedColors() const { return usedColors_; }
    const std::vector<DoubleColor>& getDoubleColors() const { return doubleColors_; }
    const std::vector<eng::Color3B>& getRandomColors() const { return randomColors_; }
    // One swatch per colour (pencil, highlighter, chalk) or pair (two-colour pen).
    const std::vector<eng::Color3B>& getNormalPenFiles() const { return normalPenFiles_; }
    const std::vector<eng::Color3B>& getLightPenFiles() const { return lightPenFiles_; }
    const std::vector<DoubleColor>& getDoubleColorPenFiles() const { return doubleColorPenFiles_; }
    const std::vector<eng::Color3B>& getChalkPenFiles() const { return chalkPenFiles_; }
    // "stamp_1.png" to "stamp_24.png".
    const std::vector<std::string>& getStampFiles() const { return stampFiles_; }

    // A colour of the wheel, never the one returned by the call before
    // (across the whole process; the first call never gives entry 0).
    eng::Color3B randomColor();
    static int lastRandomColorIndex() { return lastRandomColorIndex_; }

private:
    friend class CPSingleton<ResourcesLoader>;
    ResourcesLoader();

    static int lastRandomColorIndex_;
    std::vector<eng::Color3B> usedColors_;
    std::vector<DoubleColor> doubleColors_;
    std::vector<eng::Color3B> randomColors_;
    std::vector<eng::Color3B> normalPenFiles_, lightPenFiles_, chalkPenFiles_;
    std::vector<DoubleColor> doubleColorPenFiles_;
    std::vector<std::string> stampFiles_;
};

inline ResourcesLoader* resources() { return CPSingleton<ResourcesLoader>::instance(); }

} // namespace ZarvelDraw
