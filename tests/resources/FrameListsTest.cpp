// The studio's frame lists: they parse, their atlases decode, every frame the
// game names is in them, and every rectangle lies inside its atlas.
#include "Decoders.h"
#include "ResourceList.h"

#include <gtest/gtest.h>

#include <set>

namespace restest {
namespace {

const char* const kUiLists[] = {"DrawResources/ui/draw.plist", "DrawResources/ui/common.plist"};
const char* const kStampList = "DrawResources/stamp/stamp.plist";

// Frame names of the given lists; fails the test for a list that is unreadable.
std::set<std::string> framesOf(const std::vector<std::string>& lists) {
    std::set<std::string> names;
    for (const std::string& l : lists) {
        FrameList list;
        std::string error;
        if (!readFrameList(resourceDir() / l, list, error)) {
            ADD_FAILURE() << l << ": " << error;
            continue;
        }
        for (const Frame& f : list.frames) names.insert(f.name);
    }
    return names;
}

TEST(FrameLists, EveryNamedFrameIsInItsList) {
    ResourceList list;
    LOAD_RESOURCE_LIST_OR_SKIP(list);
    struct Case {
        std::vector<std::string> lists;
        const std::vector<std::string>& wanted;
    };
    const Case cases[] = {{{kUiLists[0], kUiLists[1]}, list.uiFrames}, {{kStampList}, list.stampFrames}};
    for (const Case& c : cases) {
        const std::set<std::string> have = framesOf(c.lists);
        for (const std::string& name : c.wanted)
            EXPECT_TRUE(have.count(name)) << "frame " << name << " is in none of " << c.lists[0]
                                          << (c.lists.size() > 1 ? " / " + c.lists[1] : "");
    }
}

TEST(FrameLists, RectanglesLieInsideTheirAtlas) {
    for (const std::string name : {kUiLists[0], kUiLists[1], kStampList}) {
        SCOPED_TRACE(name);
        const auto path = resourceDir() / name;
        if (!std::filesystem::exists(path)) continue; // reported as missing by ResourceFiles
        FrameList list;
        std::string error;
        ASSERT_TRUE(readFrameList(path, list, error)) << error;
        Image atlas;
        ASSERT_TRUE(decodePicture(path.parent_path() / list.texture, atlas, error))
            << "atlas " << list.texture << ": " << error;
        EXPECT_EQ(list.width, atlas.width);
        EXPECT_EQ(list.height, atlas.height);
        for (const Frame& f : list.frames) {
            // A rotated frame is stored turned, so it takes h x w in the atlas.
            const int w = f.rotated ? f.h : f.w, h = f.rotated ? f.w : f.h;
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && w > 0 && h > 0 && f.x + w <= atlas.width && f.y + h <= atlas.height)
                << f.name << " {{" << f.x << "," << f.y << "},{" << w << "," << h << "}} in " << atlas.width << "x"
                << atlas.height;
            EXPECT_TRUE(f.w <= f.sourceW && f.h <= f.sourceH) << f.name << ": trimmed rectangle larger than its source";
        }
    }
}

} // namespace
} // namespace restest
