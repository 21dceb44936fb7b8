#pragma once

// The studio's layout scale: every length of the studio is multiplied by
// it. It is 1 on every device.
struct PXConstant {
    static float s_scale;
};
