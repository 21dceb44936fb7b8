#pragma once

#include <string>

namespace soundgen {

// Encodes a WAV to MPEG-1 Layer III with lame. The flags are fixed and no ID3
// tag is written, so the same input always gives the same bytes. The LAME
// info frame is kept: it tells gapless decoders how much padding to drop,
// which keeps looping tracks tight.
void encodeMp3(const std::string& wavPath, const std::string& mp3Path, int kbps);

} // namespace soundgen
