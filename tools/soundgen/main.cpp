// soundgen --out DIR [--jobs N] [--wav] [--list]
// Synthesises every packaged sound into DIR. ".mp3" names are encoded with
// lame; --wav also keeps their 16-bit sources (DIR/<name>.wav) for listening.
#include "Encoder.h"
#include "Sounds.h"
#include "Wav.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The size test must come first: for a shorter string the subtraction would wrap round and compare
// would throw.
bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Runs on a worker thread, at the same time as other sounds, so recipes must not share changing
// state.
void make(const soundgen::SoundFile& sound, const fs::path& out, bool keepWav) {
    const soundgen::Samples samples = sound.make();
    const fs::path target = out / sound.name;
    if (endsWith(sound.name, ".wav")) {
        soundgen::writeWav(target.string(), samples);
        return;
    }
    // The suffix is added to the full name, so game.mp3 goes through game.mp3.wav and cannot
    // overwrite a sound called game.wav.
    const fs::path source = out / (sound.name + ".wav");
    soundgen::writeWav(source.string(), samples);
    // The music is long and heard most: it gets the higher rate.
    soundgen::encodeMp3(source.string(), target.string(), sound.name == "game.mp3" ? 112 : 80);
    // Reached only if encoding did not throw; after a failure the source stays on disk.
    if (!keepWav) fs::remove(source);
}

// Returns 2 so a bad command line can be told from failed sounds, which exit with 1.
int usage() {
    std::fprintf(stderr, "usage: soundgen --out DIR [--jobs N] [--wav] [--list]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    fs::path out;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool keepWav = false, list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that lacks its value falls through to usage(). For --jobs, zero, negative or
        // non-numeric text ends up as one worker.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--jobs" && i + 1 < argc) jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (a == "--wav") keepWav = true;
        else if (a == "--list") list = true;
        else return usage();
    }
    const auto& sounds = soundgen::catalogue();
    // Listing comes before the --out check, so it needs no directory and creates none.
    if (list) {
        for (const auto& s : sounds) std::printf("%s\n", s.name.c_str());
        return 0;
    }
    if (out.empty()) return usage();
    fs::create_directories(out);

    const auto start = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto worker = [&] {
        // The atomic post-increment hands each index to exactly one worker, and a slow sound holds
        // up only its own thread. The try sits inside the loop because an exception leaving a
        // thread would end the program; this way the remaining sounds still get made.
        for (size_t i; (i = next++) < sounds.size();) {
            try {
                make(sounds[i], out, keepWav);
            } catch (const std::exception& e) {
                ++failures;
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "soundgen: %s: %s\n", sounds[i].name.c_str(), e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    // No more threads than sounds: 8 jobs for 3 sounds start 3.
    for (unsigned t = 0; t < std::min<size_t>(jobs, sounds.size()); ++t) threads.emplace_back(worker);
    // The workers use main's locals by reference, so all must finish before failures is read and
    // those locals go away.
    for (std::thread& t : threads) t.join();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soundgen: %zu sounds in %.1f s\n", sounds.size(), secs);
    return failures ? 1 : 0;
}
