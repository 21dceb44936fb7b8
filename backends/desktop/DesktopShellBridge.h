#pragma once

#include "backends/desktop/AdBanner.h"
#include "backends/desktop/BusySpinner.h"
#include "backends/desktop/MailLauncher.h"
#include "shell/bridge/ShellBridge.h"

#include <functional>
#include <string>

namespace desktop {

// The Java shell's jobs done natively. Every call is announced first as
// "bridge NAME ARGS"; a name or signature the Java shell would not have is
// skipped as JNI would skip it.
class DesktopShellBridge : public bridge::ShellBridge {
public:
    struct Config {
        bool headless = true;    // no dialogs, no mail composer: logged only
        bool drawAdFrame = true; // false with --no-ad-frame
        std::string mailProgram = "xdg-email";
        std::function<void(const std::string&)> print; // default: a line on stdout
    };

    explicit DesktopShellBridge(Config config);

    void callVoid(const char* method, const char* signature) override;
    void callBool(const char* method, const char* signature, bool value) override;
    void callString(const char* method, const char* signature, const std::string& value) override;

    const AdBanner& banner() const { return banner_; }
    const BusySpinner& spinner() const { return spinner_; }
    MailLauncher& mail() { return mail_; }

private:
    void announce(const std::string& line);
    void saveToAlbum(const std::string& path);
    void askExit();

    Config config_;
    AdBanner banner_;
    BusySpinner spinner_;
    MailLauncher mail_;
};

} // namespace desktop
