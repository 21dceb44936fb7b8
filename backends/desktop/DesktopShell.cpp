/*
 * Turns the launch options into a bridge config, with noAdFrame inverted, and gives the new shell
 * to the bridge slot.
 */
#include "backends/desktop/DesktopShell.h"

#include "backends/desktop/DesktopShellBridge.h"

#include <memory>

namespace desktop {

void installDesktopShell(const eng::LaunchOptions& options) {
    DesktopShellBridge::Config config;
    config.headless = options.headless;
    config.drawAdFrame = !options.noAdFrame;
    bridge::installShell(std::make_unique<DesktopShellBridge>(std::move(config)));
}

} // namespace desktop
