/*
 * Turns each call on the platform shell into one line of text and appends it to a vector owned by
 * the test. A test can then compare the whole sequence, order and arguments included, with the
 * strings it expects.
 */
#pragma once

#include "shell/bridge/ShellBridge.h"

#include <string>
#include <vector>

namespace test_support {

// A platform shell that records each call as the desktop shell logs it
// ("showAD 1", "saveToAlbumWithFile PATH"), without doing anything.
class RecordingShell : public bridge::ShellBridge {
public:
    explicit RecordingShell(std::vector<std::string>& calls) : calls_(calls) {}
    void loadBanner() override { record("loadAD"); }
    void showBanner(bool shown) override { record(shown ? "showAD 1" : "showAD 0"); }
    void moveBannerDown() override { record("moveAdDown"); }
    void moveBannerUp() override { record("moveAdTop"); }
    void loadInterstitial() override { record("loadChartBoost"); }
    void showExitDialog() override { record("showExitConfirmDlg"); }
    void saveScreenshot(const std::string& path) override { record("saveScreenToTempFolder " + path); }
    void saveToAlbum(const std::string& path) override { record("saveToAlbumWithFile " + path); }
    void mailPicture(const std::string& path) override { record("shareByEmailWithFile " + path); }
    void showBusyIndicator() override { record("showLoadingIndicator"); }
    void hideBusyIndicator() override { record("hideLoadingIndicator"); }

protected:
    // Entries go at the end, so the log keeps call order across all the overrides.
    void record(const std::string& call) { calls_.push_back(call); }

private:
    // Held by reference: the vector must outlive the shell, and the test sees each entry at once.
    std::vector<std::string>& calls_;
};

} // namespace test_support
