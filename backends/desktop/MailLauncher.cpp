/*
 * Starts the mail program as a child process and remembers its pid until it has been reaped. Each
 * launch first clears out children that have ended, so they don't pile up as zombies during a long
 * session.
 */
#include "backends/desktop/MailLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace desktop {

MailLauncher::~MailLauncher() {
    // Never block the exit on a composer window: reap what has ended.
    reapFinished();
}

bool MailLauncher::launch(const std::string& attachment) {
    reapFinished();
    std::string attach = "--attach";
    // The list must end with a null pointer, and it only borrows the strings, which all outlive
    // the spawn call.
    std::vector<char*> argv{program_.data(), attach.data(), const_cast<char*>(attachment.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno is described below.
    const int rc = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        std::fprintf(stderr, "bridge: cannot start %s: %s\n", program_.c_str(), std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void MailLauncher::reapFinished() {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) {
                                       int status = 0;
                                       // WNOHANG gives 0 for a child still running, which stays
                                       // listed. ECHILD means there is nothing left to wait for,
                                       // so that pid is dropped too.
                                       const pid_t r = ::waitpid(pid, &status, WNOHANG);
                                       return r == pid || (r < 0 && errno == ECHILD);
                                   }),
                    children_.end());
}

void MailLauncher::waitForChildren() {
    for (pid_t pid : children_) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
    children_.clear();
}

} // namespace desktop
