#pragma once

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng::audio {

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// A streamed track reads its bytes while it plays, so it keeps them.
class MusicTrack {
public:
    MusicTrack(std::vector<unsigned char> bytes, _Mix_Music* music);
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    _Mix_Music* get() const { return music_; }

private:
    std::vector<unsigned char> bytes_;
    _Mix_Music* music_;
};

// Resource-folder names, decoded by SDL2_mixer; null when the file is
// missing or cannot be decoded. Needs an open device.
ChunkPtr loadEffect(const std::string& file);
std::unique_ptr<MusicTrack> loadMusic(const std::string& file);

} // namespace eng::audio
