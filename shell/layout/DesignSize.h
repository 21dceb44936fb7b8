#pragma once

#include "engine/base/Geometry.h"

// The box every scene is laid out in, in design points: positions are
// fractions of it (SceneKit::at) and RVUtilities scales it into the window.
inline constexpr eng::Size kDesignSize{320, 480};
