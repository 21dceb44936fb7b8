#pragma once

#include <jni.h>

namespace jnibridge {

// The VM the library was loaded into, kept by JNI_OnLoad.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment, attaching the thread when the VM does
// not know it yet (it is then detached when the thread ends). Null when no
// VM is kept or attaching fails.
JNIEnv* currentEnv();

} // namespace jnibridge
