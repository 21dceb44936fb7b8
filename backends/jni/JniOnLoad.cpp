// The library's entry points for the Java runtime.

#include "backends/jni/JavaVmHolder.h"
#include "backends/jni/JniShellBridge.h"
#include "shell/bridge/PXJni.h"

#include <memory>
#include <utility>

namespace {
// The shell installed at load, owned by the bridge's slot.
jnibridge::JniShellBridge* g_installed = nullptr;
} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jnibridge::setJavaVM(vm);
    auto shell = std::make_unique<jnibridge::JniShellBridge>(jnibridge::JniShellBridge::kShellClass);
    g_installed = shell.get();
    bridge::installShell(std::move(shell));
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (g_installed && bridge::currentShell() == g_installed && vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        g_installed->release(static_cast<JNIEnv*>(env));
        bridge::installShell(nullptr);
    }
    g_installed = nullptr;
    jnibridge::setJavaVM(nullptr);
}

// PubShareService.pictureDidSave(int): the shell's report on an album save,
// from whichever thread the shell uses; the game handles it on its main loop.
JNIEXPORT void JNICALL Java_com_littlesips_game_PubShareService_pictureDidSave(JNIEnv* /*env*/, jobject /*self*/,
                                                                               jint ok) {
    PXSharers::postPictureDidSave(static_cast<int>(ok));
}

} // extern "C"
