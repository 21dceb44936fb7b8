/*
 * Defines the shared layout scale, which starts at 1.
 */
#include "draw/resources/PXConstant.h"

float PXConstant::s_scale = 1.0f;
