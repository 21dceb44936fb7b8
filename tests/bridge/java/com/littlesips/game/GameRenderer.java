package com.littlesips.game;

// The shell's GLSurfaceView.Renderer tells the engine of each new surface
// from its onSurfaceCreated, on the GL thread with the new context current.
public final class GameRenderer {
    private GameRenderer() {}

    public static native boolean nativeSurfaceCreated();
}
