/*
 * Owns the one installed shell; installing another destroys the previous one, so a pointer from
 * currentShell must not outlive that.
 */
#include "shell/bridge/ShellBridge.h"

namespace bridge {
namespace {
std::unique_ptr<ShellBridge>& slot() {
    static std::unique_ptr<ShellBridge> shell;
    return shell;
}
} // namespace

ShellBridge* currentShell() { return slot().get(); }
void installShell(std::unique_ptr<ShellBridge> shell) { slot() = std::move(shell); }

} // namespace bridge
