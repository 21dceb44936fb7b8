#pragma once

#include "backends/desktop/AdBanner.h"
#include "backends/desktop/BusySpinner.h"
#include "backends/web/WebPage.h"
#include "shell/bridge/ShellBridge.h"

#include <functional>
#include <string>

namespace web {

// The shell's jobs in a browser page. Every call is announced first as
// "bridge NAME ARGS", as the desktop shell does. The banner is the desktop's
// placeholder strip, the exit dialog a "leave?" prompt in the page, the album
// a download of the picture as PNG, and an e-mail a mailto: link with the
// picture offered as a download to attach. A scripted (headless) run asks
// nothing and downloads nothing: the exit dialog answers "stay".
class WebShellBridge : public bridge::ShellBridge {
public:
    struct Config {
        bool headless = true;
        bool drawAdFrame = false;                      // true with --ad-frame
        std::function<void(const std::string&)> print; // default: a line on stdout
    };

    WebShellBridge(Config config, WebPage& page);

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

    const desktop::AdBanner& banner() const { return banner_; }
    const desktop::BusySpinner& spinner() const { return spinner_; }

    // "little-sips-3.png" for ".../3.png".
    static std::string downloadName(const std::string& path);

private:
    void announce(const std::string& call);

    Config config_;
    WebPage& page_;
    desktop::AdBanner banner_;
    desktop::BusySpinner spinner_;
};

} // namespace web
