// Sounds come from the resource folder; before an MP3 reaches the decoder
// our own walk over its frame headers decides whether it is whole. Whatever
// the bytes, the walk ends inside them.
#include "engine/audio/Mp3Frames.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::audio::Mp3Walk walk = eng::audio::walkMp3Frames(data, size);
    if (walk.endOfLast > size || (walk.whole && walk.frames == 0)) __builtin_trap();
    (void)eng::audio::looksLikeMp3(data, size);
    return 0;
}
