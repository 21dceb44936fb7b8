#pragma once
// Independent decoders for the generated files, so the checks do not lean on
// the engine code they are meant to feed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace restest {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // straight alpha, rows top to bottom
    uint8_t alpha(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

// PNG or JPEG by extension; on failure returns false and says why.
bool decodePicture(const std::filesystem::path& file, Image& out, std::string& error);

struct Frame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0; // unrotated size; stored turned when rotated
    bool rotated = false;
    int sourceW = 0, sourceH = 0;
};

struct FrameList {
    std::vector<Frame> frames;
    std::string texture; // relative to the list's folder
    int width = 0, height = 0;
};

bool readFrameList(const std::filesystem::path& file, FrameList& out, std::string& error);

// A flat plist dict: key -> (element name, text), e.g. {"real", "0.5"}.
struct PlistValue {
    std::string type, text;
};
bool readFlatPlist(const std::filesystem::path& file, std::map<std::string, PlistValue>& out, std::string& error);

} // namespace restest
