/*
 * Runs the external lame program, found through PATH, and blocks until it ends. A failed start, a
 * signal or a nonzero exit code becomes a runtime_error.
 */
#include "Encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace soundgen {

void encodeMp3(const std::string& wavPath, const std::string& mp3Path, int kbps) {
    const std::string rate = std::to_string(kbps);
    std::vector<std::string> args = {"lame",       "--quiet", "--cbr",          "-b",    rate,   "-m", "m", "-q", "2",
                                     "--resample", "44.1",    "--noreplaygain", wavPath, mp3Path};
    std::vector<char*> argv;
    // These pointers borrow from args, which must stay unchanged until the spawn returns; the null
    // added below ends the list.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run lame (is it installed? see scripts/setup)");
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("lame failed on " + wavPath);
}

} // namespace soundgen
