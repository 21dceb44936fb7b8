/*
 * Gives a test its own scratch folder and helpers for the files in it. The folder lives as long as
 * its TempFolder object, so that object must outlive any use of paths built from it. The helpers
 * move whole files as raw bytes, and makeWav builds sound data in memory for writeFile to store.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder under the system temp folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ls-services-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so pattern holds the real folder name
        // after the call.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Without a trailing '/'.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A mono 16-bit PCM RIFF file of a quiet square wave.
inline std::string makeWav(double seconds, int rate = 22050) {
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // This size leaves out the 8 bytes before it ends: 36 is "WAVE" (4), the format chunk (24) and
    // the data header (8).
    u32(wav, 36 + samples * 2);
    wav += "WAVEfmt ";
    u32(wav, 16);
    u16(wav, 1); // PCM
    u16(wav, 1); // mono
    u32(wav, static_cast<std::uint32_t>(rate));
    u32(wav, static_cast<std::uint32_t>(rate * 2));
    u16(wav, 2);
    u16(wav, 16);
    wav += "data";
    u32(wav, samples * 2);
    // The sign flips every 50 samples, so one period is 100 samples, or 220.5 Hz at the default
    // rate.
    for (std::uint32_t i = 0; i < samples; ++i) u16(wav, static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
    return wav;
}

} // namespace testing_support
