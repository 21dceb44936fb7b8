package com.littlesips.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the app's bridge class: records every call the library makes.
public final class PXJni {
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();
    // The next call to this method records itself, then throws.
    public static volatile String throwIn = null;

    private PXJni() {}

    private static synchronized void record(String name, String args) {
        calls.add(args == null ? name : name + " " + args);
        threads.add(Thread.currentThread().getName());
        if (name.equals(throwIn)) {
            throwIn = null;
            throw new IllegalStateException("thrown by the harness in " + name);
        }
    }

    public static synchronized List<String> takeCalls() {
        List<String> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }

    public static synchronized List<String> takeThreads() {
        List<String> out = new ArrayList<>(threads);
        threads.clear();
        return out;
    }

    public static void loadAD() { record("loadAD", null); }
    public static void showAD(boolean show) { record("showAD", Boolean.toString(show)); }
    public static void moveAdDown() { record("moveAdDown", null); }
    public static void moveAdTop() { record("moveAdTop", null); }
    public static void showExitConfirmDlg() { record("showExitConfirmDlg", null); }
    public static void saveScreenToTempFolder(String path) { record("saveScreenToTempFolder", path); }
    public static void saveToAlbumWithFile(String path) { record("saveToAlbumWithFile", path); }
    public static void shareByEmailWithFile(String path) { record("shareByEmailWithFile", path); }
    public static void showLoadingIndicator() { record("showLoadingIndicator", null); }
    public static void hideLoadingIndicator() { record("hideLoadingIndicator", null); }
    public static void loadChartBoost() { record("loadChartBoost", null); }
}
