#pragma once

#include "backends/desktop/AdBanner.h"
#include "backends/desktop/BusySpinner.h"
#include "backends/desktop/MailLauncher.h"
#include "shell/bridge/ShellBridge.h"

#include <functional>
#include <string>

namespace desktop {

// The Java shell's jobs done natively. Every call is announced first as
// "bridge NAME ARGS", NAME being the service's name in the Java shell.
class DesktopShellBridge : public bridge::ShellBridge {
public:
    struct Config {
        bool headless = true;     // no dialogs, no mail composer: logged only
        bool drawAdFrame = false; // true with --ad-frame
        std::string mailProgram = "xdg-email";
        std::function<void(const std::string&)> print; // default: a line on stdout
    };

    explicit DesktopShellBridge(Config config);

    void loadBanner() override;
    void showBanner(bool shown) override;
    void moveBannerDown() override;
    void moveBannerUp() override;
    void loadInterstitial() override;
    void showExitDialog() override;
    void saveScreenshot(const std::string& path) override;
    void saveToAlbum(const std::string& path) override;
    void mailPicture(const std::string& path) override;
    void showBusyIndicator() override;
    void hideBusyIndicator() override;
    bool drawsAdvertPlaceholder() const override { return config_.drawAdFrame; }

    const AdBanner& banner() const { return banner_; }
    const BusySpinner& spinner() const { return spinner_; }
    MailLauncher& mail() { return mail_; }

private:
    void announce(const std::string& call);

    Config config_;
    AdBanner banner_;
    BusySpinner spinner_;
    MailLauncher mail_;
};

} // namespace desktop
