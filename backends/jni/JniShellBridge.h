#pragma once

#include "shell/bridge/ShellBridge.h"

#include <jni.h>

#include <map>
#include <mutex>
#include <string>

namespace jnibridge {

// The shell's services as static methods of one Java class (the app's
// bridge class, kShellClass): each typed call goes to its method by name
// and signature. The class is held as a global reference and method ids
// are cached; a missing class or method skips the call. No Java exception
// outlives a call.
class JniShellBridge : public bridge::ShellBridge {
public:
    // Looks the class up now: on Android only a thread that came from Java
    // (JNI_OnLoad's) sees the app's classes, later native threads do not.
    explicit JniShellBridge(const char* className);
    // Touches no JNI: at process exit the VM may already be gone.
    ~JniShellBridge() override = default;
    // Drops the class reference while the VM still runs (JNI_OnUnload).
    void release(JNIEnv* env);

    JniShellBridge(const JniShellBridge&) = delete;
    JniShellBridge& operator=(const JniShellBridge&) = delete;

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

    // One static method of the class by name and signature: "()V", "(Z)V"
    // or "(Ljava/lang/String;)V".
    void callVoid(const char* method, const char* signature);
    void callBool(const char* method, const char* signature, bool value);
    void callString(const char* method, const char* signature, const std::string& value);

    static constexpr const char* kShellClass = "com/littlesips/game/PXJni";

private:
    // The class and the method, or false (the call is skipped).
    bool resolve(JNIEnv* env, const char* method, const char* signature, jclass& cls, jmethodID& id);
    jclass shellClass(JNIEnv* env);

    std::string className_;
    std::mutex mutex_;
    jclass class_ = nullptr; // global reference
    bool classMissReported_ = false;
    std::map<std::string, jmethodID> methods_; // "name signature"; null = missing
};

// Clears a pending exception, printing its trace when asked; true when
// there was one.
bool clearPendingException(JNIEnv* env, bool describe);

} // namespace jnibridge
