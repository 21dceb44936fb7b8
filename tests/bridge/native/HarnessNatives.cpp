// Test-only native methods of com.littlesips.harness.BridgeHarness: they
// drive the wrappers and expose the state the harness checks.

#include "backends/jni/JniShellBridge.h"
#include "engine/base/Log.h"
#include "engine/base/MainLoopQueue.h"
#include "engine/platform/gl/GLContext.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "shell/bridge/PXJni.h"
#include "shell/bridge/ShellBridge.h"

#include <jni.h>

#include <cstdint>
#include <memory>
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

// The GL thread's side: a context standing for the surface's, a renderer
// on it, and a render target with a drawing in it.
struct Surface {
    std::unique_ptr<eng::GLContext> context;
    std::unique_ptr<eng::Renderer> renderer;
    eng::RefPtr<eng::RenderTexture> drawing;
};
Surface g_surface;

std::uint64_t digest(const eng::Image& img) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : img.pixels) h = (h ^ b) * 1099511628211ull;
    return img.empty() ? 0 : h;
}

} // namespace

extern "C" {

// The game's start on the first surface: the context, the renderer, and a
// few dabs drawn into a target. The digest of the target's pixels.
JNIEXPORT jlong JNICALL Java_com_littlesips_harness_BridgeHarness_drawOnSurface(JNIEnv*, jclass) {
    g_surface.context = eng::createHeadlessGLContext(64, 64);
    if (!g_surface.context || !g_surface.context->makeCurrent()) return 0;
    g_surface.renderer = eng::Renderer::create();
    if (!g_surface.renderer) return 0;
    eng::attachRendererToDirector(g_surface.renderer.get());
    const std::uint8_t px[16] = {255, 0, 0, 255, 0, 128, 0, 255, 0, 0, 200, 200, 90, 90, 90, 255};
    eng::RefPtr<eng::Sprite> dab(eng::Sprite::createWithTexture(eng::Texture2D::createWithPremultipliedRGBA(px, 2, 2)));
    g_surface.drawing = eng::RefPtr<eng::RenderTexture>(eng::RenderTexture::create(16, 16));
    if (!dab || !g_surface.drawing) return 0;
    for (int i = 0; i < 6; ++i) {
        dab->setPosition(eng::Vec2(2.0f + 2 * i, 3.0f + i));
        g_surface.drawing->drawNode(dab.get());
    }
    return static_cast<jlong>(digest(g_surface.drawing->readPixels()));
}

// The surface destroyed and a new one made current, as Android does
// behind the game's back on the way to the background and back.
JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_replaceSurface(JNIEnv*, jclass) {
    g_surface.context.reset();
    g_surface.context = eng::createHeadlessGLContext(64, 64);
}

JNIEXPORT jlong JNICALL Java_com_littlesips_harness_BridgeHarness_drawingDigest(JNIEnv*, jclass) {
    return g_surface.drawing ? static_cast<jlong>(digest(g_surface.drawing->readPixels())) : 0;
}

JNIEXPORT void JNICALL Java_com_littlesips_harness_BridgeHarness_endSurface(JNIEnv*, jclass) {
    g_surface.drawing.reset();
    eng::attachRendererToDirector(nullptr);
    g_surface.renderer.reset();
    g_surface.context.reset();
}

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
