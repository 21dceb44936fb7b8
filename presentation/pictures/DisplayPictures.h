#pragma once

#include <string>

// The pictures a display scene keeps of the finished drink, all in the
// writable folder: "screen.png", the shell's screenshot taken on entry
// (before the buttons come in); the same picture re-encoded without alpha
// for e-mails; and the numbered copies "0.png", "1.png"... handed to the
// photo album, which the start menu's gallery shows.
namespace DisplayPictures {

inline constexpr const char* kScreenFile = "screen.png";

// The writable folder's path for a file name.
std::string writablePath(const std::string& fileName);

// Asks the shell for a screenshot into "screen.png".
void screenToTempFolder();

// Copies "screen.png" to fileName, re-encoded without alpha. The new file
// replaces the old one whole (through a temporary file), so a failed write
// keeps what was there, "screen.png" itself included. False when there is
// no screenshot or nothing could be written.
bool saveScreenToFile(const std::string& fileName);

// The next album picture's file name, "N.png" (no folder): past the stored
// "CAKE_PICTURE" and past every numbered picture in the folder.
std::string getPicturePath();

// Asks the shell to put the numbered copy fileName into the album.
void save(const std::string& fileName);

// Opens an e-mail with "screen.png" attached.
void mail();

// The album button: writes the numbered copy and only then asks the shell
// to save it. While that save is in flight (until the shell's report)
// another press does nothing: the report advances the number, and a second
// request for the same number would count one file twice and leave the
// gallery a number without a picture. A copy the shell reports it could not
// save is removed, so the next save writes that number again. True when a
// save was asked for.
bool saveToAlbum();
bool isSaveInFlight();

} // namespace DisplayPictures
