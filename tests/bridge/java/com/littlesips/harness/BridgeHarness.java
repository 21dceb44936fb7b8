package com.littlesips.harness;

import com.littlesips.game.GameRenderer;
import com.littlesips.game.PXJni;
import com.littlesips.game.PubShareService;

import java.io.File;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;

// Loads the game's library into a real JVM and checks both directions of
// the bridge. Usage: BridgeHarness /path/to/libbridge_harness.so
public final class BridgeHarness {
    // Test-only entry points of the harness library.
    static native void setUp(byte[] writableDir);         // UTF-8
    static native void triggerEveryWrapper(byte[] path);  // UTF-8
    static native void triggerFromNativeThread();
    static native boolean callAfterThrow();      // true when an exception was left pending
    static native boolean callMissing();         // true when an exception was left pending
    static native int pendingOnMainLoop();
    static native void runMainLoop();
    static native int cakePicture();
    static native int cakePictureOnDisk();
    static native int markersOnThisThread();
    static native int markersElsewhere();
    static native long drawOnSurface();   // digest of a drawing in a render target, 0 on failure
    static native void replaceSurface();
    static native long drawingDigest();
    static native void endSurface();

    private static int checks = 0;
    private static final List<String> failures = new ArrayList<>();

    private static byte[] utf8(String s) { return s.getBytes(StandardCharsets.UTF_8); }

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) failures.add(what);
    }

    private static void checkEquals(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
    }

    private static void reportFromThreads(int threads, int perThread, int ok) throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread th = new Thread(() -> {
                for (int i = 0; i < perThread; ++i) PubShareService.pictureDidSave(ok);
            }, "shell-" + t);
            th.start();
            started.add(th);
        }
        for (Thread th : started) th.join();
    }

    public static void main(String[] args) throws Exception {
        if (args.length != 1) {
            System.err.println("usage: BridgeHarness LIBRARY");
            System.exit(2);
        }
        System.load(new File(args[0]).getAbsolutePath());
        Path writable = Files.createTempDirectory("bridge-harness");
        try {
            run(writable);
        } finally {
            try (var files = Files.walk(writable)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
        if (!failures.isEmpty()) {
            for (String f : failures) System.out.println("FAIL " + f);
            System.exit(1);
        }
        // A normal return: the JVM only ends once every attached native thread has detached.
        System.out.println("bridge harness: " + checks + " checks passed");
    }

    private static void run(Path writable) throws Exception {
        setUp(utf8(writable.toString() + "/"));

        // Every wrapper reaches its Java method with the exact name and arguments.
        String path = "/data/Little Sips/\u00fc \u5199\u771f \uD83C\uDF79/screen.png";
        triggerEveryWrapper(utf8(path));
        checkEquals(Arrays.asList(
                "loadAD", "showAD true", "showAD false", "moveAdDown", "moveAdTop", "showExitConfirmDlg",
                "saveScreenToTempFolder " + path, "saveToAlbumWithFile " + path, "shareByEmailWithFile " + path,
                "showLoadingIndicator", "hideLoadingIndicator", "loadChartBoost"),
                PXJni.takeCalls(), "wrapper calls");
        PXJni.takeThreads();

        // A thread the JVM has never seen is attached for the call.
        triggerFromNativeThread();
        checkEquals(Arrays.asList("showAD true"), PXJni.takeCalls(), "call from a native thread");
        List<String> threads = PXJni.takeThreads();
        check(threads.size() == 1 && !threads.get(0).equals(Thread.currentThread().getName()),
              "native thread call ran on its own thread: " + threads);

        // A throwing shell method does not poison the next call.
        PXJni.throwIn = "moveAdTop";
        System.err.println("bridge harness: a trace of an IllegalStateException in moveAdTop is expected next");
        check(!callAfterThrow(), "exception left pending after a throwing shell method");
        checkEquals(Arrays.asList("moveAdTop", "loadAD"), PXJni.takeCalls(), "calls around a throw");

        // Missing methods, a wrong signature and a missing class are skipped.
        check(!callMissing(), "exception left pending after a missing method or class");
        checkEquals(Arrays.asList("loadAD"), PXJni.takeCalls(), "calls around missing methods");

        // pictureDidSave from the shell's threads: nothing happens until the main loop runs.
        checkEquals(0, cakePicture(), "CAKE_PICTURE on a fresh install");
        reportFromThreads(1, 1, 1);
        checkEquals(0, cakePicture(), "CAKE_PICTURE before the main loop ran");
        checkEquals(1, pendingOnMainLoop(), "tasks handed to the main loop");
        checkEquals(0, markersElsewhere(), "pictureDidSave ran off the main loop");
        runMainLoop();
        checkEquals(1, cakePicture(), "CAKE_PICTURE after a successful save");
        checkEquals(1, cakePictureOnDisk(), "CAKE_PICTURE flushed to the settings file");
        checkEquals(1, markersOnThisThread(), "pictureDidSave markers on the main loop");

        reportFromThreads(1, 1, 0);
        checkEquals(1, pendingOnMainLoop(), "failure report handed to the main loop");
        runMainLoop();
        checkEquals(1, cakePicture(), "CAKE_PICTURE after a failed save");
        checkEquals(2, markersOnThisThread(), "failure report logged on the main loop");

        // Many reports at once from several threads: none is lost.
        reportFromThreads(4, 25, 1);
        checkEquals(100, pendingOnMainLoop(), "concurrent reports queued");
        runMainLoop();
        checkEquals(101, cakePicture(), "CAKE_PICTURE after 100 concurrent successes");
        checkEquals(101, cakePictureOnDisk(), "CAKE_PICTURE on disk after concurrent successes");
        checkEquals(0, markersElsewhere(), "pictureDidSave ran off the main loop");

        checkSurfaces();
    }

    // A new GL surface, as onSurfaceCreated reports it: the first one only
    // tells the engine there is a context; after another the drawing is back.
    private static void checkSurfaces() {
        check(GameRenderer.nativeSurfaceCreated(), "first surface");
        long drawn = drawOnSurface();
        check(drawn != 0, "drawing on the first surface");
        replaceSurface();
        check(GameRenderer.nativeSurfaceCreated(), "restored on a new surface");
        checkEquals(drawn, drawingDigest(), "the drawing after a new surface");
        replaceSurface();
        check(GameRenderer.nativeSurfaceCreated(), "restored on a third surface");
        checkEquals(drawn, drawingDigest(), "the drawing after a third surface");
        endSurface();
    }
}
