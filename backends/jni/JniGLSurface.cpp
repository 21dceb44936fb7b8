// The Java shell's GL surface: its GLSurfaceView.Renderer's onSurfaceCreated
// calls GameRenderer.nativeSurfaceCreated on the GL thread, the surface's
// new EGL context current. Android takes the old context away with the
// old surface (in the background) without a word, so a surface after the
// first means everything the engine held in GL is gone and is made again.

#include "engine/render/GLContextLoss.h"
#include "engine/render/GLContextPresence.h"
#include "engine/render/Renderer.h"

#include <jni.h>

extern "C" {

// True when the engine is ready to draw in the new context.
JNIEXPORT jboolean JNICALL Java_com_littlesips_game_GameRenderer_nativeSurfaceCreated(JNIEnv* /*env*/, jclass /*cls*/) {
    // The first surface: the renderer is made on it when the game starts.
    if (!eng::Renderer::live()) {
        eng::gl::setContextCurrent(true);
        return JNI_TRUE;
    }
    eng::gl::contextLost();
    eng::gl::setContextCurrent(true);
    return eng::gl::contextRestored() ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
