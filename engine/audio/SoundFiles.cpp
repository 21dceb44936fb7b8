#include "engine/audio/SoundFiles.h"

#include "engine/audio/Mp3Frames.h"
#include "engine/base/Printable.h"
#include "engine/base/Problems.h"
#include "engine/storage/FileUtils.h"

#include <SDL_mixer.h>

#include <climits>
#include <optional>

namespace eng::audio {

void ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

MusicTrack::MusicTrack(std::vector<unsigned char> bytes, Mix_Music* music) : bytes_(std::move(bytes)), music_(music) {}

MusicTrack::~MusicTrack() { Mix_FreeMusic(music_); }

namespace {

void reportSound(const std::string& file, const std::string& why) {
    reportProblemOnce("sound " + file, "sound " + printable(file) + ": " + why);
}

// The file's bytes when they may go to the decoder; else nothing, and the
// file is named once. A damaged MP3 never reaches the decoder, which would
// print a nameless warning for every broken frame.
std::optional<std::vector<unsigned char>> soundBytes(const std::string& file) {
    std::string text;
    switch (FileUtils::instance().readString(file, text)) {
    case FileUtils::ReadResult::Missing: reportSound(file, "missing"); return std::nullopt;
    case FileUtils::ReadResult::Unreadable: reportSound(file, "cannot be read"); return std::nullopt;
    case FileUtils::ReadResult::Read: break;
    }
    if (text.empty()) {
        reportSound(file, "empty file");
        return std::nullopt;
    }
    if (text.size() > INT_MAX) {
        reportSound(file, "too large");
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(text.begin(), text.end());
    if (looksLikeMp3(bytes.data(), bytes.size())) {
        const Mp3Walk walk = walkMp3Frames(bytes.data(), bytes.size());
        if (!walk.whole) {
            reportSound(file, "damaged MP3 data at byte " + std::to_string(walk.endOfLast) + " of " +
                                  std::to_string(bytes.size()) + ", not played");
            return std::nullopt;
        }
    }
    return bytes;
}

void reportUndecodable(const std::string& file) {
    reportSound(file, std::string("cannot be decoded (") + printable(Mix_GetError()) + ")");
}

} // namespace

ChunkPtr loadEffect(const std::string& file) {
    std::optional<std::vector<unsigned char>> read = soundBytes(file);
    if (!read) return nullptr;
    std::vector<unsigned char>& bytes = *read;
    // The chunk is decoded completely here, so the bytes may go afterwards.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    ChunkPtr chunk(Mix_LoadWAV_RW(rw, 1));
    if (!chunk) reportUndecodable(file);
    return chunk;
}

std::unique_ptr<MusicTrack> loadMusic(const std::string& file) {
    std::optional<std::vector<unsigned char>> read = soundBytes(file);
    if (!read) return nullptr;
    std::vector<unsigned char>& bytes = *read;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    Mix_Music* music = Mix_LoadMUS_RW(rw, 1);
    if (!music) {
        reportUndecodable(file);
        return nullptr;
    }
    // Moving the vector keeps its buffer, which the stream points into.
    return std::make_unique<MusicTrack>(std::move(bytes), music);
}

} // namespace eng::audio
