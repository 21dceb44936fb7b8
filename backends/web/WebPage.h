#pragma once

#include <string>

namespace web {

// What the browser page around the game does for the shell: its dialogs and
// downloads (backends/web/page talks to the page's script).
class WebPage {
public:
    virtual ~WebPage() = default;
    // A "leave the game?" prompt over the canvas; the game runs on meanwhile
    // and stops only if the player chooses to leave.
    virtual void askToLeave() = 0;
    // Offers the file as a download named downloadName. False when the file
    // cannot be read.
    virtual bool offerDownload(const std::string& path, const std::string& downloadName) = 0;
    // A panel with a mailto: link for a new mail and the picture offered as a
    // download to attach to it.
    virtual void offerMail(const std::string& path, const std::string& downloadName) = 0;
};

// The page of the running program (web build only).
WebPage& thePage();

} // namespace web
