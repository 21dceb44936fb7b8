#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

// Background music and sound effects (SDL2_mixer), files looked up in the
// resource folder. A missing or undecodable file is ignored: playing it
// still returns an id, which does nothing. When no audio device can be
// opened the engine keeps working silently and still reports every call.
//
// Effect ids are unique for the life of the process, so an id kept after
// its sound ended never touches a sound started later on the same channel.
//
// Every request is reported to the event listener as one line, for tests
// and the script driver:
//   audio preload game.mp3            audio play drink.mp3 loop id=7
//   audio play sub_button.wav id=8    audio pause id=7 / resume id=7 / stop id=7
//   audio pauseall / resumeall / stopall
//   audio unload drink.mp3            audio effects volume 0.5
//   audio music play game.mp3 loop    audio music stop / pause / resume
//   audio music volume 0.2
//
// Main thread only.
class AudioEngine {
public:
    static AudioEngine& instance();
    ~AudioEngine();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Started, not paused and not yet finished.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume); // clamped to 0..1
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // Stops the file's sounds and drops its decoded data.
    void unloadEffect(const std::string& file);
    void setEffectsVolume(float volume); // clamped to 0..1
    float getEffectsVolume() const;

    // State of the sound started under id (false for stale or silent ids).
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;

    // True when no device could be opened and nothing is heard.
    bool isSilent() const;

    void setEventListener(std::function<void(const std::string&)> listener);

    // Stops everything, frees the decoded sounds and closes the device. Call
    // before SDL_Quit; the next call reopens it.
    void end();

private:
    AudioEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
