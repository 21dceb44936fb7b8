#pragma once
// The list of packaged names the game asks for, and where to find the files.

#include <filesystem>
#include <string>
#include <vector>

namespace restest {

struct ResourceList {
    std::vector<std::string> files;       // packaged files, pictures, lists, sounds, texts
    std::vector<std::string> uiFrames;    // frames of DrawResources/ui/draw.plist or common.plist
    std::vector<std::string> stampFrames; // frames of DrawResources/stamp/stamp.plist
    std::vector<std::string> fonts;       // font names the game asks for
};

// Parses the list; sections are "# <title>" lines, names are the first word of
// the other non-comment lines.
ResourceList parseResourceList(const std::string& text);

// The list beside the repository; false when it is not there.
bool loadResourceList(ResourceList& out);

// LS_RESOURCE_DIR, set by CTest to the generated folder.
std::filesystem::path resourceDir();

bool endsWith(const std::string& s, const std::string& suffix);

} // namespace restest

// Skips the test when the list is absent (a checkout without shared/).
#define LOAD_RESOURCE_LIST_OR_SKIP(list)                                                                               \
    do {                                                                                                               \
        if (!::restest::loadResourceList(list))                                                                        \
            GTEST_SKIP() << "no resource list at " LS_RESOURCE_LIST ", nothing to check against";                      \
    } while (0)
