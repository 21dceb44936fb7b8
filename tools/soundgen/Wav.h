#pragma once

#include "Dsp.h"

#include <string>

namespace soundgen {

// 16-bit mono PCM RIFF at kRate; samples are clamped to [-1, 1].
void writeWav(const std::string& path, const Samples& samples);

} // namespace soundgen
