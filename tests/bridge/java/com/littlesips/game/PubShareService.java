package com.littlesips.game;

// The shell's album service reports a save through this native method.
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave(int ok);
}
