#pragma once

#include "engine/platform/LaunchOptions.h"

namespace desktop {

// Installs the native desktop shell as the bridge's shell: the jobs the
// Java shell does on Android, done on Linux (or logged when headless).
void installDesktopShell(const eng::LaunchOptions& options);

} // namespace desktop
