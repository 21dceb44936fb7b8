#pragma once

#include <functional>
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
// Told of every report once the counter is up to date (one listener: the
// album's save in flight waits for it); an empty function removes it.
void setPictureDidSaveListener(std::function<void(int ok)> listener);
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
