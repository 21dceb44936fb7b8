#pragma once

#include <cstddef>
#include <cstdint>

namespace eng::audio {

// What a walk over an MP3 file's frame headers found. The decoder behind
// SDL_mixer prints a warning to stderr for every damaged frame it meets,
// without naming the file; walking the frames first lets the game name a
// damaged file once and keep it from the decoder.
struct Mp3Walk {
    std::size_t frames = 0;    // whole frames, one after the other
    std::size_t endOfLast = 0; // offset just past the last whole frame
    bool whole = false;        // the frames run to the end (an ID3v1 tag may follow)
};

// Skips a leading ID3v2 tag, then follows the frame headers. Stops at the
// first byte that does not start a frame, or at a frame cut short.
Mp3Walk walkMp3Frames(const std::uint8_t* data, std::size_t size);

// Whether the data starts like an MP3 file (an ID3v2 tag or a frame header).
bool looksLikeMp3(const std::uint8_t* data, std::size_t size);

} // namespace eng::audio
