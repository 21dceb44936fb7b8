#include "engine/audio/SoundFiles.h"

#include "engine/storage/FileUtils.h"

#include <SDL_mixer.h>

#include <climits>

namespace eng::audio {

void ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MusicTrack::MusicTrack(std::vector<unsigned char> bytes, Mix_Music* music) : bytes_(std::move(bytes)), music_(music) {}

MusicTrack::~MusicTrack() { Mix_FreeMusic(music_); }

ChunkPtr loadEffect(const std::string& file) {
    std::vector<unsigned char> bytes = FileUtils::instance().getFileData(file);
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    // The chunk is decoded completely here, so the bytes may go afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    return ChunkPtr(Mix_LoadWAV_RW(rw, 1));
}

std::unique_ptr<MusicTrack> loadMusic(const std::string& file) {
    std::vector<unsigned char> bytes = FileUtils::instance().getFileData(file);
    if (bytes.empty() || bytes.size() > INT_MAX) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
    if (!music) return nullptr;
    // Moving the vector keeps its buffer, which the stream points into.
    return std::make_unique<MusicTrack>(std::move(bytes), music);
}

} // namespace eng::audio
