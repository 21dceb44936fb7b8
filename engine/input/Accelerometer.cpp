/*
 * Provides the one shared accelerometer, built on first use.
 */
#include "engine/input/Accelerometer.h"

namespace eng {

Accelerometer& Accelerometer::instance() {
    static Accelerometer accelerometer;
    return accelerometer;
}

} // namespace eng
