// Test-only native methods of com.littlesips.harness.BridgeHarness: they
// drive the wrappers and expose the state the harness checks.

#include "backends/jni/JniShellBridge.h"
#include "engine/base/Log.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/bridge/PXJni.h"
#include "shell/bridge/ShellBridge.h"

#include <jni.h>

#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// countMarkers() compares whole lines with this, so a line with extra text around it would not
// count.
constexpr const char* kSaveMarker = ">>>>>>pictureDidSave";

// Guards g_lines, because the log sink runs on whichever thread logs.
std::mutex g_mutex;
// Each line is kept with the thread that logged it, which lets the harness check where a report
// ran. Nothing here empties the list, so counts carry on across setUp calls.
std::vector<std::pair<std::string, std::thread::id>> g_lines;

// Java hands strings over as UTF-8 bytes, exactly as the game holds them.
std::string bytes(JNIEnv* env, jbyteArray array) {
    // The length comes from the array and not from a terminator, so embedded zero bytes survive.
    // The array must not be null.
    const jsize n = env->GetArrayLength(array);
    std::string out(static_cast<std::size_t>(n), '\0');
    env->GetByteArrayRegion(array, 0, n, reinterpret_cast<jbyte*>(out.data()));
    return out;
}

// The two bools are compared for equality, so true counts the caller's own markers and false those
// of other threads. With markers from threads A, A and B, a call on A gives 2 for true and 1 for
// false.
int countMarkers(bool onThisThread) {
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (const auto& [line, thread] : g_lines) {
        if (line == kSaveMarker && (thread == std::this_thread::get_id()) == onThisThread) ++n;
    }
    return n;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_setUp(JNIEnv* env, jclass, jbyteArray dir) {
    eng::FileUtils::instance().setWritablePath(bytes(env, dir));
    eng::SettingsStore::instance().reset();
    // The sink captures nothing and touches only globals, so it can stay installed after this call
    // returns.
    eng::setLogSink([](const std::string& line) {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_lines.emplace_back(line, std::this_thread::get_id());
    });
}

// Calls the wrappers in a fixed order, showAD with both values, and passes the same path to the
// three calls that take one.
JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_triggerEveryWrapper(JNIEnv* env, jclass,
                                                                                     jbyteArray utf8Path) {
    const std::string path = bytes(env, utf8Path);
    PXAD::loadAD();
    PXAD::showAD(true);
    PXAD::showAD(false);
    PXAD::setADPostionDown();
    PXAD::setADPostionUp();
    PXJni::showExitConfirmDlg();
    PXSharers::screenToTempFolder(path);
    PXSharers::saveToAlbumWithFile(path);
    PXSharers::shareByEmailWithFile(path);
    PXLoadingIndicator::showLoadingIndicator();
    PXLoadingIndicator::hideLoadingIndicator();
    PXSpread::loadChartBoost();
    PXSpread::saveStartGameFlurryEvent();
    PXSpread::saveDrawEvent();
}

JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_triggerFromNativeThread(JNIEnv*, jclass) {
    // A new std::thread starts without being attached to the Java VM, so the call cannot rely on a
    // ready JNIEnv. The join makes sure it has finished before Java looks at the result.
    std::thread([] { PXAD::showAD(true); }).join();
}

JNIEXPORT jboolean JNICALL Java_com_littlesips_harness_BridgeHarness_callAfterThrow(JNIEnv* env, jclass) {
    PXAD::setADPostionUp(); // the harness makes this one throw
    // Checked at once, because a pending exception stays set until it is cleared and most JNI
    // functions must not be called meanwhile. The loadAD() that follows shows whether the next
    // call still gets through.
    const bool pending = env->ExceptionCheck();
    PXAD::loadAD();
    return (pending || env->ExceptionCheck()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_littlesips_harness_BridgeHarness_callMissing(JNIEnv* env, jclass) {
    // Collects the state after each group of failed lookups; JNI raises NoSuchMethodError when a
    // name and signature do not match. One exception left pending at a checkpoint makes the result
    // true.
    bool pending = false;
    // The installed shell's raw calls: what a typed call could never ask for.
    if (auto* shell = dynamic_cast<jnibridge::JniShellBridge*>(bridge::currentShell())) {
        shell->callVoid("noSuchMethod", "()V");
        pending |= env->ExceptionCheck();
        shell->callVoid("showAD", "()V"); // right name, wrong signature
        pending |= env->ExceptionCheck();
        shell->callString("noSuchMethod", "(Ljava/lang/String;)V", "x"); // cached miss, asked again
        shell->callVoid("noSuchMethod", "()V");
        pending |= env->ExceptionCheck();
    }
    // A separate bridge on a class that does not exist, so here the class lookup fails rather than
    // the method lookup. The installed shell is untouched and is used again by the loadAD() below.
    jnibridge::JniShellBridge missing("com/littlesips/game/NoSuchShell");
    missing.callVoid("loadAD", "()V");
    pending |= env->ExceptionCheck();
    missing.release(env);
    PXAD::loadAD();
    return (pending || env->ExceptionCheck()) ? JNI_TRUE : JNI_FALSE;
}

// Reads the queue length without running anything, so the harness can tell a report that is
// waiting from one that has been delivered.
JNIEXPORT jint JNICALL Java_com_littlesips_harness_BridgeHarness_pendingOnMainLoop(JNIEnv*, jclass) {
    return static_cast<jint>(eng::MainLoopQueue::instance().pending());
}

JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_runMainLoop(JNIEnv*, jclass) {
    eng::MainLoopQueue::instance().runPending();
}

JNIEXPORT jint JNICALL Java_com_littlesips_harness_BridgeHarness_cakePicture(JNIEnv*, jclass) {
    return eng::SettingsStore::instance().getIntegerForKey("CAKE_PICTURE", 0);
}

// Unlike cakePicture, this gives the value that was really written out: a number held only in
// memory would come back as its older stored value, or 0 if there was none.
JNIEXPORT jint JNICALL Java_com_littlesips_harness_BridgeHarness_cakePictureOnDisk(JNIEnv*, jclass) {
    auto& settings = eng::SettingsStore::instance();
    settings.reset(); // forget memory: read the file again
    return settings.getIntegerForKey("CAKE_PICTURE", 0);
}

JNIEXPORT jint JNICALL Java_com_littlesips_harness_BridgeHarness_markersOnThisThread(JNIEnv*, jclass) {
    return countMarkers(true);
}

JNIEXPORT jint JNICALL Java_com_littlesips_harness_BridgeHarness_markersElsewhere(JNIEnv*, jclass) {
    return countMarkers(false);
}

} // extern "C"
