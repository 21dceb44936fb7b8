#include "backends/jni/JavaVmHolder.h"

#include <atomic>

namespace jnibridge {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread this library attached, when the thread ends; a thread
// that Java attached itself is left alone.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

} // namespace

void setJavaVM(JavaVM* vm) { g_vm = vm; }
JavaVM* javaVM() { return g_vm; }

JNIEnv* currentEnv() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) return nullptr;
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    const jint rc = vm->AttachCurrentThread(&attached, nullptr);
#else
    const jint rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (rc != JNI_OK || !attached) return nullptr;
    t_attached.vm = vm;
    return attached;
}

} // namespace jnibridge
