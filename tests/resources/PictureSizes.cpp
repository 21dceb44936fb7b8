/*
 * Finds a picture's size by decoding the file of that name or, when there is no such file, by
 * looking the name up in a table of frames merged from three lists, built on the first lookup that
 * needs it.
 */
#include "PictureSizes.h"

#include "Decoders.h"
#include "ResourceList.h"

#include <map>

namespace restest {
namespace {

const std::map<std::string, Size>& frameSizes() {
    static const std::map<std::string, Size> sizes = [] {
        std::map<std::string, Size> out;
        for (const char* l :
             {"DrawResources/ui/draw.plist", "DrawResources/ui/common.plist", "DrawResources/stamp/stamp.plist"}) {
            FrameList list;
            std::string error;
            // An unreadable list is passed over, so its names simply come back as not found.
            if (!readFrameList(resourceDir() / l, list, error)) continue;
            // A name in several lists keeps the size from the last one read.
            for (const Frame& f : list.frames) out[f.name] = {f.sourceW, f.sourceH};
        }
        return out;
    }();
    return sizes;
}

} // namespace

std::optional<Size> pictureSize(const std::string& name) {
    const auto path = resourceDir() / name;
    if (std::filesystem::is_regular_file(path)) {
        Image image;
        std::string error;
        if (decodePicture(path, image, error)) return Size{image.width, image.height};
        // A file that exists but does not decode gives no size; the frames are not tried.
        return std::nullopt;
    }
    const auto it = frameSizes().find(name);
    if (it != frameSizes().end()) return it->second;
    return std::nullopt;
}

} // namespace restest
