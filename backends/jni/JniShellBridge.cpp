#include "backends/jni/JniShellBridge.h"

#include "backends/jni/JavaVmHolder.h"
#include "backends/jni/Utf16.h"

#include <cstdio>

namespace jnibridge {

bool clearPendingException(JNIEnv* env, bool describe) {
    if (!env->ExceptionCheck()) return false;
    if (describe) env->ExceptionDescribe(); // prints the trace and clears
    env->ExceptionClear();
    return true;
}

namespace {
// A lookup miss is reported once, by us; its Java exception is only noise.
bool clearLookupFailure(JNIEnv* env) { return clearPendingException(env, false); }
// A shell method that throws is the shell's fault: keep its trace.
void clearCallFailure(JNIEnv* env) { clearPendingException(env, true); }
// The Java bridge class's methods: their signatures by argument.
constexpr const char* kNoArgument = "()V";
constexpr const char* kBoolArgument = "(Z)V";
constexpr const char* kStringArgument = "(Ljava/lang/String;)V";
} // namespace

void JniShellBridge::loadBanner() { callVoid("loadAD", kNoArgument); }
void JniShellBridge::showBanner(bool shown) { callBool("showAD", kBoolArgument, shown); }
void JniShellBridge::moveBannerDown() { callVoid("moveAdDown", kNoArgument); }
void JniShellBridge::moveBannerUp() { callVoid("moveAdTop", kNoArgument); }
void JniShellBridge::loadInterstitial() { callVoid("loadChartBoost", kNoArgument); }
void JniShellBridge::showExitDialog() { callVoid("showExitConfirmDlg", kNoArgument); }
void JniShellBridge::saveScreenshot(const std::string& path) {
    callString("saveScreenToTempFolder", kStringArgument, path);
}
void JniShellBridge::saveToAlbum(const std::string& path) { callString("saveToAlbumWithFile", kStringArgument, path); }
void JniShellBridge::mailPicture(const std::string& path) { callString("shareByEmailWithFile", kStringArgument, path); }
void JniShellBridge::showBusyIndicator() { callVoid("showLoadingIndicator", kNoArgument); }
void JniShellBridge::hideBusyIndicator() { callVoid("hideLoadingIndicator", kNoArgument); }

JniShellBridge::JniShellBridge(const char* className) : className_(className ? className : "") {
    if (JNIEnv* env = currentEnv()) shellClass(env);
}

void JniShellBridge::release(JNIEnv* env) {
    std::lock_guard<std::mutex> lock(mutex_);
    methods_.clear();
    if (class_ && env) env->DeleteGlobalRef(class_);
    class_ = nullptr;
}

// Lookups run outside the lock: loading or initialising the class runs Java
// code, which may call back into the bridge on this thread.
jclass JniShellBridge::shellClass(JNIEnv* env) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (class_) return class_;
    }
    jclass local = env->FindClass(className_.c_str());
    if (clearLookupFailure(env) || !local) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!classMissReported_) std::fprintf(stderr, "bridge: no Java class %s\n", className_.c_str());
        classMissReported_ = true;
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    if (class_) {
        env->DeleteGlobalRef(global); // another thread got there first
    } else {
        class_ = global;
    }
    return class_;
}

bool JniShellBridge::resolve(JNIEnv* env, const char* method, const char* signature, jclass& cls, jmethodID& id) {
    if (!method || !signature) return false;
    cls = shellClass(env);
    if (!cls) return false;
    const std::string key = std::string(method) + " " + signature;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = methods_.find(key);
        if (found != methods_.end()) {
            id = found->second;
            return id != nullptr;
        }
    }
    jmethodID looked = env->GetStaticMethodID(cls, method, signature);
    if (clearLookupFailure(env)) looked = nullptr;
    if (!looked) std::fprintf(stderr, "bridge: no static method %s %s\n", method, signature);
    std::lock_guard<std::mutex> lock(mutex_);
    // The class is pinned by the global reference, so a miss stays a miss.
    id = methods_.emplace(key, looked).first->second;
    return id != nullptr;
}

void JniShellBridge::callVoid(const char* method, const char* signature) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    clearCallFailure(env); // never ours to keep: it would break every JNI call below
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!resolve(env, method, signature, cls, id)) return;
    env->CallStaticVoidMethod(cls, id);
    clearCallFailure(env);
}

void JniShellBridge::callBool(const char* method, const char* signature, bool value) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    clearCallFailure(env); // never ours to keep: it would break every JNI call below
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!resolve(env, method, signature, cls, id)) return;
    env->CallStaticVoidMethod(cls, id, static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
    clearCallFailure(env);
}

void JniShellBridge::callString(const char* method, const char* signature, const std::string& value) {
    JNIEnv* env = currentEnv();
    if (!env) return;
    clearCallFailure(env); // never ours to keep: it would break every JNI call below
    jclass cls = nullptr;
    jmethodID id = nullptr;
    if (!resolve(env, method, signature, cls, id)) return;
    const std::u16string utf16 = utf8ToUtf16(value);
    if (utf16.size() > 0x7FFFFFFF) return;
    jstring text = env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (clearLookupFailure(env) || !text) return;
    env->CallStaticVoidMethod(cls, id, text);
    clearCallFailure(env);
    // A native thread has no Java frame to free its local references.
    env->DeleteLocalRef(text);
}

} // namespace jnibridge
