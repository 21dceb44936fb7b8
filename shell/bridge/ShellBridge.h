#pragma once

#include <memory>
#include <string>

namespace bridge {

// The platform shell's services, one call each. Every call is
// fire-and-forget: a shell that cannot do one skips it. The JNI backend
// forwards each call to the Java shell; the desktop backend does the same
// jobs natively.
class ShellBridge {
public:
    virtual ~ShellBridge() = default;

    // The advert banner: loaded once at launch, then shown, hidden and
    // moved between the window's bottom and top edges.
    virtual void loadBanner() = 0;
    virtual void showBanner(bool shown) = 0;
    virtual void moveBannerDown() = 0;
    virtual void moveBannerUp() = 0;
    // The full-screen interstitial advert.
    virtual void loadInterstitial() = 0;

    // Asks the player whether to quit; the game keeps running either way.
    virtual void showExitDialog() = 0;

    // The frame on screen written as PNG to the path.
    virtual void saveScreenshot(const std::string& path) = 0;
    // A copy of the picture into the photo album; the shell reports the
    // outcome later through PXSharers::postPictureDidSave.
    virtual void saveToAlbum(const std::string& path) = 0;
    // A new mail with the picture attached.
    virtual void mailPicture(const std::string& path) = 0;

    virtual void showBusyIndicator() = 0;
    virtual void hideBusyIndicator() = 0;

    // Whether the game marks where the banner goes, for layout work. Only
    // where the shell asks for it: the space stays free either way.
    virtual bool drawsAdvertPlaceholder() const { return false; }
};

// The installed shell; calls go nowhere until one is installed.
ShellBridge* currentShell();
void installShell(std::unique_ptr<ShellBridge> shell);

} // namespace bridge
