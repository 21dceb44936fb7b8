#pragma once

#include <string>

// The game's wrappers over the platform shell (ShellBridge.h), one per service.
namespace PXJni {
void showExitConfirmDlg();
}

namespace PXAD {
void loadAD();
void showAD(bool show);
void setADPostionDown();
void setADPostionUp();
} // namespace PXAD

namespace PXSharers {
void screenToTempFolder(const std::string& path);
void saveToAlbumWithFile(const std::string& path);
void shareByEmailWithFile(const std::string& path);
// The shell's report on a save; runs on the main loop. Success advances
// the next picture number, CAKE_PICTURE, and flushes the settings.
void pictureDidSave(int ok);
// Hands a report from any thread over to the main loop.
void postPictureDidSave(int ok);
} // namespace PXSharers

namespace PXLoadingIndicator {
void showLoadingIndicator();
void hideLoadingIndicator();
} // namespace PXLoadingIndicator

namespace PXSpread {
void loadChartBoost();
void saveStartGameFlurryEvent(); // analytics hook: nothing on this platform
void saveDrawEvent();            // analytics hook: nothing on this platform
} // namespace PXSpread
