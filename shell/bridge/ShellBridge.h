#pragma once

#include <memory>
#include <string>

namespace bridge {

// The platform shell, reached through static methods of its bridge class.
// Every call is fire-and-forget: a shell that lacks the method skips it.
// The JNI backend forwards each call to Java as it stands; the desktop
// backend does the same jobs natively.
class ShellBridge {
public:
    virtual ~ShellBridge() = default;
    virtual void callVoid(const char* method, const char* signature) = 0;
    virtual void callBool(const char* method, const char* signature, bool value) = 0;
    virtual void callString(const char* method, const char* signature, const std::string& value) = 0;
};

// The installed shell; calls go nowhere until one is installed.
ShellBridge* currentShell();
void installShell(std::unique_ptr<ShellBridge> shell);

} // namespace bridge
