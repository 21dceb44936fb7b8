// Every name the game asks for is packaged, and every picture decodes.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace restest {
namespace {

// Starts each name on a new indented line, so the list can follow directly after a message.
std::string joined(const std::vector<std::string>& names) {
    std::ostringstream s;
    for (const std::string& n : names) s << "\n  " << n;
    return s.str();
}

TEST(ResourceFiles, EveryListedNameExists) {
    ResourceList list;
    LOAD_RESOURCE_LIST_OR_SKIP(list);
    // An ASSERT, so that a missing folder ends the test with one clear message instead of listing
    // every file as missing.
    ASSERT_TRUE(std::filesystem::is_directory(resourceDir())) << resourceDir() << " is missing: run scripts/resources";
    std::vector<std::string> missing;
    // Names are collected first, so a single failure shows all the gaps; a directory of the same
    // name does not count as the file.
    for (const std::string& name : list.files)
        if (!std::filesystem::is_regular_file(resourceDir() / name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << list.files.size()
                                 << " listed files are missing:" << joined(missing);
}

TEST(ResourceFiles, EveryListedPictureDecodes) {
    ResourceList list;
    LOAD_RESOURCE_LIST_OR_SKIP(list);
    std::vector<std::string> broken;
    for (const std::string& name : list.files) {
        if (!endsWith(name, ".png") && !endsWith(name, ".jpg")) continue;
        const auto path = resourceDir() / name;
        if (!std::filesystem::exists(path)) continue; // reported by EveryListedNameExists
        Image image;
        std::string error;
        // The reason from the decoder is kept next to the name. A picture that decodes but has a
        // zero side is also counted as broken.
        if (!decodePicture(path, image, error)) broken.push_back(name + ": " + error);
        else if (image.width == 0 || image.height == 0) broken.push_back(name + ": empty");
    }
    EXPECT_TRUE(broken.empty()) << "pictures that do not decode:" << joined(broken);
}

} // namespace
} // namespace restest
