#pragma once

#include "backends/web/WebShellBridge.h"
#include "engine/platform/LaunchOptions.h"

namespace web {

// Installs the browser page's shell as the bridge's shell (web build only).
void installWebShell(const eng::LaunchOptions& options);

} // namespace web
