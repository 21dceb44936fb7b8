#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace desktop {

// Starts the desktop's mail composer on an attachment without a shell:
// "PROGRAM --attach FILE" by posix_spawnp, so no character of the path is
// ever interpreted. Children are reaped on later launches and at the end.
class MailLauncher {
public:
    explicit MailLauncher(std::string program = "xdg-email") : program_(std::move(program)) {}
    ~MailLauncher();
    MailLauncher(const MailLauncher&) = delete;
    MailLauncher& operator=(const MailLauncher&) = delete;

    // False when the program could not be started.
    bool launch(const std::string& attachment);
    // Waits for every child started so far (tests; the end of the program).
    void waitForChildren();

private:
    void reapFinished();

    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace desktop
