/*
 * Plays one music track and many overlapping effects through SDL_mixer, keeping its own record of
 * what was asked for so that it also answers without a sound device. A request reports its text
 * line to the listener before it touches the mixer, so a silent run yields the same lines. The
 * device is opened by ready(), which the play and preload calls and isSilent() go through; pause,
 * stop and volume calls just act on a device that is already open. Effects are decoded once and
 * cached by file name, and an id reaches its sound through a pair of tables linking ids and
 * channels. end() undoes all this, after which the next ready() starts afresh.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/QuietAlsa.h"
#include "engine/audio/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

float clampVolume(float v) {
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; // NaN lands on 0
}

// Maps 0..1 onto the mixer's 0..128, rounded to nearest: 0.5 gives 64, and 0.2 gives 25.6, so 26.
int mixerVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// %g keeps six significant digits and drops trailing zeros, so 0.2f reads "0.2" and 1.0f reads
// "1".
std::string volumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

struct AudioEngine::Impl {
    std::function<void(const std::string&)> listener;
    // Set even when opening fails, so a machine without a device is not probed again at each call;
    // end() clears it.
    bool triedOpen = false;
    bool opened = false;

    std::unordered_map<std::string, audio::ChunkPtr> effects;
    // Ids are never reused; a channel remembers which id it plays, so an id
    // whose channel has moved on to another sound finds nothing.
    unsigned nextId = 1;
    // A sound that ends by itself leaves its entry here until its channel is reused, so a hit
    // alone does not prove that the sound is still playing.
    std::unordered_map<unsigned, int> channelOfId;
    std::vector<unsigned> idOnChannel;
    float effectsVolume = 1.0f;

    std::unique_ptr<audio::MusicTrack> music;
    std::string musicFile;
    // What the caller asked for, not what is heard: it stays set when a track runs out, until a
    // stop or end().
    bool musicRequested = false;
    bool musicPaused = false;
    float musicVolume = 1.0f;

    void emit(const std::string& line) {
        if (listener) listener(line);
    }

    // Opens the device on first use; without one, calls are only reported.
    bool ready() {
        if (triedOpen) return opened;
        triedOpen = true;
        // Must come before SDL starts its audio, since that is when the drivers are probed.
        audio::quietAlsaWhileSdlProbes();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        opened = true;
        // Sized by the count the mixer really granted. Id 0 marks a channel without a sound, which
        // is why ids start at 1.
        idOnChannel.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
        // Volumes set before the device existed were only stored; they take effect here.
        Mix_Volume(-1, mixerVolume(effectsVolume));
        Mix_VolumeMusic(mixerVolume(musicVolume));
        return true;
    }

    // The cache owns the chunk; the returned pointer holds until the file is unloaded or end()
    // runs.
    Mix_Chunk* effect(const std::string& file) {
        auto it = effects.find(file);
        if (it != effects.end()) return it->second.get();
        audio::ChunkPtr chunk = audio::loadEffect(file);
        if (!chunk) return nullptr; // not cached: a file that appears later still plays
        return effects.emplace(file, std::move(chunk)).first->second.get();
    }

    int startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        int count = static_cast<int>(idOnChannel.size());
        if (channel < 0 && count < kMaxChannels) {
            // When all channels are busy their number doubles, 32 to 64 to 128 to 256, and the
            // play is tried again. At 256 the result stays -1 and the sound is dropped.
            int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
            // New channels start at the mixer's full volume, not at the one set for the others.
            for (int c = count; c < grown; ++c) Mix_Volume(c, mixerVolume(effectsVolume));
            idOnChannel.resize(static_cast<std::size_t>(grown), 0);
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        return channel;
    }

    void bind(unsigned id, int channel) {
        unsigned& owner = idOnChannel[static_cast<std::size_t>(channel)];
        // The channel's former sound has ended, so its id is dropped from the map before the new
        // one takes over. On a fresh channel the owner is 0, which is not in the map.
        channelOfId.erase(owner);
        owner = id;
        channelOfId[id] = channel;
    }

    void unbind(int channel) {
        unsigned& owner = idOnChannel[static_cast<std::size_t>(channel)];
        channelOfId.erase(owner);
        owner = 0;
    }

    // The channel still sounding (or paused on) id's sound, else -1.
    int liveChannel(unsigned id) const {
        if (!opened) return -1;
        auto it = channelOfId.find(id);
        if (it == channelOfId.end()) return -1;
        int channel = it->second;
        // Mix_Playing also counts a paused channel, so a paused sound is still found and can be
        // resumed or stopped.
        if (idOnChannel[static_cast<std::size_t>(channel)] != id || !Mix_Playing(channel)) return -1;
        return channel;
    }

    // The table keeps its length, which must match the mixer's channel count.
    void forgetEffects() {
        channelOfId.clear();
        std::fill(idOnChannel.begin(), idOnChannel.end(), 0u);
    }
};

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : impl_(std::make_unique<Impl>()) {}

// After an explicit end() with no reopening since, this makes no mixer calls, as opened is false.
AudioEngine::~AudioEngine() { end(); }

void AudioEngine::setEventListener(std::function<void(const std::string&)> listener) {
    impl_->listener = std::move(listener);
}

// Asking opens the device if that has not been tried yet.
bool AudioEngine::isSilent() const { return !impl_->ready(); }

// ---- music ----

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    impl_->emit("audio preload " + file);
    if (!impl_->ready() || (impl_->music && impl_->musicFile == file)) return;
    if (impl_->musicRequested) {
        // The track playing now stays; only an idle slot is replaced.
        return;
    }
    impl_->music = audio::loadMusic(file);
    impl_->musicFile = file;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    impl_->emit("audio music play " + file + (loop ? " loop" : ""));
    impl_->musicRequested = true;
    impl_->musicPaused = false;
    if (!impl_->ready()) return;
    // A preloaded or earlier track of the same name is reused. After a failed load music is null,
    // so the next play tries the file again.
    if (!impl_->music || impl_->musicFile != file) {
        Mix_HaltMusic();
        impl_->music = audio::loadMusic(file);
        impl_->musicFile = file;
    }
    // Music takes a number of plays, so once is 1; for effects Mix_PlayChannel takes extra
    // repeats, so once is 0.
    if (impl_->music) Mix_PlayMusic(impl_->music->get(), loop ? -1 : 1);
}

void AudioEngine::stopBackgroundMusic() {
    impl_->emit("audio music stop");
    impl_->musicRequested = false;
    impl_->musicPaused = false;
    if (impl_->opened) Mix_HaltMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    impl_->emit("audio music pause");
    if (impl_->musicRequested) impl_->musicPaused = true;
    if (impl_->opened) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    impl_->emit("audio music resume");
    impl_->musicPaused = false;
    if (impl_->opened) Mix_ResumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (!impl_->musicRequested || impl_->musicPaused) return false;
    // Without a device no track ever runs out, so the request counts as playing until it is
    // stopped or paused.
    if (!impl_->opened) return true;
    return impl_->music && Mix_PlayingMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = clampVolume(volume);
    impl_->emit("audio music volume " + volumeText(impl_->musicVolume));
    if (impl_->opened) Mix_VolumeMusic(mixerVolume(impl_->musicVolume));
}

float AudioEngine::getBackgroundMusicVolume() const { return impl_->musicVolume; }

// ---- effects ----

void AudioEngine::preloadEffect(const std::string& file) {
    impl_->emit("audio preload " + file);
    if (impl_->ready()) impl_->effect(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // Taken before anything can fail, so a missing file or a silent engine still uses up an id.
    unsigned id = impl_->nextId++;
    impl_->emit("audio play " + file + (loop ? " loop" : "") + " id=" + std::to_string(id));
    if (!impl_->ready()) return id;
    if (Mix_Chunk* chunk = impl_->effect(file)) {
        int channel = impl_->startOnFreeChannel(chunk, loop);
        if (channel >= 0) impl_->bind(id, channel);
    }
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    impl_->emit("audio pause id=" + std::to_string(id));
    if (int channel = impl_->liveChannel(id); channel >= 0) Mix_Pause(channel);
}

void AudioEngine::resumeEffect(unsigned id) {
    impl_->emit("audio resume id=" + std::to_string(id));
    if (int channel = impl_->liveChannel(id); channel >= 0) Mix_Resume(channel);
}

void AudioEngine::stopEffect(unsigned id) {
    impl_->emit("audio stop id=" + std::to_string(id));
    if (int channel = impl_->liveChannel(id); channel >= 0) {
        Mix_HaltChannel(channel);
        impl_->unbind(channel);
    }
}

void AudioEngine::pauseAllEffects() {
    impl_->emit("audio pauseall");
    if (impl_->opened) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
    impl_->emit("audio resumeall");
    if (impl_->opened) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
    impl_->emit("audio stopall");
    if (impl_->opened) Mix_HaltChannel(-1);
    impl_->forgetEffects();
}

void AudioEngine::unloadEffect(const std::string& file) {
    impl_->emit("audio unload " + file);
    auto it = impl_->effects.find(file);
    if (it == impl_->effects.end()) return;
    for (std::size_t c = 0; c < impl_->idOnChannel.size(); ++c) {
        int channel = static_cast<int>(c);
        // The mixer remembers a channel's last chunk after it has ended, hence the second test.
        // Channels still using the chunk must be halted before erase frees it.
        if (Mix_GetChunk(channel) == it->second.get() && Mix_Playing(channel)) {
            Mix_HaltChannel(channel);
            impl_->unbind(channel);
        }
    }
    impl_->effects.erase(it);
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = clampVolume(volume);
    impl_->emit("audio effects volume " + volumeText(impl_->effectsVolume));
    if (impl_->opened) Mix_Volume(-1, mixerVolume(impl_->effectsVolume));
}

float AudioEngine::getEffectsVolume() const { return impl_->effectsVolume; }

bool AudioEngine::isEffectPlaying(unsigned id) const {
    int channel = impl_->liveChannel(id);
    return channel >= 0 && !Mix_Paused(channel);
}

bool AudioEngine::isEffectPaused(unsigned id) const {
    int channel = impl_->liveChannel(id);
    return channel >= 0 && Mix_Paused(channel);
}

void AudioEngine::end() {
    Impl& d = *impl_;
    if (d.opened) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Chunks and music are freed while the mixer is still open, and before Mix_Quit unloads
        // the decoders.
        d.effects.clear();
        d.music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Also reached when no device was opened, to reset the request flags. The volumes, the
    // listener and nextId are kept, so ids from before stay stale after a reopening.
    d.effects.clear();
    d.music.reset();
    d.musicFile.clear();
    d.musicRequested = false;
    d.musicPaused = false;
    d.channelOfId.clear();
    d.idOnChannel.clear();
    d.opened = false;
    d.triedOpen = false;
}

} // namespace eng
